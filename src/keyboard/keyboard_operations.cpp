#include "keyboard/keyboard_operations.h"

namespace vokra {

namespace {

KeyboardRemapper* gRemapper = nullptr;

// Runs an operation on the remapper; the fallback when there is none or the
// operation fails.
template <typename Result, typename Operation>
Result OnRemapper(Result fallback, Operation operation) {
  if (!gRemapper) return fallback;
  try {
    return operation(*gRemapper);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

KeyboardRemapper* TheKeyboardRemapper() { return gRemapper; }
void SetTheKeyboardRemapper(KeyboardRemapper* remapper) { gRemapper = remapper; }

int EnableKeyboardRemapping(bool on) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.EnableKeyboardRemapping(on); });
}
int SetKeyboardSide(int side) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.SetKeyboardSide(side); });
}
int SetSystemLayoutFollowing(bool on) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.SetSystemLayoutFollowing(on); });
}
int SetSideLanguage(bool primary, int languageNumber) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.SetSideLanguage(primary, languageNumber); });
}
int ResetKeyboardState(bool oneShot) {
  return OnRemapper(0, [&](KeyboardRemapper& r) {
    r.ResetKeyboardState(oneShot);
    return 0;
  });
}
int KeyboardSide() {
  return OnRemapper(0, [](KeyboardRemapper& r) { return r.KeyboardSide(); });
}
int SideLanguage(bool primary) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.SideLanguage(primary); });
}
int ActivateLayoutById(int languageId) {
  return OnRemapper(0, [&](KeyboardRemapper& r) { return r.ActivateLayoutById(languageId); });
}
std::optional<LayoutHandle> LayoutForLanguage(int layoutNumber) {
  return OnRemapper(std::optional<LayoutHandle>{},
                    [&](KeyboardRemapper& r) { return r.LayoutForLanguage(layoutNumber); });
}
std::optional<LayoutHandle> ActivateLayoutForLanguage(int layoutNumber) {
  return OnRemapper(std::optional<LayoutHandle>{},
                    [&](KeyboardRemapper& r) { return r.ActivateLayoutForLanguage(layoutNumber); });
}

}  // namespace vokra
