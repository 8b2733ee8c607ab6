// Commands 182 and 32905 in the main window: the selected pair goes through
// the trainer dialog into a lesson file that an outside reader can read.
// "Export to CSV" and "Export to Anki": the selected pair goes to a file the
// user picks, starting in the folder used last; so does every pair a result
// list shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/results_window.h"
#include "small_set.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "text/codepage.h"
#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer/pair_export.h"
#include "trainer/trainer_messages.h"
#include "trainer/trainer_test_support.h"
#include "trainer_patterns.h"
#include "widgets/hyperlink.h"
#include "when_open.h"

namespace vokra {
namespace {

// Answers the next modal dialog: the folder text, then OK or Cancel.
void AnswerDialog(const QString& folder, bool ok, QString* title) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    *title = dialog->windowTitle();
    if (!folder.isEmpty()) dialog->findChild<QLineEdit*>(QStringLiteral("trainerFolder"))->setText(folder);
    ok ? dialog->accept() : dialog->reject();
  });
}

// What the export's file dialog offered and, when one followed, the message.
struct ExportAnswer {
  QString offered;  // the file the dialog suggested
  QString message;  // the text of a message box after it
};

// Closes the message box that shows up within a second, keeping its text.
void AnswerMessage(QString* text, int triesLeft = 100) {
  QTimer::singleShot(10, [=] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *text = box->text();
      box->accept();
    } else if (triesLeft > 0) {
      AnswerMessage(text, triesLeft - 1);
    }
  });
}

// Answers the next file dialog with `file` (empty: cancel); with
// `thenMessage`, also the message box that follows.
void AnswerFileDialog(const QString& file, ExportAnswer* answer, bool thenMessage = false) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answer->offered = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0).section('/', -1));
    answer->message.clear();
    if (file.isEmpty()) return dialog->reject();
    if (thenMessage) AnswerMessage(&answer->message);
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();
  });
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TrainerExportTest : public test::SmallSetTest {
 protected:
  void SetUp() override {
    MakeSetOf({{"cat", "ko\xE8ka"}, {"dog", "pes"}});
    std::filesystem::create_directory(trainer_);
    std::string error;
    ASSERT_TRUE(make::WritePatternFile(trainer_ / PatternFileName('A'), &error)) << error;
  }

  std::filesystem::path trainer_ = dir_ / "trainer";
};

TEST_F(TrainerExportTest, SelectedPairGoesIntoTheLessonAnOutsideReaderSees) {
  auto shown = Open();
  MainWindow& window = *shown;
  window.commands().UpdateStates();
  ASSERT_TRUE(window.commands().Action(CommandId::AddToTrainer)->isEnabled());
  window.list()->SelectRow(0);  // "cat"

  // The dialog offers the dictionary's folder; the user picks the trainer
  // folder, which is remembered.
  QString title;
  AnswerDialog(QString::fromStdString(trainer_.string()), true, &title);
  window.commands().Run(CommandId::AddToTrainer);
  EXPECT_EQ(title, QStringLiteral("Add to the vocabulary trainer"));
  EXPECT_EQ(environment_.Messages(), std::vector<int>{kPairAddedMessage});
  EXPECT_EQ(GetSettingText(Setting::Teacher), trainer_.string());

  window.list()->SelectRow(1);  // "dog"
  AnswerDialog({}, true, &title);
  window.commands().Run(CommandId::AddToTrainer);
  // Cancelled: nothing is added.
  AnswerDialog({}, false, &title);
  window.commands().Run(CommandId::AddToTrainer);

  const std::string lesson = (trainer_ / LessonFileName(1, 'A')).string();
  std::vector<test::LessonRow> rows;
  std::string why;
  if (!test::ReadLessonWithPython(lesson, &rows, &why)) GTEST_SKIP() << why;
  ASSERT_EQ(rows.size(), std::size_t(kLessonRecords));
  EXPECT_EQ(rows[0].home, "Lesson 01");
  EXPECT_EQ(rows[kFirstPairRecord - 1], (test::LessonRow{"ko\xE9ka", "cat", "", ""}));
  EXPECT_EQ(rows[kFirstPairRecord], (test::LessonRow{"pes", "dog", "", ""}));
  EXPECT_EQ(rows[kFirstPairRecord + 1], test::LessonRow{});
}

TEST_F(TrainerExportTest, TrainerDialogLinksToItsHelpPage) {
  auto window = Open();
  QColor plain, hot, highlight;
  QString page;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* link = dialog->findChild<Hyperlink*>(QStringLiteral("trainerHelp"));
    if (!link) return dialog->reject();
    plain = link->palette().color(QPalette::WindowText);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(link, &enter);
    hot = link->palette().color(QPalette::WindowText);
    highlight = link->palette().color(QPalette::Highlight);
    QTest::mouseClick(link, Qt::LeftButton);
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) {
        page = help->browser()->source().fileName();
        help->close();
      }
    dialog->reject();
  });
  window->commands().Run(CommandId::AddToTrainer);
  EXPECT_EQ(plain, QColor(0, 0, 255));
  EXPECT_EQ(hot, highlight);
  EXPECT_NE(hot, plain);
  EXPECT_EQ(page, QStringLiteral("trainer.html"));
}

TEST_F(TrainerExportTest, ExportWritesTheSelectedPairWhereTheUserChose) {
  auto window = Open();
  window->list()->SelectRow(1);  // "dog"
  const std::filesystem::path exports = dir_ / "exports";
  std::filesystem::create_directory(exports);
  const ExportPair dog{"dog", "pes", "", "N"};  // the type as the list shows it

  // CSV: the dialog suggests the word as the name; the folder is remembered.
  ExportAnswer answer;
  AnswerFileDialog(QString::fromStdString((exports / "dog.csv").string()), &answer);
  window->commands().Run(CommandId::ExportCsv);
  EXPECT_TRUE(answer.offered.endsWith(QStringLiteral("/dog.csv"))) << answer.offered.toStdString();
  EXPECT_EQ(ReadAll(exports / "dog.csv"), FormatPairs({dog}, ExportFormat::kCsv, CodePage::Cp1250));
  EXPECT_EQ(GetSettingText(Setting::ExportFolder), exports.string());

  // Anki: the dialog opens in that folder.
  AnswerFileDialog(QString::fromStdString((exports / "notes.txt").string()), &answer);
  window->commands().Run(CommandId::ExportAnki);
  EXPECT_EQ(answer.offered.toStdString(), (exports / "dog.txt").string());
  EXPECT_EQ(ReadAll(exports / "notes.txt"), FormatPairs({dog}, ExportFormat::kAnki, CodePage::Cp1250));
  EXPECT_TRUE(answer.message.isEmpty());

  // Cancelled: nothing written.
  AnswerFileDialog({}, &answer);
  window->commands().Run(CommandId::ExportCsv);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exports), {}), 2);

  // A file that cannot be written: a message, nothing left behind.
  const std::filesystem::path blocked = exports / "blocked.txt";
  // The temporary file beside it is taken by a folder that is not empty.
  const std::filesystem::path taken = blocked.string() + "." + std::to_string(::getpid()) + ".new";
  std::filesystem::create_directories(taken / "inside");
  window->list()->SelectRow(0);  // "cat"
  AnswerFileDialog(QString::fromStdString(blocked.string()), &answer, true);
  window->commands().Run(CommandId::ExportAnki);
  EXPECT_TRUE(answer.message.startsWith(QStringLiteral("The export file cannot be written."))) <<
      answer.message.toStdString();
  EXPECT_FALSE(std::filesystem::exists(blocked));
}

// Pairs whose texts need quoting in one format or the other, and a type the
// result list does not show.
class TrainerExportListTest : public test::SmallSetTest {
 protected:
  void SetUp() override {
    MakeSetOf({{"cat", "ko\xE8ka"},
               {"dog", "pes"},
               {"dog, hot", "p\xE1rek \"v rohl\xEDku\""},
               {"doghouse", "bouda\npro psa", "(x"},
               {"hound", "pes"}});
  }

  // Runs `command` with "dog" typed and exports the result list it opens
  // to `file`; returns the name the file dialog suggested and the headwords
  // the window showed.
  QString ExportResults(MainWindow& window, CommandId command, ExportFormat format, const std::filesystem::path& file,
                        QStringList* shown) {
    window.input()->setText(QStringLiteral("dog"));
    ExportAnswer answer;
    test::WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
      for (int row = 0; row < results.model().rowCount(); ++row)
        *shown << results.model().data(results.model().index(row, 0), Qt::DisplayRole).toString();
      auto* button = results.findChild<QPushButton*>(QStringLiteral("exportButton"));
      EXPECT_TRUE(button && button->isVisible() && button->isEnabled());
      // The button's menu and the list's context menu hold the same actions.
      const QList<QAction*> actions = results.view()->actions();
      ASSERT_EQ(actions.size(), 2);
      EXPECT_EQ(button->menu()->actions(), actions);
      AnswerFileDialog(QString::fromStdString(file.string()), &answer);
      actions[format == ExportFormat::kCsv ? 0 : 1]->trigger();
      results.reject();
    });
    window.commands().Run(command);
    return answer.offered.section('/', -1);
  }
};

TEST_F(TrainerExportListTest, ResultListsExportEveryPairTheyShow) {
  auto window = Open();
  const std::filesystem::path csv = dir_ / "found.csv", anki = dir_ / "found.txt";
  QStringList shown;
  EXPECT_EQ(ExportResults(*window, CommandId::SearchList, ExportFormat::kCsv, csv, &shown), QStringLiteral("dog.csv"));
  ASSERT_EQ(shown, (QStringList{"dog", "dog, hot", "doghouse"}));
  // UTF-8; a comma, a quote or a line break quotes the field.
  EXPECT_EQ(ReadAll(csv),
            "foreign,translation,pronunciation,type\r\n"
            "dog,pes,,N\r\n"
            "\"dog, hot\",\"p\xC3\xA1rek \"\"v rohl\xC3\xADku\"\"\",,N\r\n"
            "doghouse,\"bouda\npro psa\",,\r\n");
  shown.clear();
  ExportResults(*window, CommandId::SearchList, ExportFormat::kAnki, anki, &shown);
  EXPECT_EQ(ReadAll(anki),
            "#separator:tab\n#html:false\n#columns:Foreign\tTranslation\tPronunciation\tType\n"
            "dog\tpes\t\tN\n"
            "dog, hot\t\"p\xC3\xA1rek \"\"v rohl\xC3\xADku\"\"\"\t\tN\n"
            "doghouse\t\"bouda\npro psa\"\t\t\n");

  // The generated list's separator row is no pair.
  shown.clear();
  const std::filesystem::path generated = dir_ / "generated.txt";
  ExportResults(*window, CommandId::GeneratedList, ExportFormat::kAnki, generated, &shown);
  ASSERT_EQ(shown, (QStringList{"dog", " ", "hound"}));
  EXPECT_EQ(ReadAll(generated), FormatPairs({{"dog", "pes", "", "N"}, {"hound", "pes", "", "N"}},
                                            ExportFormat::kAnki, CodePage::Cp1250));
}

}  // namespace
}  // namespace vokra
