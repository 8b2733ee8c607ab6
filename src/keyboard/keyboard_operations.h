#pragma once
// The process-wide keyboard remapper and the operations the rest of the
// program calls on it. Each operation does nothing and answers 0 (or
// nothing) while there is no remapper, and answers 0 when it fails.
#include <optional>

#include "keyboard/keyboard_remapper.h"

namespace vokra {

// The remapper the application created (null before and after).
KeyboardRemapper* TheKeyboardRemapper();
void SetTheKeyboardRemapper(KeyboardRemapper* remapper);

int EnableKeyboardRemapping(bool on);
int SetKeyboardSide(int side);
int SetSystemLayoutFollowing(bool on);
int SetSideLanguage(bool primary, int languageNumber);
int ResetKeyboardState(bool oneShot);
int KeyboardSide();
int SideLanguage(bool primary);
int ActivateLayoutById(int languageId);
std::optional<LayoutHandle> LayoutForLanguage(int layoutNumber);
std::optional<LayoutHandle> ActivateLayoutForLanguage(int layoutNumber);

// Keeps remapping switched off while it lives and puts back the state it
// found: a dialog that takes typed text of its own holds one for its
// duration.
class KeyboardRemappingSuspension {
 public:
  KeyboardRemappingSuspension() : wasOn_(EnableKeyboardRemapping(false) != 0) {}
  ~KeyboardRemappingSuspension() {
    if (wasOn_) EnableKeyboardRemapping(true);
  }
  KeyboardRemappingSuspension(const KeyboardRemappingSuspension&) = delete;
  KeyboardRemappingSuspension& operator=(const KeyboardRemappingSuspension&) = delete;

 private:
  bool wasOn_;
};

}  // namespace vokra
