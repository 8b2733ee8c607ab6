#pragma once
// The keyboard settings, section "Settings" of the profile file. Values are
// kept as read so that saving writes back what the file held; the accessors
// say how each is understood.
#include <string>

#include "keyboard/layout_tables.h"
#include "platform/profile.h"

namespace vokra {

inline const std::string kKeyboardSettingsSection = "Settings";

struct KeyboardSettings {
  int type = 0;       // "Type": 1 turns software remapping on
  int qwerty = 0;     // "QWERTY": qwerty arrangement for types 0 to 3
  int qwertys = 0;    // "QWERTYS": the same for types 4 to 9
  int primary = 0;    // "Primary": layout type of the primary side, 0 automatic
  int secondary = 0;  // "Secondary": the same for the secondary side
  int system = 0;     // "System": a side change activates the side's installed layout
  int primLang = 0;   // "PrimLang": language number of the primary side
  int secLang = 2;    // "SecLang": language number of the secondary side
  int enUs = 1;       // "EnUs": an English system layout is wanted at start-up

  bool RemappingOn() const { return type == 1; }
  bool FollowsSystemLayouts() const { return system != 0; }
  // The arrangement of the tables an effective layout type uses.
  Arrangement ArrangementOf(int layoutType) const;

  // Reads the section; missing keys take the defaults above, language
  // numbers outside 0 to 8 become 0 (primary) and 2 (secondary). "EnUs" is
  // not read: it becomes 1 when "Type" is not 0 and "System" is 0.
  static KeyboardSettings Load(const ProfileFile& profile);
  // Writes every key as decimal text; false when the file refused a write.
  bool Save(ProfileFile& profile) const;
};

// The layout type a side actually uses: the stored type when it is 1 to 9,
// -1 (no remapping) for other non-zero values, and for 0 the type that fits
// the side's language number (-1 past 14).
int EffectiveLayoutType(int storedType, int languageNumber);

// The message string of the status bar's keyboard pane: 8 for remapping with
// system layouts followed, 5 for remapping alone, 7 for system layouts
// alone, 0 (nothing shown) for neither.
int KeyboardStateMessage(const KeyboardSettings& settings);

}  // namespace vokra
