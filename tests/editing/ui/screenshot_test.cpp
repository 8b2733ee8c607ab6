// Pictures of the entry editor and the Spell dialog for the README, in
// Czech and English. Runs only when VOKRA_SCREENSHOTS names the output
// folder; the Spell dialog needs the spelling files vokra-make made.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include "../spell_test_support.h"
#include "editing/spell_dictionary.h"
#include "editing/ui/entry_editor.h"
#include "editing/ui/spell_dialog.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "support/desktop_picture.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

void Save(QWidget& widget, const std::string& name) {
  widget.show();
  QTest::qWait(100);
  ASSERT_TRUE(widget.grab().save(QString::fromStdString(name)));
}

TEST(EditingScreenshots, EditorAndSpellDialogInCzechAndEnglish) {
  const char* out = std::getenv("VOKRA_SCREENSHOTS");
  if (!out) GTEST_SKIP() << "VOKRA_SCREENSHOTS not set";
  test::ScratchDir dir;
  const std::filesystem::path saved = Profile().path();
  Profile().setPath(dir / "vokra.INI");
  const QFont font(QStringLiteral("DejaVu Sans"), 11);
  for (const char* catalog : {"CZ", "EN"}) {
    LoadInterfaceLanguage(catalog, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    EntryEditorSetup setup;
    setup.headwordFont = setup.translationFont = font;
    setup.languageNumber = 2;
    setup.hasLabel = true;
    setup.firstField = EditorFields::Translation;
    EntryEditor editor(setup);
    editor.SetFields(FieldsOfPair({"doghouse", "ps\xED bouda", "n", "A"}));
    editor.resize(640, 155);
    Save(editor, std::string(out) + "/editor-" + catalog + ".png");

    const auto files = test::CopyMadeDictionary("ENCZ", dir.path());
    if (!files) continue;
    auto dictionary = SpellDictionary::Load(*files, CodePage::Cp1250);
    ASSERT_TRUE(dictionary);
    QLineEdit field(QStringLiteral("a dog that barks at the neighbors' catt"));
    field.setFont(font);
    FieldChecker checker(*dictionary, {}, field.text().toStdString(), 240);
    ASSERT_TRUE(checker.FindNextMisspelled());
    SpellDialog dialog(checker, &field, CodePage::Cp1250);
    Save(dialog, std::string(out) + "/spell-" + catalog + ".png");

    // Where it opens: below the field it checks, over the editor's buttons.
    QLineEdit* translation = editor.Field(EditorFields::Translation);
    translation->setText(QStringLiteral("a dog that barks at the neighbors' catt"));
    editor.move(30, 30);
    editor.show();
    QTest::qWait(50);
    FieldChecker placed(*dictionary, {}, translation->text().toStdString(), 240);
    ASSERT_TRUE(placed.FindNextMisspelled());
    SpellDialog below(placed, translation, CodePage::Cp1250);
    below.PlaceBelowField();
    below.show();
    QTest::qWait(100);
    ASSERT_TRUE(test::DesktopPicture({&editor, &below})
                    .save(QString::fromStdString(std::string(out) + "/spell-below-field-" + catalog + ".png")));
    below.hide();
    editor.hide();
  }
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  Profile().setPath(saved);
}

}  // namespace
}  // namespace vokra
