// The entry editor offscreen: its fields and limits, which label fields
// show, the first field, the caption and keyboard side per field, the
// remembered place, and what OK refuses.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "editing/ui/entry_editor.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

class EntryEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Profile().path();
    Profile().setPath(dir_ / "vokra.INI");
    setup_.languageNumber = 2;  // English
    setup_.hasLabel = true;
    setup_.setKeyboardSide = [this](int side) { sides_.push_back(side); };
    setup_.showMessage = [this](const QString& text) { messages_ << text; };
  }
  void TearDown() override { Profile().setPath(saved_); }

  test::ScratchDir dir_;
  std::filesystem::path saved_;
  EntryEditorSetup setup_;
  std::vector<int> sides_;
  QStringList messages_;
};

TEST_F(EntryEditorTest, FieldsLimitsAndLabelFields) {
  EntryEditor one(setup_);
  EXPECT_EQ(one.Field(EditorFields::Headword)->maxLength(), 240);
  EXPECT_EQ(one.Field(EditorFields::Translation)->maxLength(), 240);
  for (int f = EditorFields::Type; f <= EditorFields::Label3; ++f) EXPECT_EQ(one.Field(f)->maxLength(), 1);
  EXPECT_EQ(one.LabelFieldsShown(), 1) << "\"Clen\" is not \"1\"";

  PutSwitch(Setting::ToolsClen, true);
  EXPECT_EQ(EntryEditor(setup_).LabelFieldsShown(), 3);
  setup_.hasLabel = false;
  EXPECT_EQ(EntryEditor(setup_).LabelFieldsShown(), 0);
}

TEST_F(EntryEditorTest, FirstFieldCaptionAndKeyboardSide) {
  setup_.firstField = EditorFields::Type;
  EntryEditor editor(setup_);
  editor.SetFields(FieldsOfPair({"dog", "pes", "n", ""}));
  editor.show();
  QApplication::processEvents();
  ASSERT_TRUE(editor.Field(EditorFields::Type)->hasFocus());
  EXPECT_EQ(editor.Field(EditorFields::Type)->selectedText(), "n");
  EXPECT_EQ(editor.windowTitle(), "Entry editor: word type");
  EXPECT_EQ(sides_.back(), 1);

  // Foreign headwords: the translation is typed on the primary side.
  editor.Field(EditorFields::Translation)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(editor.windowTitle(), "Entry editor: CZ text");
  EXPECT_EQ(sides_.back(), 1);
  editor.Field(EditorFields::Headword)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(editor.windowTitle(), "Entry editor: EN text");
  EXPECT_EQ(sides_.back(), 0);
  editor.Field(EditorFields::Label1)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(editor.windowTitle(), "Entry editor: label character");
  EXPECT_EQ(sides_.back(), 0);
}

TEST_F(EntryEditorTest, PlaceIsRememberedAndMadeToFit) {
  {
    EntryEditor editor(setup_);
    EXPECT_EQ(editor.pos(), QPoint(0, 0));
    EXPECT_EQ(editor.size(), QSize(550, 155));
    editor.move(40, 30);
    editor.resize(700, 155);
    editor.reject();
  }
  EXPECT_EQ(GetSetting(Setting::DicEditMaxX), 700);
  EntryEditor again(setup_);
  EXPECT_EQ(again.pos(), QPoint(40, 30));
  EXPECT_EQ(again.width(), 700);
}

TEST_F(EntryEditorTest, OkRefusesBlankHeadwordsAndCharactersOutsideTheCodePage) {
  EntryEditor editor(setup_);
  editor.SetFields(FieldsOfPair({"   ", "pes", "n", ""}));
  editor.accept();
  EXPECT_NE(editor.result(), QDialog::Accepted);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], "The headword must not be empty.");

  editor.Field(EditorFields::Headword)->setText(QStringLiteral("dog"));
  editor.Field(EditorFields::Translation)->setText(QStringLiteral("пёс → pes"));
  editor.accept();
  EXPECT_NE(editor.result(), QDialog::Accepted);
  ASSERT_EQ(messages_.size(), 2);
  EXPECT_EQ(messages_[1], QStringLiteral("These characters cannot be stored in this dictionary: пёс→"));
  EXPECT_EQ(editor.Field(EditorFields::Translation)->text(), QStringLiteral("пёс → pes")) << "nothing is lost";

  // Texts at their limit, Czech letters: stored as they are.
  const QString full = QString(239, QLatin1Char('x')) + QStringLiteral("ř");
  editor.Field(EditorFields::Translation)->setText(full + QStringLiteral("overflow"));
  editor.accept();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  const EditorFields stored = editor.Fields();
  EXPECT_EQ(stored[EditorFields::Translation].size(), 240u);
  EXPECT_EQ(stored[EditorFields::Translation].back(), '\xF8');  // ř in code page 1250
}

TEST_F(EntryEditorTest, RussianForeignSideUsesCodePage1251) {
  setup_.languageNumber = 4;
  EntryEditor editor(setup_);
  editor.SetFields(FieldsOfPair({"", "", "", ""}));
  editor.Field(EditorFields::Headword)->setText(QStringLiteral("пёс"));
  editor.Field(EditorFields::Translation)->setText(QStringLiteral("pes"));
  editor.accept();
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(editor.Fields()[EditorFields::Headword], "\xEF\xB8\xF1");
}

}  // namespace
}  // namespace vokra
