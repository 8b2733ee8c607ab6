// The editing commands in the main window, offscreen: the entry editor
// changing the selected pair, Ctrl+Down moving it inside its group, the
// label keys, and TRNLOCK refusing with a message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/main_window.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "editing/ui/entry_editor.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

class MainWindowEditingTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    setenv("VOKRADIR", dir_.path().c_str(), 1);
    PutSetting(Setting::ClenEnabled, 1);
    PutSwitch(Setting::ToolsClen, true);
    const std::string path = test::CreateSet(dir_.path());
    CDictEngine writer;
    ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
    for (const auto& [foreign, czech] : {std::pair{"bank", "banka"}, {"bank", "b\xF8" "eh"}, {"cat", "ko\xE8ka"}})
      ASSERT_GT(test::AddPair(writer, foreign, czech, "n"), 0);
    writer.CloseSet();
    MainWindowStart start;
    start.languageCode = "EN";
    window_ = std::make_unique<MainWindow>(engine_, start);
    window_->resize(640, 480);
    window_->show();
    window_->Started();
    window_->input()->setText("bank");
    window_->LookupInput(true);
  }
  void TearDown() override {
    window_.reset();
    unsetenv("VOKRADIR");
    unsetenv("TRNLOCK");
  }
  QString Cell(int row, int column) {
    return window_->model().data(window_->model().index(row, column), Qt::DisplayRole).toString();
  }
  // Runs `act` on the next modal window to open.
  static void OnNextModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal) act(modal);
    });
  }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowEditingTest, EditorChangesTheSelectedPair) {
  window_->list()->SelectRow(1);
  OnNextModal([](QWidget* modal) {
    auto* editor = qobject_cast<EntryEditor*>(modal);
    ASSERT_NE(editor, nullptr);
    editor->Field(EditorFields::Translation)->setText(QStringLiteral("pobřeží"));
    editor->accept();
  });
  window_->commands().Run(CommandId::EditPair);
  EXPECT_EQ(Cell(0, WordListModel::Headword), "bank") << "the list stands at the changed pair";
  EXPECT_EQ(Cell(0, WordListModel::Translation), QStringLiteral("pobřeží"));
  EXPECT_TRUE(window_->input()->text().isEmpty());
}

TEST_F(MainWindowEditingTest, CtrlDownMovesInsideTheGroupAndLabelKeysWork) {
  window_->list()->SelectRow(0);
  window_->list()->setFocus();
  QTest::keyClick(window_->list(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Cell(0, WordListModel::Translation), QStringLiteral("břeh"));
  EXPECT_EQ(Cell(1, WordListModel::Translation), "banka");
  EXPECT_EQ(window_->list()->SelectedRow(), 1) << "the selection follows the pair";

  QTest::keyClick(window_->list(), Qt::Key_F5);
  EXPECT_EQ(Cell(1, WordListModel::Label), "A");
  QTest::keyClick(window_->list(), Qt::Key_F9);
  QTest::keyClick(window_->list(), Qt::Key_X);
  EXPECT_EQ(Cell(1, WordListModel::Label), "Ax");
  QTest::keyClick(window_->list(), Qt::Key_F4);
  QTest::keyClick(window_->list(), Qt::Key_V);
  EXPECT_EQ(Cell(1, WordListModel::Type), "V");
  QTest::keyClick(window_->list(), Qt::Key_F8);
  EXPECT_EQ(Cell(1, WordListModel::Label), "");
}

TEST_F(MainWindowEditingTest, TrnlockRefusesWithMessage88) {
  setenv("TRNLOCK", "on", 1);
  QString shown;
  OnNextModal([&shown](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown = box->text();
      box->accept();
    }
  });
  window_->commands().Run(CommandId::DeletePair);
  EXPECT_EQ(shown.toStdString(), ToUtf8(MessageString(88), CodePage::Cp1250));
  EXPECT_EQ(Cell(0, WordListModel::Translation), "banka");
}

}  // namespace
}  // namespace vokra
