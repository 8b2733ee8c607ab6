// The main window's clipboard commands offscreen: the paste with the HTML
// conversion, watching the clipboard while another window is active, the
// copy commands of the list with Czech letters, and the option commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "app/main_window.h"
#include "app/main_window_capture.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "widgets/catalog_text.h"

namespace vokra {
namespace {

class MainWindowCaptureTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    setenv("VOKRADIR", dir_.path().c_str(), 1);
    const std::string path = test::CreateSet(dir_.path());
    {
      CDictEngine writer;
      ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
      for (const auto& [foreign, czech] : {std::pair{"cat", "ko\xE8ka"}, std::pair{"dog", "pes"},
                                           std::pair{"horse", "k\xF9\xF2"}, std::pair{"house", "d\xF9m"}})
        ASSERT_GT(test::AddPair(writer, foreign, czech, "n"), 0);
      writer.CloseSet();
    }
    QGuiApplication::clipboard()->clear();
    MainWindowStart start;
    start.languageCode = "EN";
    window_ = std::make_unique<MainWindow>(engine_, start);
    window_->show();
    window_->Started();
  }
  void TearDown() override {
    window_.reset();
    unsetenv("VOKRADIR");
  }

  void SetOption(CommandId command, bool on) {
    QAction* action = window_->commands().Action(command);
    ASSERT_TRUE(action && action->isEnabled()) << Number(command);
    if (action->isChecked() != on) window_->commands().Run(command);
    ASSERT_EQ(action->isChecked(), on) << Number(command);
  }
  static void PutHtml(const QString& html, const QString& text = {}) {
    auto* data = new QMimeData;
    data->setHtml(html);
    if (!text.isEmpty()) data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
  }
  QString Headword(int row) {
    return window_->model().data(window_->model().index(row, WordListModel::Headword), Qt::DisplayRole).toString();
  }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowCaptureTest, CommandsAreThere) {
  window_->commands().UpdateStates();
  for (CommandId id : {CommandId::Paste, CommandId::Copy, CommandId::Cut, CommandId::CopyEntryCzechSide, CommandId::CopyEntryForeignSide, CommandId::CaptureWord, CommandId::WatchClipboard, CommandId::PasteClipboardAtStart, CommandId::ConvertHtmlOnPaste})
    EXPECT_TRUE(window_->commands().Action(id)->isEnabled()) << Number(id);
}

TEST_F(MainWindowCaptureTest, PasteConvertsWebPageData) {
  SetOption(CommandId::ConvertHtmlOnPaste, true);
  PutHtml(QStringLiteral("<p>\n  <b>kočka</b>\t</p>"));
  window_->commands().Run(CommandId::Paste);
  EXPECT_EQ(window_->input()->text(), QStringLiteral("kočka"));
  const QMimeData* left = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(left->hasFormat(QStringLiteral("text/rtf"))) << "the converted rich text stays on the clipboard";

  // Without the conversion the box pastes the plain text as it is.
  SetOption(CommandId::ConvertHtmlOnPaste, false);
  PutHtml(QStringLiteral("<b>x</b>"), QStringLiteral("dog"));
  window_->input()->setText(QStringLiteral("old"));
  window_->commands().Run(CommandId::Paste);
  EXPECT_EQ(window_->input()->text(), QStringLiteral("dog"));
}

// The input box's context menu as a right click opens it.
QMenu* OpenContextMenu(QLineEdit* input) {
  for (QMenu* old : input->findChildren<QMenu*>()) delete old;
  emit input->customContextMenuRequested(QPoint(2, 2));
  return input->findChild<QMenu*>();
}

QAction* Entry(QMenu* menu, int text) {
  for (QAction* action : menu->actions())
    if (action->text() == CatalogText(text)) return action;
  return nullptr;
}

TEST_F(MainWindowCaptureTest, ContextMenuPasteConvertsAsThePasteCommandDoes) {
  QLineEdit* input = window_->input();
  QMenu* menu = OpenContextMenu(input);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(Entry(menu, 57637));
  EXPECT_FALSE(Entry(menu, 57637)->isEnabled()) << "nothing to paste";

  SetOption(CommandId::ConvertHtmlOnPaste, true);
  PutHtml(QStringLiteral("<p>\n  <b>kočka</b>\t</p>"));
  input->setText(QStringLiteral("old"));
  menu = OpenContextMenu(input);
  ASSERT_TRUE(Entry(menu, 57637)->isEnabled());
  Entry(menu, 57637)->trigger();
  EXPECT_EQ(input->text(), QStringLiteral("kočka"));
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));

  // Without the conversion the clipboard's text replaces the selection.
  SetOption(CommandId::ConvertHtmlOnPaste, false);
  QGuiApplication::clipboard()->setText(QStringLiteral("dog"));
  input->setText(QStringLiteral("a horse"));
  input->setSelection(2, 5);
  Entry(OpenContextMenu(input), 57637)->trigger();
  EXPECT_EQ(input->text(), QStringLiteral("a dog"));

  // Cut goes through the window's copy: the selection leaves, the clipboard has it.
  input->setSelection(2, 3);
  Entry(OpenContextMenu(input), 57635)->trigger();
  EXPECT_EQ(input->text(), QStringLiteral("a "));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("dog"));
}

TEST_F(MainWindowCaptureTest, WatchedClipboardIsLookedUpWhileAnotherWindowIsActive) {
  SetOption(CommandId::WatchClipboard, true);
  EXPECT_TRUE(window_->capture().Watching());
  EXPECT_TRUE(window_->options().On(MainOption::PasteClipboardAtStart)) << "set by any change of watching";
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  QGuiApplication::clipboard()->setText(QStringLiteral("  house\r\n"));
  EXPECT_EQ(window_->input()->text(), QStringLiteral("house"));
  EXPECT_EQ(Headword(window_->list()->SelectedRow()), QStringLiteral("house"));

  // Text too long for a look-up empties the box and looks nothing up.
  QGuiApplication::clipboard()->setText(QString(241, QLatin1Char('x')).prepend(QStringLiteral("a\t")));
  EXPECT_EQ(window_->input()->text(), QString());

  SetOption(CommandId::WatchClipboard, false);
  EXPECT_FALSE(window_->capture().Watching());
  QGuiApplication::clipboard()->setText(QStringLiteral("dog"));
  EXPECT_EQ(window_->input()->text(), QString());
}

TEST_F(MainWindowCaptureTest, ListWordsLeaveWithTheirCzechLetters) {
  window_->input()->setText(QStringLiteral("horse"));
  window_->LookupInput(true);
  ASSERT_EQ(Headword(window_->list()->SelectedRow()), QStringLiteral("horse"));
  window_->commands().Run(CommandId::CopyEntryCzechSide);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kůň"));
  window_->commands().Run(CommandId::CopyEntryForeignSide);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("horse"));

  // With Czech headwords each command still copies the side it names.
  window_->commands().Run(CommandId::CzechHeadwords);
  window_->input()->setText(QStringLiteral("kůň"));
  window_->LookupInput(true);
  ASSERT_EQ(Headword(window_->list()->SelectedRow()), QStringLiteral("kůň"));
  window_->commands().Run(CommandId::CopyEntryCzechSide);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kůň"));
  window_->commands().Run(CommandId::CopyEntryForeignSide);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("horse"));
}

}  // namespace
}  // namespace vokra
