// The layout-assignment dialog's model: names, selections, the caption and
// storing the list.
#include <gtest/gtest.h>

#include "fake_system_layouts.h"
#include "keyboard/layout_assignment_model.h"
#include "keyboard_test_support.h"
#include "platform/messages.h"

namespace vokra {
namespace {

using test::FakeSystemLayouts;
using test::Layout;

TEST(LayoutLanguageName, KnownIdentifiersByPositionOthersInHex) {
  Catalog().Set(7000, "neutral");
  Catalog().Set(7024, "Czech");
  Catalog().Set(7106, "Macedonian");
  EXPECT_EQ(LayoutLanguageName(Layout(0x0000)), "neutral");
  EXPECT_EQ(LayoutLanguageName(Layout(0x0405, 0xF00D)), "Czech");
  EXPECT_EQ(LayoutLanguageName(Layout(0x0438)), "Macedonian");  // the last known one
  EXPECT_EQ(LayoutLanguageName(Layout(0x0439)), "439");
  EXPECT_EQ(LayoutLanguageName(Layout(0xABCD)), "abcd");
}

class AssignmentModel : public testing::Test {
 protected:
  AssignmentModel() : layouts_({Layout(0x0409), Layout(0x0405), Layout(0x0407), Layout(0x0405, 1)}) {
    profile_.WriteProfileInt("Layouts", "CZ", 0x0405);
    profile_.WriteProfileInt("Layouts", "EN", 0x0409);
    Catalog().Set(3002, "Language");
    Catalog().Set(3003, "typed with");
    Catalog().Set(7032, "English");
    Catalog().Set(7026, "German");
    for (const auto& [language, name] : {std::pair{0, "Czech"}, std::pair{2, "English"}, std::pair{3, "German"}}) {
      Catalog().Set(483100 + language, name);
      Catalog().Set(483120 + language, name);
    }
  }
  test::ScratchDir dir_;
  ProfileFile profile_{dir_ / "vokra.ini"};
  FakeSystemLayouts layouts_;
};

TEST_F(AssignmentModel, SelectionsFollowAndSetTheAssignments) {
  LayoutAssignmentModel model(profile_, &layouts_);
  ASSERT_EQ(model.LanguageCount(), 14);
  EXPECT_EQ(model.LanguageName(0), "Czech");
  EXPECT_EQ(model.LanguageName(1), "English");
  EXPECT_EQ(model.SelectedLanguage(), 0);
  EXPECT_EQ(model.SelectedLayout(), 1) << "the first layout of Czech";

  model.SelectLanguage(1);
  EXPECT_EQ(model.SelectedLayout(), 0);
  EXPECT_EQ(model.Caption(), "Language English typed with English");
  model.SelectLanguage(2);  // German: no assignment, the layout stays
  EXPECT_EQ(model.SelectedLayout(), 0);
  model.SelectLayout(2);
  EXPECT_EQ(model.assignments().IdForLanguage(3), 0x0407);
  EXPECT_EQ(model.Caption(), "Language German typed with German");
  model.SelectLayout(99);  // out of range: nothing changes
  model.SelectLanguage(-1);
  EXPECT_EQ(model.SelectedLanguage(), 2);
  EXPECT_EQ(model.SelectedLayout(), 2);
}

TEST_F(AssignmentModel, OkStoresTheListAndHandsItToTheRemapper) {
  ProfileFile noFile;
  KeyboardRemapper remapper(noFile, &layouts_);
  LayoutAssignmentModel model(profile_, &layouts_);
  model.SelectLanguage(2);
  model.SelectLayout(2);
  ASSERT_TRUE(model.Accept(profile_, &remapper));
  EXPECT_EQ(profile_.GetProfileInt("Layouts", "DE", 0), 0x0407);
  EXPECT_EQ(profile_.GetProfileInt("Layouts", "HR", 0), -1);
  EXPECT_EQ(remapper.layoutAssignments().IdForLanguage(3), 0x0407);
  EXPECT_TRUE(remapper.RemappingEnabled());
}

TEST_F(AssignmentModel, WithoutInstalledLayouts) {
  LayoutAssignmentModel model(profile_, nullptr);
  EXPECT_EQ(model.LayoutCount(), 0);
  EXPECT_EQ(model.SelectedLayout(), std::nullopt);
  EXPECT_EQ(model.Caption(), "Language Czech typed with ");
}

}  // namespace
}  // namespace vokra
