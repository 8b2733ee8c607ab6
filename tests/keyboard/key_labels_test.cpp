// Key labels of the keyboard settings dialog and the dialog's rules without
// widgets: which table a row shows, its layers, what is enabled.
#include <gtest/gtest.h>

#include "keyboard/key_labels.h"
#include "keyboard/keyboard_settings_form.h"

namespace vokra {
namespace {

std::array<std::string, kLabelledKeys> LabelsOf(int type, int layer, Arrangement arrangement = Arrangement::Qwerty) {
  const LayoutTable& table = LayoutTableOf(type, arrangement);
  return KeyLabels(LayerOf(table, layer), ScriptGroupOf(type), table.codePage());
}

TEST(KeyLabels, ComposedFromTheLayersOfEachScript) {
  struct Case {
    int type, layer;
    int key;
    const char* label;
  } cases[] = {
      {1, 0, 0, " +1"},        // number row, first key
      {1, 0, 1, " ě2"},
      {1, 0, 11, " ´ˇ"},       // the dead key, Central European
      {1, 0, 12, " qQ"},       // top row starts at key 12
      {1, 1, 12, " ąĄ"},
      {1, 2, 13, " âÂ"},
      {1, 0, 44, " -_"},       // last key of the bottom row
      {5, 0, 11, " ´ˆ"},       // the dead key, Western
      {5, 0, 22, " üÜ"},
      {9, 0, 12, " йЙ"},       // Cyrillic
      {8, 0, 0, " \\&&"},      // "&" doubled
      {8, 0, 6, " \"4"},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelsOf(c.type, c.layer)[c.key], c.label) << c.type << "/" << c.key;
  // qwertz exchanges y and z.
  EXPECT_EQ(LabelsOf(1, 0, Arrangement::Qwertz)[17], " zZ");
  EXPECT_EQ(LabelsOf(1, 0, Arrangement::Qwertz)[35], " yY");
}

TEST(KeyLabels, UnlabelledPositionsAreSkippedAndLeftoverKeysStayEmpty) {
  LayoutBlock plain{}, shifted{};
  plain[1] = 'a';   // labelled
  plain[2] = 'b';   // base entry 1: never labelled
  plain[3] = '&';
  shifted[3] = 'B';
  LayoutBlock base = plain;
  base[2] = 1;
  const auto labels = KeyLabels({plain, shifted, base}, ScriptGroup::Western, CodePage::Cp1250);
  EXPECT_EQ(labels[0], " a");
  EXPECT_EQ(labels[1], " &&B");
  for (int i = 2; i < kLabelledKeys; ++i) EXPECT_EQ(labels[i], "") << i;
}

TEST(KeyLabels, ShownTablesAndGroups) {
  EXPECT_EQ(ShownLayoutType(0, 0), 1);  // automatic: Czech
  EXPECT_EQ(ShownLayoutType(0, 3), 5);  // German
  EXPECT_EQ(ShownLayoutType(0, 4), 8);  // Russian
  EXPECT_EQ(ShownLayoutType(0, 6), 6);
  EXPECT_EQ(ShownLayoutType(0, 15), std::nullopt);
  EXPECT_EQ(ShownLayoutType(4, 0), std::nullopt);
  EXPECT_EQ(ShownLayoutType(7, 0), 7);
  EXPECT_EQ(ScriptGroupOf(3), ScriptGroup::CentralEuropean);
  EXPECT_EQ(ScriptGroupOf(7), ScriptGroup::Western);
  EXPECT_EQ(ScriptGroupOf(8), ScriptGroup::Cyrillic);
}

TEST(KeyboardSettingsForm, RowsLayersAndEnabling) {
  KeyboardSettings settings;
  settings.type = 1;
  settings.secondary = 8;
  settings.primary = 12;  // out of range: the first entry
  KeyboardSettingsForm form(settings, 0, 4);
  EXPECT_EQ(form.KeyboardType(KeyRow::B), 0);
  EXPECT_EQ(form.Table(KeyRow::B).type(), 1);
  EXPECT_EQ(form.Group(KeyRow::A), ScriptGroup::Cyrillic);
  form.SetLayer(KeyRow::A, 1);  // a Cyrillic table has no accent layers
  EXPECT_EQ(form.Layer(KeyRow::A), 0);
  form.SetLayer(KeyRow::B, 2);
  EXPECT_EQ(form.Layer(KeyRow::B), 2);
  form.SetKeyboardType(KeyRow::B, 5);
  EXPECT_EQ(form.Layer(KeyRow::B), 0);  // a new type starts on layer 0

  EXPECT_TRUE(form.RowActive(KeyRow::A));
  form.SetKeyboardType(KeyRow::A, 4);
  EXPECT_FALSE(form.RowActive(KeyRow::A));
  EXPECT_TRUE(form.EnglishAtStartEnabled());
  EXPECT_FALSE(form.LayoutAssignmentEnabled());
  form.SetFollowSystem(true);
  EXPECT_FALSE(form.englishAtStart());
  EXPECT_FALSE(form.EnglishAtStartEnabled());
  EXPECT_TRUE(form.LayoutAssignmentEnabled());
  form.SetFollowSystem(false);
  EXPECT_TRUE(form.englishAtStart());
  form.SetRemapping(false);
  EXPECT_FALSE(form.englishAtStart());
  EXPECT_FALSE(form.RowActive(KeyRow::B));
  EXPECT_FALSE(form.CombosShown());

  const KeyboardChoices choices = form.Choices();
  EXPECT_FALSE(choices.remapping);
  EXPECT_EQ(choices.primary, 5);
  EXPECT_EQ(choices.secondary, 4);
}

TEST(KeyboardSettingsForm, CheckBoxesChooseTheArrangement) {
  KeyboardSettings settings;
  settings.type = 1;
  settings.primary = 2;
  settings.secondary = 6;
  KeyboardSettingsForm form(settings, 0, 2);
  EXPECT_EQ(form.Table(KeyRow::B).arrangement(), Arrangement::Qwertz);
  form.SetQwerty(true);
  EXPECT_EQ(form.Table(KeyRow::B).arrangement(), Arrangement::Qwerty);
  EXPECT_EQ(form.Table(KeyRow::A).arrangement(), Arrangement::Qwertz);
  form.SetQwertys(true);
  EXPECT_EQ(form.Table(KeyRow::A).arrangement(), Arrangement::Qwerty);
}

}  // namespace
}  // namespace vokra
