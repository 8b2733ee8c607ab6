// How the window looks and explains itself, offscreen: the type colour
// dialog and the font dialog (what they store and what the list then
// shows), the styles (every list readable in each), the thumb tip and the
// wheel of the alphabet scale, the type tip, the tool-bar pictures and the
// picture button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFontDatabase>

#include "app/font_text.h"
#include "app/results_window.h"
#include "session/list_colours.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/type_tip.h"
#include "app/word_list_view.h"
#include "modal_answer.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "small_set.h"
#include "support/contrast.h"
#include "when_open.h"

namespace vokra {
namespace {

class WindowAppearanceTest : public test::SmallSetTest {
 protected:
  void SetUp() override {
    MakeSetOf({{"cat", "ko\xE8ka", "n"}, {"dog", "pes", "n"}, {"dogma", "dogma", "n"}, {"go", "j\xEDt", "v"},
               {"house", "d\xF9m", "n"}, {"mouse", "my\x9A", "n"}, {"odd", "divn\xFD", "uv"},
               {"tree", "strom", "n"}, {"zebra", "zebra", ""}});
    window_ = Open();
  }

  QString Cell(int row, int column) const {
    return window_->model().data(window_->model().index(row, column), Qt::DisplayRole).toString();
  }
  int RowOf(const QString& headword) const {
    for (int row = 0; row < window_->model().rowCount(); ++row)
      if (Cell(row, WordListModel::Headword) == headword) return row;
    return -1;
  }
  QVariant TypeColourOf(const QString& headword) const {
    return window_->model().data(window_->model().index(RowOf(headword), 0), WordListModel::kTypeColourRole);
  }
  // The centre of a cell of the list, in screen coordinates.
  QPoint CellCentre(int row, int column) const {
    const QRect cell = window_->list()->visualRect(window_->model().index(row, column));
    return window_->list()->viewport()->mapToGlobal(cell.center());
  }

  std::unique_ptr<MainWindow> window_;
};

// In the type colour dialog: select the type's row, pick `colour` in the
// colour chooser, then OK or Cancel.
void AnswerTypeColourDialog(int typeRow, QColor colour, bool ok) {
  test::AnswerModal<QDialog>(
      [=](QDialog* dialog) {
        dialog->findChild<QListWidget*>(QStringLiteral("typeColours"))->setCurrentRow(typeRow);
        test::AnswerModal<QColorDialog>([colour](QColorDialog* chooser) {
          chooser->setCurrentColor(colour);
          chooser->accept();
        });
        dialog->findChild<QPushButton*>(QStringLiteral("chooseColour"))->click();
        ok ? dialog->accept() : dialog->reject();
      },
      QStringLiteral("typeColourDialog"));
}

int TypeRowOf(char code) {
  for (int i = 0; i < TypeColours::kCount; ++i)
    if (MessageString(TypeColours::kFirstMessage + i)[0] == code) return i;
  return -1;
}

TEST_F(WindowAppearanceTest, TypeColourDialogStoresOnOkAndTheListShowsIt) {
  EXPECT_EQ(TypeColourOf(QStringLiteral("dog")), QColor(Qt::black));  // nothing stored yet
  EXPECT_FALSE(TypeColourOf(QStringLiteral("zebra")).isValid());      // no type: the window's text colour

  AnswerTypeColourDialog(TypeRowOf('V'), QColor(10, 120, 200), /*ok=*/false);
  window_->commands().Run(CommandId::TypeColours);
  EXPECT_EQ(TypeColourOf(QStringLiteral("go")), QColor(Qt::black));
  EXPECT_EQ(Profile().GetProfileString("TypeColors", MessageString(150), "none"), "none");

  AnswerTypeColourDialog(TypeRowOf('V'), QColor(10, 120, 200), /*ok=*/true);
  window_->commands().Run(CommandId::TypeColours);
  EXPECT_EQ(TypeColourOf(QStringLiteral("go")), QColor(10, 120, 200));
  EXPECT_EQ(TypeColourOf(QStringLiteral("dog")), QColor(Qt::black));
  EXPECT_EQ(Profile().GetProfileString("TypeColors", MessageString(150), ""), "10,120,200");
  TypeColours reread;
  reread.Load();
  EXPECT_EQ(reread.Of("v"), Colour(10 | 120 << 8 | 200 << 16));
}

// In the font dialog: select the record of `code`, pick `font` in the font
// chooser, then OK or Cancel.
void AnswerFontDialog(const QString& code, const QFont& font, bool ok) {
  test::AnswerModal<QDialog>(
      [=](QDialog* dialog) {
        auto* records = dialog->findChild<QListWidget*>(QStringLiteral("fontRecords"));
        for (int row = 0; row < records->count(); ++row)
          if (records->item(row)->text().startsWith(code + QLatin1Char('\t'))) records->setCurrentRow(row);
        test::AnswerModal<QFontDialog>([font](QFontDialog* chooser) {
          chooser->setCurrentFont(font);
          chooser->accept();
        });
        dialog->findChild<QPushButton*>(QStringLiteral("chooseFont"))->click();
        ok ? dialog->accept() : dialog->reject();
      },
      QStringLiteral("fontDialog"));
}

TEST_F(WindowAppearanceTest, FontDialogStoresTheChosenFontAndTheListUsesIt) {
  const int rowHeight = window_->list()->RowHeight();
  QFont big(QStringLiteral("DejaVu Serif"));
  big.setPointSize(40);  // above what the chooser may give
  big.setBold(true);
  AnswerFontDialog(QStringLiteral("EN"), big, /*ok=*/true);
  window_->commands().Run(CommandId::Fonts);

  const auto stored = ParseFontText(Profile().GetProfileString("DisplayFonts", "EN", ""));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->face, "DejaVu Serif");
  EXPECT_EQ(stored->size, 25);
  EXPECT_TRUE(stored->bold);
  // English headwords and the input box take the English font; the
  // Czech translations and the types keep the home font.
  const WordListDelegate& fonts = *window_->list()->delegate();
  EXPECT_EQ(fonts.FontOf(WordListModel::Headword).family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(window_->input()->font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_NE(fonts.FontOf(WordListModel::Translation).family(), QStringLiteral("DejaVu Serif"));
  EXPECT_GT(window_->list()->RowHeight(), rowHeight);
  EXPECT_LE(window_->model().rowCount(), window_->list()->VisibleRows());
}

TEST_F(WindowAppearanceTest, FontChosenBeforeCancelIsKeptAndWrittenAtClose) {
  const QString homeFamily = window_->list()->delegate()->FontOf(WordListModel::Type).family();
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setPointSize(11);
  AnswerFontDialog(QStringLiteral("CZ"), serif, /*ok=*/false);
  window_->commands().Run(CommandId::Fonts);
  EXPECT_EQ(window_->list()->delegate()->FontOf(WordListModel::Type).family(), homeFamily);
  window_->close();
  const auto stored = ParseFontText(Profile().GetProfileString("DisplayFonts", "CZ", ""));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->face, "DejaVu Serif");
  EXPECT_EQ(stored->size, 11);
}

// Opening the chooser and confirming it without a change keeps the font as
// it was, whatever styles its family has; the chooser offers only what the
// stored font keeps (face, size, bold, italic).
TEST_F(WindowAppearanceTest, FontChooserConfirmedUnchangedKeepsTheFont) {
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
    if (!QFontDatabase::families().contains(QLatin1String(family))) continue;
    for (const char* stored : {"%1,11,0,0,238", "%1,12,1,0,238", "%1,10,0,1,238", "%1,14,1,1,238"}) {
      const QString text = QString::fromLatin1(stored).arg(QLatin1String(family));
      Profile().WriteProfileString("DisplayFonts", "EN", text.toStdString());
      window_ = Open();
      bool effectsOffered = true;
      test::AnswerModal<QDialog>(
          [&](QDialog* dialog) {
            auto* records = dialog->findChild<QListWidget*>(QStringLiteral("fontRecords"));
            for (int row = 0; row < records->count(); ++row)
              if (records->item(row)->text().startsWith(QStringLiteral("EN\t"))) records->setCurrentRow(row);
            test::AnswerModal<QFontDialog>([&](QFontDialog* chooser) {
              effectsOffered = false;
              for (QCheckBox* box : chooser->findChildren<QCheckBox*>())
                if (box->isVisibleTo(chooser)) effectsOffered = true;
              chooser->accept();
            });
            dialog->findChild<QPushButton*>(QStringLiteral("chooseFont"))->click();
            dialog->accept();
          },
          QStringLiteral("fontDialog"));
      window_->commands().Run(CommandId::Fonts);
      EXPECT_EQ(QString::fromStdString(Profile().GetProfileString("DisplayFonts", "EN", "")), text);
      EXPECT_FALSE(effectsOffered) << text.toStdString();
      EXPECT_EQ(window_->list()->delegate()->FontOf(WordListModel::Headword).italic(), text.endsWith("1,238"))
          << text.toStdString();
    }
  }
}

// Each style, reached from each other one: the text of the word list and
// of the result list stands out from its background (at least 4.5:1), and
// the dark style is dark in both.
TEST_F(WindowAppearanceTest, EveryStyleKeepsTheListsReadable) {
  const std::pair<CommandId, const char*> styles[] = {
      {CommandId::DarkStyle, "dark"}, {CommandId::ClassicStyle, "classic"}, {CommandId::DefaultStyle, "default"}, {CommandId::BlueStyle, "blue"}};
  window_->input()->setText(QStringLiteral("dog"));
  window_->LookupInput(true);
  auto rowArea = [](QTableView* view, int row) {
    QRect area;
    for (int column = 0; column < 2; ++column) area |= view->visualRect(view->model()->index(row, column));
    return area;
  };
  auto expectReadable = [&](QTableView* view, int row, const std::string& what, bool dark) {
    const test::DrawnContrast drawn = test::MeasureDrawnContrast(view->viewport()->grab().toImage(), rowArea(view, row));
    EXPECT_GE(drawn.ratio, 4.5) << what << ": " << drawn.text.name().toStdString() << " on "
                                << drawn.background.name().toStdString();
    if (dark) EXPECT_LT(test::RelativeLuminance(drawn.background), 0.1) << what;
    else EXPECT_GT(test::RelativeLuminance(drawn.background), 0.4) << what;
  };
  for (const auto& [from, fromName] : styles) {
    for (const auto& [to, toName] : styles) {
      window_->commands().Run(from);
      window_->commands().Run(to);
      const std::string what = std::string(fromName) + " then " + toName;
      const bool dark = to == CommandId::DarkStyle;
      expectReadable(window_->list(), 1, "word list, " + what, dark);
      if (from != CommandId::DarkStyle && to != CommandId::DarkStyle && from != to) continue;  // the result list: with the dark style
      test::WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
        expectReadable(results.view(), 1, "result list, " + what, dark);
        results.reject();
      });
      window_->commands().Run(CommandId::SearchList);
    }
  }
  window_->commands().Run(CommandId::DefaultStyle);
}

TEST_F(WindowAppearanceTest, WheelMovesOneRecordANotchOverTheRowsAndOverTheScale) {
  auto* scale = window_->findChild<QScrollBar*>(QStringLiteral("alphabetScale"));
  ASSERT_NE(scale, nullptr);
  window_->input()->setText(QStringLiteral("cat"));
  window_->LookupInput(true);
  auto wheel = [](QWidget* target, int delta) {
    const QPoint at(target->width() / 2, target->height() / 2);
    QWheelEvent event(at, target->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  };
  QWidget* rows = window_->list()->viewport();
  wheel(rows, -120);
  ASSERT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("dog"));
  const int dogPosition = scale->value();
  wheel(rows, 120);
  ASSERT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("cat"));
  const int catPosition = scale->value();
  ASSERT_NE(dogPosition, catPosition);

  wheel(scale, -120);
  EXPECT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("dog"));
  EXPECT_EQ(scale->value(), dogPosition);
  wheel(scale, -120);
  EXPECT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("dogma"));
  wheel(scale, 120);
  wheel(scale, 120);
  EXPECT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("cat"));
  EXPECT_EQ(scale->value(), catPosition);
}

TEST_F(WindowAppearanceTest, ThumbTipNamesTheLabelAndReleaseGoesThere) {
  window_->input()->setText(QStringLiteral("dog"));
  window_->LookupInput(true);
  auto* scale = window_->findChild<QScrollBar*>(QStringLiteral("alphabetScale"));
  auto* tip = qobject_cast<QLabel*>(window_->thumbTip());
  ASSERT_NE(scale, nullptr);
  ASSERT_NE(tip, nullptr);

  // The first tip of a drag names where the list stands.
  scale->setSliderDown(true);
  scale->setSliderPosition(scale->sliderPosition() + 1000);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), QStringLiteral("Do"));
  EXPECT_EQ(tip->pos().x(), scale->mapToGlobal(QPoint(0, 0)).x() - 35);
  // Later ones the label under the thumb: "Mo" is label 7 + 12 * 7 + 4.
  const int mo = 7 + 12 * 7 + 4;
  scale->setSliderPosition(mo * 80 + 1);
  EXPECT_EQ(tip->text(), QStringLiteral("Mo"));
  scale->setSliderDown(false);
  EXPECT_FALSE(tip->isVisible());
  EXPECT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("mouse"));
  EXPECT_EQ(window_->list()->SelectedRow(), 0);

  // At position 0 the blank label: the beginning of the dictionary.
  scale->setSliderDown(true);
  scale->setSliderPosition(40);
  scale->setSliderPosition(0);
  EXPECT_EQ(tip->text(), QStringLiteral("' '"));
  scale->setSliderDown(false);
  EXPECT_EQ(Cell(0, WordListModel::Headword), QStringLiteral("cat"));
}

TEST_F(WindowAppearanceTest, TypeTipExplainsTheStoredTypeUnderThePointer) {
  TypeTip& tip = window_->typeTip();
  tip.Stop();  // the test moves the pointer itself
  const int go = RowOf(QStringLiteral("go"));
  const QPoint overGo = CellCentre(go, WordListModel::Type);
  tip.Follow(overGo);
  ASSERT_TRUE(tip.IsShown());
  EXPECT_EQ(tip.Text(), Msg(150));  // V – verb
  EXPECT_EQ(tip.window()->pos(), overGo + QPoint(0, 20));
  // Resting on the tip keeps it; another row with another type changes it.
  tip.Follow(tip.window()->geometry().center());
  EXPECT_TRUE(tip.IsShown());
  tip.Follow(CellCentre(RowOf(QStringLiteral("dog")), WordListModel::Type));
  EXPECT_EQ(tip.Text(), Msg(148));  // N – noun
  // The list shows no type for "uv", the tip explains what is stored.
  const int odd = RowOf(QStringLiteral("odd"));
  EXPECT_TRUE(Cell(odd, WordListModel::Type).isEmpty());
  tip.Follow(CellCentre(odd, WordListModel::Type));
  EXPECT_EQ(tip.Text(), Msg(173));  // U – unclassified
  // No type, or another column: no tip.
  tip.Follow(CellCentre(RowOf(QStringLiteral("zebra")), WordListModel::Type));
  EXPECT_FALSE(tip.IsShown());
  tip.Follow(overGo);
  tip.Follow(CellCentre(go, WordListModel::Headword));
  EXPECT_FALSE(tip.IsShown());
}

TEST_F(WindowAppearanceTest, ToolBarsShowPicturesAndThePictureButtonOpensTheAboutBox) {
  const QList<QToolBar*> bars = window_->findChildren<QToolBar*>();
  ASSERT_EQ(bars.size(), 3);
  for (QToolBar* bar : bars) {
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
      // Drawn, and drawn differently when the command is disabled.
      const QImage normal = action->icon().pixmap(24, QIcon::Normal).toImage();
      const QImage disabled = action->icon().pixmap(24, QIcon::Disabled).toImage();
      QImage blank(normal.size(), normal.format());
      blank.fill(Qt::transparent);
      EXPECT_NE(normal, blank) << action->objectName().toStdString();
      EXPECT_NE(normal, disabled) << action->objectName().toStdString();
    }
  }
  auto* picture = window_->findChild<QToolButton*>(QStringLiteral("pictureButton"));
  ASSERT_NE(picture, nullptr);
  EXPECT_LE(picture->width(), 65);
  EXPECT_GE(picture->x(), window_->input()->x() + window_->input()->width());
  EXPECT_EQ(picture->toolTip(), Msg(61234));
  QString shown;
  test::AnswerModal<QMessageBox>(
      [&shown](QMessageBox* box) {
        shown = box->windowTitle();
        box->accept();
      },
      QStringLiteral("aboutBox"));
  picture->click();
  EXPECT_EQ(shown, Msg(100000));
}

}  // namespace
}  // namespace vokra
