#pragma once
// What the trainer tests share: a trainer folder with a pattern file, a
// profile and a message recorder of their own, scripted dialogs, lesson rows
// read back through our engine and through python3-dbf.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "storage/db_table.h"
#include "support/child_process.h"
#include "support/fixtures.h"
#include "trainer/add_to_trainer.h"

namespace vokra::test {

// The four lesson columns of one record, trailing blanks removed.
struct LessonRow {
  std::string home, foreign, trainer, trainerExtra;
  bool operator==(const LessonRow&) const = default;
};

// Answers the trainer dialogs as a user would: confirms the add dialog with
// the folder and check boxes given (or cancels), and answers the folder-only
// dialog with the next folder of a list (cancelling when the list is done).
class ScriptedDialogs : public TrainerDialogs {
 public:
  bool AskToAdd(TrainerChoice& choice) override {
    offered = choice;
    ++addAsked;
    if (!confirm) return false;
    if (!folder.empty()) choice.folder = folder;
    choice.keepPronunciation = keepPronunciation;
    choice.confirmEachPair = confirmEachPair;
    return true;
  }
  bool AskForFolder(std::string& answer) override {
    askedAgainWith.push_back(answer);
    if (laterFolders.empty()) return false;
    answer = laterFolders.front();
    laterFolders.erase(laterFolders.begin());
    return true;
  }

  bool confirm = true;
  std::string folder;  // empty: keep what the dialog offered
  bool keepPronunciation = true;
  bool confirmEachPair = false;
  std::vector<std::string> laterFolders;

  TrainerChoice offered;
  int addAsked = 0;
  std::vector<std::string> askedAgainWith;
};

// A scratch trainer folder with the English pattern file "SA.TVA", a profile
// file of its own, the Czech message catalog and a message recorder.
class TrainerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Folder() const { return dir_.path().string() + "/"; }
  std::string Lesson(int n) const;
  // Adds one English pair through the add-to-trainer command.
  TrainerResult Add(const std::string& foreign, const std::string& czech);
  std::vector<int> Messages() const;

  ScratchDir dir_;
  RecordingMessageSink sink_;
  ScriptedDialogs dialogs_;
  DbContext context_;
};

// Every record of a lesson file through our engine.
std::vector<LessonRow> ReadLesson(const std::string& path);
// The same through python3-dbf, an outside reader; false (with a reason)
// when python3-dbf is not installed.
bool ReadLessonWithPython(const std::string& path, std::vector<LessonRow>* rows, std::string* why);
// The columns "NAME TYPE LEN" of a table as python3-dbf sees them.
std::vector<std::string> ColumnsSeenByPython(const std::string& path);

// Writes the four columns of one record of a lesson directly.
void WriteRow(const std::string& path, long record, const LessonRow& row);
// Fills every pair row of a lesson ("h<n>"/"f<n>").
void FillLesson(const std::string& path);

}  // namespace vokra::test
