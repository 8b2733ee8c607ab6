// What every window owes the desktop, offscreen: no menu item, tool tip or
// button without a text in any of the four languages, the Voice sub-menu,
// windows and dialogs opened whole on the main window's screen, the Spell
// dialog beside its field, small dialogs without minimise and maximise
// buttons, and a main window that cannot shrink past its input box, three
// rows and its status bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "app/word_type_dialog.h"
#include "modal_answer.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "small_set.h"
#include "speech/speech_settings.h"
#include "text/codepage.h"
#include "widgets/small_dialog.h"
#include "widgets/window_placement.h"

namespace vokra {
namespace {

class WindowConventionsTest : public test::SmallSetTest {
 protected:
  void SetUp() override { MakeSetOf({{"cat", "ko\xE8ka"}, {"dog", "pes"}, {"house", "d\xF9m"}}); }
  void TearDown() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  }
};

// Every item of a menu and its sub-menus, with the path that leads to it.
void WalkMenu(QMenu* menu, const QString& path, const std::function<void(QAction*, const QString&)>& visit) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    visit(action, path);
    if (action->menu()) WalkMenu(action->menu(), path + QStringLiteral(" > ") + action->text(), visit);
  }
}

TEST_F(WindowConventionsTest, NoMenuItemToolTipOrButtonIsEmptyInAnyLanguage) {
  for (const char* code : {"CZ", "EN", "DE", "SK"}) {
    LoadInterfaceLanguage(code, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    auto window = Open();
    int items = 0;
    for (QAction* top : window->menuBar()->actions()) {
      ASSERT_NE(top->menu(), nullptr);
      EXPECT_FALSE(top->text().isEmpty()) << code;
      WalkMenu(top->menu(), top->text(), [&](QAction* action, const QString& path) {
        ++items;
        EXPECT_FALSE(action->text().trimmed().isEmpty())
            << code << ": " << path.toStdString() << " > " << action->objectName().toStdString();
      });
    }
    EXPECT_GT(items, 50) << code;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
      for (QAction* action : bar->actions())
        if (!action->isSeparator())
          EXPECT_FALSE(action->toolTip().trimmed().isEmpty()) << code << ": " << action->objectName().toStdString();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
      if (button->isVisibleTo(window.get()))
        EXPECT_FALSE(button->text().isEmpty() && button->toolTip().isEmpty() && button->accessibleName().isEmpty())
            << code << ": " << button->metaObject()->className() << " " << button->objectName().toStdString();
  }
}

// The letter an item's text marks with "&" (lower-cased), or nothing.
QString MarkedLetter(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text.mid(i + 1, 1).toLower();
    ++i;
  }
  return {};
}

// Alt and a letter open a menu, a letter then chooses an item: each menu,
// and the menu bar, marks one letter per item and no letter twice.
void ExpectDistinctAccelerators(const QList<QAction*>& actions, const std::string& where) {
  QSet<QString> seen;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString letter = MarkedLetter(action->text());
    EXPECT_FALSE(letter.isEmpty()) << where << ": " << action->text().toStdString();
    EXPECT_FALSE(seen.contains(letter)) << where << ": " << action->text().toStdString();
    seen.insert(letter);
    if (action->menu()) ExpectDistinctAccelerators(action->menu()->actions(), where + " > " + action->text().toStdString());
  }
}

TEST_F(WindowConventionsTest, EveryMenuMarksADistinctLetterPerItemInEveryLanguage) {
  for (const char* code : {"CZ", "EN", "DE", "SK"}) {
    LoadInterfaceLanguage(code, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    auto window = Open();
    ExpectDistinctAccelerators(window->menuBar()->actions(), code);
  }
}

TEST_F(WindowConventionsTest, VoiceSubMenuChecksTheCurrentFamily) {
  auto window = Open();
  auto* voices = window->findChild<QMenu*>(QStringLiteral("menu483000"));
  ASSERT_NE(voices, nullptr);
  EXPECT_EQ(voices->title().remove(QLatin1Char('&')), Msg(483000));
  std::vector<int> shown;
  for (QAction* action : voices->actions()) shown.push_back(action->objectName().mid(7).toInt());
  EXPECT_EQ(shown, VoiceFamilyCommands());
  EXPECT_EQ(voices->actions().front()->text().remove(QLatin1Char('&')), QStringLiteral("Voice 1"));
  EXPECT_EQ(voices->actions().back()->text().remove(QLatin1Char('&')), QStringLiteral("Voice 26"));

  auto checked = [&] {
    std::vector<QString> on;
    for (QAction* action : voices->actions())
      if (action->isCheckable() && action->isChecked()) on.push_back(action->text().remove(QLatin1Char('&')));
    return on;
  };
  EXPECT_TRUE(checked().empty());
  window->commands().Run(CommandId{32917});  // Voice 3
  EXPECT_EQ(checked(), std::vector<QString>{QStringLiteral("Voice 3")});
  EXPECT_EQ(SpeechSettings::Read().family, 3);
  window->commands().Run(CommandId{32929});  // Voice 26
  EXPECT_EQ(checked(), std::vector<QString>{QStringLiteral("Voice 26")});
  EXPECT_EQ(SpeechSettings::Read().family, 26);
}

// The help window opens whole on the main window's screen, even when the
// main window stands at the screen's right edge, and is a window to screen
// readers.
TEST_F(WindowConventionsTest, HelpWindowOpensWholeOnTheMainWindowsScreen) {
  const std::filesystem::path page = HelpStartPage(ProgramFolder(), "EN");
  if (page.empty()) GTEST_SKIP() << "no help pages beside the program";
  auto window = Open();
  const QRect screen = window->screen()->availableGeometry();
  window->move(screen.right() - window->frameGeometry().width() + 1, screen.top());
  HelpWindow::Open(window.get());
  HelpWindow* help = HelpWindow::Current();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(screen.contains(help->frameGeometry())) << help->frameGeometry().x() << "," << help->frameGeometry().width();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(help);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(accessible->text(QAccessible::Name), Msg(57670));
  help->close();
}

TEST_F(WindowConventionsTest, DialogsOpenWholeOnTheScreen) {
  auto window = Open();
  const QRect screen = window->screen()->availableGeometry();
  QDialog dialog(window.get());
  dialog.resize(300, 200);
  dialog.move(screen.right() - 100, screen.bottom() - 50);
  dialog.show();
  EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
  dialog.hide();
  QDialog large(window.get());
  large.resize(screen.width() + 200, 100);
  large.show();
  EXPECT_TRUE(screen.contains(large.frameGeometry()));
}

// The Spell dialog's place: below the field, or above it when the screen
// ends first; never over it.
TEST_F(WindowConventionsTest, PlacedBelowAControlOrAboveWhenThereIsNoRoom) {
  auto window = Open();
  const QRect screen = window->screen()->availableGeometry();
  QDialog dialog(window.get());
  auto* column = new QVBoxLayout(&dialog);
  for (int i = 0; i < 8; ++i) column->addWidget(new QLabel(QStringLiteral("line %1").arg(i), &dialog));
  for (int fieldTop : {screen.top() + 40, screen.bottom() - 60}) {
    const QRect field(screen.left() + 50, fieldTop, 200, 22);
    PlaceBelow(&dialog, field);
    dialog.show();
    EXPECT_FALSE(dialog.frameGeometry().intersects(field)) << "field at " << fieldTop;
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << "field at " << fieldTop;
    if (fieldTop < screen.center().y()) EXPECT_GT(dialog.frameGeometry().top(), field.bottom());
    else EXPECT_LT(dialog.frameGeometry().bottom(), field.top());
    dialog.hide();
  }
}

TEST_F(WindowConventionsTest, SmallDialogsHaveNoMinimiseOrMaximiseButton) {
  auto window = Open();
  auto expectSmall = [](QWidget* dialog) {
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << dialog->objectName().toStdString();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << dialog->objectName().toStdString();
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->objectName().toStdString();
  };
  WordTypeDialog types(window.get());
  types.show();
  expectSmall(&types);
  types.hide();
  for (const QString& name : {QStringLiteral("aboutBox"), QStringLiteral("notFoundNotice")}) {
    bool seen = false;
    test::AnswerModal<QDialog>(
        [&](QDialog* dialog) {
          seen = true;
          expectSmall(dialog);
          dialog->accept();
        },
        name);
    if (name == QStringLiteral("aboutBox")) {
      window->commands().Run(CommandId::About);
    } else {
      window->input()->setText(QStringLiteral("xylophone"));
      window->options().Set(MainOption::WordNotFound, true);
      window->options().Set(MainOption::BothDirections, true);
      window->LookupInput(true);
    }
    EXPECT_TRUE(seen) << name.toStdString();
  }
}

TEST_F(WindowConventionsTest, MainWindowKeepsItsInputThreeRowsAndTheStatusBar) {
  auto window = Open();
  auto* count = window->findChild<QLabel*>(QStringLiteral("entryCount"));
  ASSERT_NE(count, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !count->text().isEmpty(); }, 20000));
  window->resize(10, 10);
  QTest::qWait(20);
  QApplication::processEvents();
  EXPECT_GE(window->list()->VisibleRows(), 3);
  EXPECT_GE(window->input()->height(), window->input()->minimumSizeHint().height());
  EXPECT_TRUE(window->statusBar()->isVisible());
  EXPECT_LE(window->statusBar()->geometry().bottom(), window->rect().bottom());
  for (QLabel* pane : window->statusBar()->findChildren<QLabel*>())
    if (!pane->text().isEmpty() && pane != window->findChild<QLabel*>(QStringLiteral("pronunciation")))
      EXPECT_GE(pane->width(), pane->sizeHint().width()) << pane->objectName().toStdString() << " "
                                                          << pane->text().toStdString();
}

}  // namespace
}  // namespace vokra
