// The "Settings" section: reading with defaults and ranges, the effective
// layout types, saving every key, side languages and the dialog's choices.
#include <gtest/gtest.h>

#include "keyboard_test_support.h"

namespace vokra {
namespace {

using test::KeyboardProfile;

TEST(KeyboardSettings, MissingKeysTakeTheDefaults) {
  ProfileFile noFile;
  const KeyboardSettings s = KeyboardSettings::Load(noFile);
  EXPECT_EQ(std::tie(s.type, s.qwerty, s.qwertys, s.primary, s.secondary, s.system, s.primLang, s.secLang, s.enUs),
            std::make_tuple(0, 0, 0, 0, 0, 0, 0, 2, 1));
  KeyboardRemapper remapper(noFile);
  EXPECT_TRUE(remapper.RemappingEnabled());
  EXPECT_FALSE(remapper.HookInstalled()) << "Type 0: no software remapping";
  EXPECT_EQ(remapper.ActiveTable().arrangement(), Arrangement::Qwertz);
}

TEST(KeyboardSettings, SideLanguagesOutsideTheStoredRangeFallBack) {
  struct Case {
    int primLang, secLang, wantPrim, wantSec;
  } cases[] = {{8, 8, 8, 8}, {9, 9, 0, 2}, {-1, -1, 0, 2}, {4, 0, 4, 0}};
  for (const auto& c : cases) {
    KeyboardProfile file({{"PrimLang", c.primLang}, {"SecLang", c.secLang}});
    const KeyboardSettings s = KeyboardSettings::Load(file.profile());
    EXPECT_EQ(s.primLang, c.wantPrim) << c.primLang;
    EXPECT_EQ(s.secLang, c.wantSec) << c.secLang;
  }
}

TEST(KeyboardSettings, SavingWritesEveryKeyAsRead) {
  KeyboardProfile file({{"Type", 1}, {"QWERTY", 1}, {"Primary", 42}, {"Secondary", -3}, {"System", 0},
                        {"SecLang", 4}, {"EnUs", 0}});
  { KeyboardRemapper remapper(file.profile()); }  // saves when it goes away
  const ProfileFile& p = file.profile();
  const std::pair<const char*, std::string> expected[] = {
      {"QWERTY", "1"},  {"QWERTYS", "0"},  {"Type", "1"}, {"Primary", "42"}, {"Secondary", "-3"},
      {"PrimLang", "0"}, {"SecLang", "4"}, {"EnUs", "1"}, {"System", "0"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(p.GetProfileString("Settings", key, "missing"), value) << key;
}

TEST(KeyboardSettings, EffectiveLayoutTypes) {
  struct Case {
    int stored, language, effective;
  } cases[] = {
      {0, 0, 1},  {0, 1, 1},  {0, 2, 1},  {0, 3, 5},   {0, 4, 8},  {0, 5, 6},  {0, 6, 6},
      {0, 7, 6},  {0, 8, 1},  {0, 11, 6}, {0, 12, 6},  {0, 14, 1}, {0, 15, -1}, {0, -1, -1},
      {9, 0, 9},  {4, 3, 4},  {10, 0, -1}, {-2, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EffectiveLayoutType(c.stored, c.language), c.effective) << c.stored << "/" << c.language;
}

TEST(KeyboardSettings, StateMessageOfTheKeyboardPane) {
  struct Case {
    int type, system, message;
  } cases[] = {{0, 0, 0}, {1, 0, 5}, {0, 1, 7}, {1, 1, 8}, {2, 0, 0}, {2, 1, 7}};
  for (const auto& c : cases) {
    KeyboardSettings s;
    s.type = c.type;
    s.system = c.system;
    EXPECT_EQ(KeyboardStateMessage(s), c.message) << c.type << "/" << c.system;
  }
}

TEST(KeyboardSettings, SideLanguageRecomputesAndSaves) {
  KeyboardProfile file({{"Type", 1}});
  KeyboardRemapper remapper(file.profile());
  remapper.SetKeyboardSide(kSecondarySide);
  EXPECT_EQ(remapper.EffectiveType(kSecondarySide), 1);
  EXPECT_EQ(remapper.SetSideLanguage(false, 4), 2);
  EXPECT_EQ(remapper.SideLanguage(false), 4);
  EXPECT_EQ(remapper.EffectiveType(kSecondarySide), 8);
  EXPECT_TRUE(remapper.HookInstalled());
  EXPECT_EQ(remapper.ActiveCodePage(), CodePage::Cp1251) << "the new table is in use at once";
  EXPECT_EQ(file.profile().GetProfileInt("Settings", "SecLang", -1), 4);
  EXPECT_EQ(remapper.SetSideLanguage(true, 3), 0);
  EXPECT_EQ(remapper.EffectiveType(kPrimarySide), 5);
}

TEST(KeyboardSettings, DialogChoicesApplyWithRemappingRestored) {
  ProfileFile noFile;
  KeyboardRemapper remapper(noFile);
  remapper.ApplyChoices({.remapping = true, .followSystem = false, .qwerty = true, .primary = 7, .secondary = 9});
  const KeyboardSettings& s = remapper.settings();
  EXPECT_EQ(std::tie(s.type, s.system, s.qwerty, s.qwertys, s.primary, s.secondary, s.enUs),
            std::make_tuple(1, 0, 1, 0, 7, 9, 1));
  EXPECT_TRUE(remapper.HookInstalled());
  EXPECT_TRUE(remapper.WantsEnglishLayout());
  EXPECT_EQ(remapper.EffectiveType(kPrimarySide), 7);
  EXPECT_EQ(remapper.ActiveTable().arrangement(), Arrangement::Qwertz) << "type 7 follows QWERTYS";

  remapper.EnableKeyboardRemapping(false);
  remapper.ApplyChoices({.remapping = true, .followSystem = true});
  EXPECT_FALSE(remapper.RemappingEnabled()) << "stays off when it was off";
  EXPECT_FALSE(remapper.WantsEnglishLayout());
}

}  // namespace
}  // namespace vokra
