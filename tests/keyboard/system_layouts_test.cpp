// Installed system layouts: the look-up by language, activation by
// identifier, the layout-assignment list and side changes that follow it,
// and the process-wide operations.
#include <gtest/gtest.h>

#include "fake_system_layouts.h"
#include "keyboard/keyboard_operations.h"
#include "keyboard_test_support.h"

namespace vokra {
namespace {

using test::FakeSystemLayouts;
using test::KeyboardProfile;
using test::Layout;

constexpr uint16_t kCzech = 0x0405, kSlovak = 0x041B, kUs = 0x0409, kUk = 0x0809, kGerman = 0x0407,
                   kRussian = 0x0419, kSwissFrench = 0x100C, kSpanishPuertoRico = 0x500A, kSpanishUs = 0x540A, kPolish = 0x0415;

TEST(LayoutForLanguage, FirstPassThenFallback) {
  struct Case {
    const char* name;
    std::vector<LayoutHandle> installed;
    int layoutNumber;
    std::optional<LayoutHandle> expected;
  } cases[] = {
      {"English with only Czech installed", {Layout(kCzech)}, 1, Layout(kCzech)},
      {"English found first", {Layout(kCzech), Layout(kUk, 1)}, 1, Layout(kUk, 1)},
      {"Czech falls back to Slovak", {Layout(kUs), Layout(kSlovak)}, 0, Layout(kSlovak)},
      {"Czech has no other fallback", {Layout(kUs)}, 0, std::nullopt},
      {"Russian has no fallback", {Layout(kCzech), Layout(kUs)}, 3, std::nullopt},
      {"Russian", {Layout(kCzech), Layout(kRussian)}, 3, Layout(kRussian)},
      {"German falls back to Czech or Slovak", {Layout(kUs), Layout(kSlovak)}, 2, Layout(kSlovak)},
      {"French of Switzerland", {Layout(kUs), Layout(kSwissFrench)}, 5, Layout(kSwissFrench)},
      {"Italian falls back to English", {Layout(kCzech), Layout(kUs)}, 4, Layout(kUs)},
      {"Spanish of Puerto Rico", {Layout(kUs), Layout(kSpanishPuertoRico)}, 6, Layout(kSpanishPuertoRico)},
      {"Spanish past the known variants", {Layout(kSpanishUs), Layout(kUk)}, 6, Layout(kUk)},
      {"Polish", {Layout(kCzech), Layout(kPolish)}, 8, Layout(kPolish)},
      {"Croatian takes English", {Layout(kGerman), Layout(kUs)}, 13, Layout(kUs)},
      {"numbers past 13 find nothing", {Layout(kUs)}, 14, std::nullopt},
      {"negative numbers find nothing", {Layout(kUs)}, -1, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeSystemLayouts layouts(c.installed);
    EXPECT_EQ(LayoutForLanguage(layouts, c.layoutNumber), c.expected) << c.name;
  }
}

TEST(LayoutForLanguage, LooksAtTheFirst107LayoutsOnly) {
  std::vector<LayoutHandle> installed(107, Layout(kGerman));
  installed.push_back(Layout(kUs));
  FakeSystemLayouts layouts(installed);
  EXPECT_EQ(LayoutForLanguage(layouts, 1), std::nullopt);
  EXPECT_EQ(ActivateLayoutById(layouts, kUs), 0);
}

TEST(ActivateLayout, ById) {
  FakeSystemLayouts layouts({Layout(kCzech), Layout(kUs, 7), Layout(kUs, 8)});
  EXPECT_EQ(ActivateLayoutById(layouts, -1), 0);
  EXPECT_EQ(ActivateLayoutById(layouts, kGerman), 0);
  EXPECT_EQ(ActivateLayoutById(layouts, kCzech), 0) << "already current";
  EXPECT_EQ(ActivateLayoutById(layouts, kUs), 1);
  EXPECT_EQ(layouts.CurrentLayout(), Layout(kUs, 7));
  layouts.refuseActivation = true;
  EXPECT_EQ(ActivateLayoutById(layouts, kCzech), 0) << "a failed activation is not reported as done";
}

TEST(ActivateLayout, ForLanguageAnswersThePreviousLayout) {
  FakeSystemLayouts layouts({Layout(kCzech), Layout(kGerman)});
  EXPECT_EQ(ActivateLayoutForLanguage(layouts, 2), Layout(kCzech));
  EXPECT_EQ(layouts.CurrentLayout(), Layout(kGerman));
  EXPECT_EQ(ActivateLayoutForLanguage(layouts, 2), std::nullopt) << "already current";
  EXPECT_EQ(ActivateLayoutForLanguage(layouts, 3), std::nullopt) << "no Russian layout";
  layouts.refuseActivation = true;
  EXPECT_EQ(ActivateLayoutForLanguage(layouts, 0), std::nullopt);
  EXPECT_EQ(layouts.activations.size(), 1u);
}

TEST(LayoutAssignments, EntriesOfLanguages) {
  const std::pair<int, std::optional<int>> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {14, 13},
                                                      {15, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [language, entry] : cases) EXPECT_EQ(LayoutAssignments::EntryOfLanguage(language), entry) << language;
  EXPECT_EQ(LayoutAssignments::LanguageOfEntry(0), 0);
  EXPECT_EQ(LayoutAssignments::LanguageOfEntry(13), 14);
}

TEST(LayoutAssignments, ReadAndWrittenByLanguageCode) {
  test::ScratchDir dir;
  ProfileFile profile(dir / "vokra.ini");
  profile.WriteProfileInt("Layouts", "CZ", kCzech);
  profile.WriteProfileInt("Layouts", "EN", kUs);
  profile.WriteProfileInt("Layouts", "HR", kGerman);
  LayoutAssignments list = LayoutAssignments::Load(profile);
  ASSERT_EQ(list.Size(), LayoutAssignments::kEntries);
  EXPECT_EQ(list.IdForLanguage(0), kCzech);
  EXPECT_EQ(list.IdForLanguage(1), kUs) << "language 1 shares the English entry";
  EXPECT_EQ(list.IdForLanguage(3), -1) << "missing key";
  EXPECT_EQ(list.IdForLanguage(14), kGerman);
  list.SetIdAt(2, kGerman);
  ASSERT_TRUE(list.Save(profile));
  EXPECT_EQ(profile.GetProfileInt("Layouts", "DE", 0), kGerman);
  EXPECT_EQ(profile.GetProfileInt("Layouts", "RU", 0), -1);
  EXPECT_EQ(LayoutAssignments{}.IdForLanguage(0), std::nullopt) << "nothing before loading";
}

class SideLayouts : public testing::Test {
 protected:
  SideLayouts() : layouts_({Layout(kUs), Layout(kCzech), Layout(kGerman)}) {
    std::ofstream(file_ / "vokra.ini") << "[Settings]\nType=1\nSystem=1\nSecLang=3\n"
                                          "[Layouts]\nCZ=1029\nEN=1033\nDE=1031\nRU=-1\n";
  }
  test::ScratchDir file_;
  ProfileFile profile_{file_ / "vokra.ini"};
  FakeSystemLayouts layouts_;
};

TEST_F(SideLayouts, SideChangesActivateTheAssignedLayout) {
  KeyboardRemapper remapper(profile_, &layouts_);
  remapper.LoadLayoutAssignments();
  EXPECT_EQ(remapper.SetKeyboardSide(kSecondarySide), kPrimarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kGerman));
  EXPECT_EQ(remapper.SetKeyboardSide(kPrimarySide), kSecondarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech));

  remapper.SetSideLanguage(false, 4);  // Russian: assigned -1
  remapper.SetKeyboardSide(kSecondarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech)) << "no layout: the current one stays";

  remapper.SetSideLanguage(false, 2);
  remapper.EnableKeyboardRemapping(false);
  remapper.SetKeyboardSide(kSecondarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech)) << "only while remapping is on";
  remapper.EnableKeyboardRemapping(true);
  EXPECT_EQ(remapper.SetSystemLayoutFollowing(false), 1);
  remapper.SetKeyboardSide(kSecondarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech)) << "only while following the system layouts";
}

// Remapping and system layouts both on: a side whose assigned layout is
// installed types with that layout alone; a side without one is remapped.
// The accent key twice then e gives the layout's keys or "é", never "´e".
TEST_F(SideLayouts, OneOfRemappingAndTheSystemLayoutActsOnAKey) {
  const std::vector<test::Stroke> accentTwiceThenE = {{13, '='}, {13, '='}, {18, 'e'}};
  KeyboardRemapper remapper(profile_, &layouts_);
  remapper.LoadLayoutAssignments();
  remapper.SetKeyboardSide(kPrimarySide);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech));
  EXPECT_TRUE(remapper.SystemLayoutTypes());
  EXPECT_EQ(test::TypeText(remapper, accentTwiceThenE), "==e");

  FakeSystemLayouts onlyUs({Layout(kUs)});
  KeyboardRemapper remapped(profile_, &onlyUs);
  remapped.LoadLayoutAssignments();
  remapped.SetKeyboardSide(kPrimarySide);  // Czech is assigned but not installed
  EXPECT_FALSE(remapped.SystemLayoutTypes());
  EXPECT_EQ(test::TypeText(remapped, accentTwiceThenE), "\xE9");

  remapper.SetSystemLayoutFollowing(false);
  remapper.SetKeyboardSide(kPrimarySide);
  EXPECT_FALSE(remapper.SystemLayoutTypes());
  EXPECT_EQ(test::TypeText(remapper, accentTwiceThenE), "\xE9") << "not following: remapped";
}

TEST_F(SideLayouts, StartupActivatesTheCurrentSidesLayoutEvenWithRemappingOff) {
  KeyboardRemapper remapper(profile_, &layouts_);
  remapper.EnableKeyboardRemapping(false);
  remapper.ActivateStartupLayout();
  EXPECT_EQ(remapper.layoutAssignments().Size(), LayoutAssignments::kEntries);
  EXPECT_EQ(layouts_.CurrentLayout(), Layout(kCzech));
}

TEST_F(SideLayouts, ProcessWideOperations) {
  SetTheKeyboardRemapper(nullptr);
  EXPECT_EQ(EnableKeyboardRemapping(true), 0);
  EXPECT_EQ(SetKeyboardSide(0), 0);
  EXPECT_EQ(SetSideLanguage(false, 4), 0);
  EXPECT_EQ(LayoutForLanguage(1), std::nullopt);

  KeyboardRemapper remapper(profile_, &layouts_);
  SetTheKeyboardRemapper(&remapper);
  EXPECT_EQ(SetKeyboardSide(kSecondarySide), kPrimarySide);
  EXPECT_EQ(KeyboardSide(), kSecondarySide);
  EXPECT_EQ(SideLanguage(false), 3);
  EXPECT_EQ(EnableKeyboardRemapping(false), 1);
  EXPECT_EQ(LayoutForLanguage(1), Layout(kUs));
  EXPECT_EQ(ActivateLayoutById(kGerman), 1);
  EXPECT_EQ(ActivateLayoutForLanguage(0), Layout(kGerman));
  layouts_.throwOnList = true;
  EXPECT_EQ(ActivateLayoutById(kUs), 0) << "a failing layout service answers 0";
  EXPECT_EQ(ActivateLayoutForLanguage(1), std::nullopt);
  SetTheKeyboardRemapper(nullptr);
}

}  // namespace
}  // namespace vokra
