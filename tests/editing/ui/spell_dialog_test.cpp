// The Spell dialog over a small dictionary: suggestions, change, change
// all, ignore all, add, the "AlwaysSuggest" option, cancel.
#include <gtest/gtest.h>

#include <fstream>

#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QScreen>

#include "editing/spell_dictionary.h"
#include "editing/ui/spell_dialog.h"
#include "editing/ui/spell_options_dialog.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "../spell_test_support.h"
#include "support/fixtures.h"
#include "widgets/window_placement.h"

namespace vokra {
namespace {

class SpellDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Profile().path();
    Profile().setPath(dir_ / "vokra.INI");
    files_ = test::WriteTinyDictionary(dir_.path(), "CZ", {"pes", "kočka", "velký", "malý"});
    dictionary_ = SpellDictionary::Load(files_, CodePage::Cp1250);
    ASSERT_TRUE(dictionary_);
  }
  void TearDown() override { Profile().setPath(saved_); }

  std::unique_ptr<FieldChecker> Check(const QString& text, SpellOptions options = {}) {
    field_.setText(text);
    std::string bytes = FromUtf8(text.toStdString(), CodePage::Cp1250);
    auto checker = std::make_unique<FieldChecker>(*dictionary_, options, bytes, 240);
    EXPECT_TRUE(checker->FindNextMisspelled());
    return checker;
  }

  test::ScratchDir dir_;
  std::filesystem::path saved_;
  SpellingFiles files_;
  std::unique_ptr<SpellDictionary> dictionary_;
  QLineEdit field_;
  QStringList messages_;
};

TEST_F(SpellDialogTest, ChangeAndChangeAllFixTheField) {
  auto checker = Check(QStringLiteral("velký pse a pse, kočkaa"));
  SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
  EXPECT_EQ(dialog.WordShown(), "pse");
  EXPECT_EQ(dialog.findChild<QPushButton*>("control106")->text(), "Change all");
  EXPECT_EQ(field_.selectedText(), "pse");
  ASSERT_FALSE(dialog.SuggestionTexts().isEmpty());
  EXPECT_EQ(dialog.SuggestionTexts().front(), "pes");
  EXPECT_EQ(dialog.Replacement(), "pes");
  dialog.ChangeEvery();
  EXPECT_EQ(dialog.WordShown(), "a") << "the second \"pse\" was changed without asking";
  dialog.IgnoreOnce();
  EXPECT_EQ(dialog.WordShown(), QStringLiteral("kočkaa"));
  dialog.SetReplacement(QStringLiteral("kočka"));
  dialog.ChangeWord();
  EXPECT_EQ(dialog.result(), QDialog::Accepted) << "no unknown word left";
  EXPECT_EQ(field_.text(), QStringLiteral("velký pes a pes, kočka"));
}

// The dialog never covers the word it asks about: it opens below the
// field, or above it when the screen ends first, and whole.
TEST_F(SpellDialogTest, OpensBelowTheFieldOrAboveItNeverOverIt) {
  auto checker = Check(QStringLiteral("velký pse"));
  const QRect screen = field_.screen()->availableGeometry();
  // The field's window stands for the main window, whose frame tells the
  // dialog's frame before the dialog is shown.
  InstallWindowPlacement(&field_);
  for (int top : {screen.top() + 30, screen.bottom() - 40}) {
    field_.setGeometry(screen.left() + 40, top, 300, 24);
    field_.show();
    const QRect field(field_.mapToGlobal(QPoint(0, 0)), field_.size());
    SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
    dialog.PlaceBelowField();
    dialog.show();
    const QRect frame = dialog.frameGeometry();
    EXPECT_FALSE(frame.intersects(field)) << "field at " << top;
    EXPECT_TRUE(screen.contains(frame)) << "field at " << top;
    if (top < screen.center().y()) EXPECT_GT(frame.top(), field.bottom());
    else EXPECT_LT(frame.bottom(), field.top());
    dialog.hide();
  }
  field_.hide();
}

TEST_F(SpellDialogTest, IgnoreAllAndAddHoldForLaterFields) {
  auto checker = Check(QStringLiteral("Vokra pes Verbatix"));
  SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
  dialog.IgnoreEvery();
  EXPECT_EQ(dialog.WordShown(), "Verbatix");
  dialog.AddWord();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  FieldChecker later(*dictionary_, {}, "Vokra Verbatix");
  EXPECT_FALSE(later.FindNextMisspelled());
  auto restarted = SpellDictionary::Load(LocateSpellingFiles("CZ", {dir_.path()}, dir_ / "user"), CodePage::Cp1250);
  EXPECT_TRUE(restarted->IsCorrect("Verbatix")) << "added words are kept";
  EXPECT_FALSE(restarted->IsCorrect("Vokra")) << "ignored words are not";
}

TEST_F(SpellDialogTest, WithoutAlwaysSuggestTheListWaitsForSuggest) {
  SpellOptions options;
  options.alwaysSuggest = false;
  auto checker = Check(QStringLiteral("pse"), options);
  SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
  EXPECT_TRUE(dialog.SuggestionTexts().isEmpty());
  dialog.SetReplacement(QStringLiteral("x"));
  dialog.SuggestAgain();
  EXPECT_EQ(dialog.SuggestionTexts().front(), "pes");
}

TEST_F(SpellDialogTest, NoSuggestionsLineIsNeverAReplacement) {
  auto checker = Check(QStringLiteral("qqqqqqqq pes"));
  SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
  EXPECT_EQ(dialog.SuggestionTexts(), QStringList{"(no suggestions)"});
  EXPECT_TRUE(dialog.Replacement().isEmpty());
  dialog.ChangeWord();  // nothing to change to
  EXPECT_EQ(field_.text(), "qqqqqqqq pes");
}

TEST_F(SpellDialogTest, ReplacementsOutsideTheCodePageAreRefused) {
  auto checker = Check(QStringLiteral("pse"));
  SpellDialog dialog(*checker, &field_, CodePage::Cp1250);
  dialog.SetMessageHandler([this](const QString& text) { messages_ << text; });
  dialog.SetReplacement(QStringLiteral("пёс"));
  dialog.ChangeWord();
  EXPECT_EQ(messages_.size(), 1);
  EXPECT_EQ(field_.text(), "pse");
  dialog.reject();  // cancel: what was corrected stays
  EXPECT_EQ(field_.text(), "pse");
}

TEST_F(SpellDialogTest, OptionsDialogStoresTheThreeOptions) {
  SpellOptionsDialog dialog;
  EXPECT_TRUE(dialog.Options().alwaysSuggest);
  dialog.findChild<QCheckBox*>("IgnoreWordsWithNumbers")->setChecked(false);
  dialog.accept();
  EXPECT_EQ(GetSetting(Setting::IgnoreWordsWithNumbers), 0);
  EXPECT_EQ(GetSetting(Setting::AlwaysSuggest), 1);
  EXPECT_FALSE(SpellOptions::Read().ignoreNumbers);
}

// A spelling file that is there but damaged is named to the caller and the
// field goes unchecked (OK goes on); missing files keep their message.
TEST_F(SpellDialogTest, ADamagedSpellingFileIsNamedAndTheFieldGoesUnchecked) {
  const struct {
    const char* file;
    std::string content;  // empty: the file is removed
    bool damaged;
  } cases[] = {
      {"CZ.AFF", std::string("SET UTF-8\n\0\x01garbage", 19), true},
      {"CZ.DIC", "pes\nkocka\n", true},
      {"CZ.DIC", "", false},
  };
  for (const auto& c : cases) {
    test::ScratchDir folder;
    test::WriteTinyDictionary(folder.path(), "CZ", {"pes"});
    if (c.content.empty())
      std::filesystem::remove(folder / c.file);
    else
      std::ofstream(folder / c.file, std::ios::binary | std::ios::trunc) << c.content;
    field_.setText(QStringLiteral("pse"));
    FieldSpelling spelling;
    spelling.folders = {folder.path()};
    std::vector<std::string> damaged;
    spelling.damagedFile = [&damaged](const std::string& path) { damaged.push_back(path); };
    messages_.clear();
    EXPECT_TRUE(CheckFieldSpelling(nullptr, &field_, spelling,
                                   [this](const QString& text) { messages_ << text; }));
    EXPECT_EQ(field_.text(), QStringLiteral("pse")) << c.file;
    if (c.damaged) {
      ASSERT_EQ(damaged.size(), 1u) << c.file;
      EXPECT_EQ(std::filesystem::path(damaged.front()).filename(), c.file);
      EXPECT_TRUE(messages_.isEmpty()) << c.file;
    } else {
      EXPECT_TRUE(damaged.empty());
      EXPECT_EQ(messages_.size(), 1) << "the missing files are said to be missing";
    }
  }
}

}  // namespace
}  // namespace vokra
