// Commands 182 and 32905 in the main window: the selected pair goes through
// the trainer dialog into a lesson file that an outside reader can read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>

#include "app/main_window.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "text/codepage.h"
#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer/trainer_messages.h"
#include "trainer/trainer_test_support.h"
#include "trainer_patterns.h"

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

class TrainerExportTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    setenv("VOKRADIR", dir_.path().c_str(), 1);
    const std::string path = test::CreateSet(dir_.path());
    CDictEngine writer;
    ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
    ASSERT_GT(test::AddPair(writer, "cat", "ko\xE8ka", "n"), 0);
    ASSERT_GT(test::AddPair(writer, "dog", "pes", "n"), 0);
    writer.CloseSet();
    std::filesystem::create_directory(trainer_);
    std::string error;
    ASSERT_TRUE(make::WritePatternFile(trainer_ / PatternFileName('A'), &error)) << error;
  }
  void TearDown() override { unsetenv("VOKRADIR"); }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
  std::filesystem::path trainer_ = dir_ / "trainer";
};

TEST_F(TrainerExportTest, SelectedPairGoesIntoTheLessonAnOutsideReaderSees) {
  MainWindowStart start;
  start.languageCode = "EN";
  MainWindow window(engine_, start);
  window.show();
  window.Started();
  window.commands().UpdateStates();
  ASSERT_TRUE(window.commands().Action(182)->isEnabled());
  window.list()->SelectRow(0);  // "cat"

  // The dialog offers the dictionary's folder; the user picks the trainer
  // folder, which is remembered.
  QString title;
  AnswerDialog(QString::fromStdString(trainer_.string()), true, &title);
  window.commands().Run(182);
  EXPECT_EQ(title, QStringLiteral("Add to the vocabulary trainer"));
  EXPECT_EQ(environment_.Messages(), std::vector<int>{kPairAddedMessage});
  EXPECT_EQ(GetSettingText(Setting::Teacher), trainer_.string());

  window.list()->SelectRow(1);  // "dog"
  AnswerDialog({}, true, &title);
  window.commands().Run(32905);
  // Cancelled: nothing is added.
  AnswerDialog({}, false, &title);
  window.commands().Run(182);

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

}  // namespace
}  // namespace vokra
