#include "keyboard/keyboard_settings.h"

namespace vokra {

namespace {

// Language numbers the stored side languages may hold.
constexpr int kLastStoredLanguage = 8;

int LanguageOrDefault(int value, int fallback) {
  return value >= 0 && value <= kLastStoredLanguage ? value : fallback;
}

}  // namespace

Arrangement KeyboardSettings::ArrangementOf(int layoutType) const {
  // Types outside 1 to 9 use the type-2 table, so its choice.
  const int flag = layoutType >= 4 && layoutType <= 9 ? qwertys : qwerty;
  return flag != 0 ? Arrangement::Qwerty : Arrangement::Qwertz;
}

KeyboardSettings KeyboardSettings::Load(const ProfileFile& profile) {
  const std::string& s = kKeyboardSettingsSection;
  KeyboardSettings settings;
  settings.type = profile.GetProfileInt(s, "Type", 0);
  settings.qwerty = profile.GetProfileInt(s, "QWERTY", 0);
  settings.qwertys = profile.GetProfileInt(s, "QWERTYS", 0);
  settings.primary = profile.GetProfileInt(s, "Primary", 0);
  settings.secondary = profile.GetProfileInt(s, "Secondary", 0);
  settings.system = profile.GetProfileInt(s, "System", 0);
  settings.primLang = LanguageOrDefault(profile.GetProfileInt(s, "PrimLang", 0), 0);
  settings.secLang = LanguageOrDefault(profile.GetProfileInt(s, "SecLang", 2), 2);
  if (settings.type != 0 && settings.system == 0) settings.enUs = 1;
  return settings;
}

bool KeyboardSettings::Save(ProfileFile& profile) const {
  const std::string& s = kKeyboardSettingsSection;
  const std::pair<const char*, int> keys[] = {
      {"QWERTY", qwerty},     {"QWERTYS", qwertys},   {"Type", type},
      {"Primary", primary},   {"Secondary", secondary}, {"PrimLang", primLang},
      {"SecLang", secLang},   {"EnUs", enUs},         {"System", system},
  };
  bool ok = true;
  for (const auto& [key, value] : keys) ok = profile.WriteProfileInt(s, key, value) && ok;
  return ok;
}

int EffectiveLayoutType(int storedType, int languageNumber) {
  if (storedType >= 1 && storedType <= 9) return storedType;
  if (storedType != 0) return -1;
  switch (languageNumber) {
    case 3:  // German
      return 5;
    case 4:  // Russian
      return 8;
    case 5:   // Italian
    case 6:   // French
    case 7:   // Spanish
    case 11:  // Portuguese
    case 12:  // Swedish
      return 6;
    default:
      return languageNumber >= 0 && languageNumber <= 14 ? 1 : -1;
  }
}

int KeyboardStateMessage(const KeyboardSettings& settings) {
  if (settings.RemappingOn()) return settings.FollowsSystemLayouts() ? 8 : 5;
  return settings.FollowsSystemLayouts() ? 7 : 0;
}

}  // namespace vokra
