// Trainer folders and lesson files that cannot take a pair: a message, and
// nothing overwritten.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer/lesson_writer.h"
#include "trainer/pair_export.h"
#include "trainer/trainer_messages.h"
#include "trainer_test_support.h"

namespace vokra {
namespace {

using test::LessonRow;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The trainer folder's files (the test's profile file left out).
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != "vokra.INI") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class TrainerBadInput : public test::TrainerTest {};

TEST_F(TrainerBadInput, FolderWithoutLessonOrPatternIsAskedForAgain) {
  const std::string missing = Folder() + "no/such/folder/";
  dialogs_.folder = missing;
  EXPECT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kCancelled);
  EXPECT_EQ(dialogs_.askedAgainWith, std::vector<std::string>{missing});
  EXPECT_FALSE(std::filesystem::exists(missing));

  // A folder named in the second dialog is taken and stored.
  dialogs_.askedAgainWith.clear();
  dialogs_.laterFolders = {Folder() + "empty", Folder()};
  std::filesystem::create_directory(dir_ / "empty");
  const TrainerResult result = Add("dog", "pes");
  EXPECT_EQ(result.outcome, TrainerOutcome::kStored);
  EXPECT_EQ(result.lesson, Lesson(1));
  EXPECT_EQ(dialogs_.askedAgainWith, (std::vector<std::string>{missing, Folder() + "empty"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "empty"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TrainerBadInput, DamagedOrMisshapenLessonIsLeftAsItWas) {
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  const std::string good = Bytes(Lesson(1));
  const std::size_t headerLength = 32 + 4 * 32 + 1;
  const std::string shortHeader = good.substr(0, 4) + std::string(4, '\0') + good.substr(8);
  std::string shortOfRecords = good;
  shortOfRecords[4] = static_cast<char>(static_cast<unsigned char>(good[4]) - 1);  // 1230 records
  std::string noTrainerColumn = good;
  noTrainerColumn.replace(32 + 2 * 32, 6, "OTHERS");  // ZAZNAM renamed
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", std::string(300, 'x')},
      {"truncated header", good.substr(0, 40)},
      {"records cut off", good.substr(0, headerLength + 500)},
      {"no records counted", shortHeader},
      {"1230 records", shortOfRecords},
      {"no ZAZNAM", noTrainerColumn},
  };
  for (const auto& c : cases) {
    { std::ofstream(Lesson(1), std::ios::binary | std::ios::trunc) << c.bytes; }
    sink_.entries.clear();
    EXPECT_EQ(Add("cat", "kocka").outcome, TrainerOutcome::kFailed) << c.what;
    EXPECT_EQ(Messages(), std::vector<int>{kLessonUnusableMessage}) << c.what;
    EXPECT_EQ(Bytes(Lesson(1)), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(Lesson(2))) << c.what;
  }

  // A pattern that is no lesson makes none.
  std::filesystem::remove(Lesson(1));
  { std::ofstream(Folder() + PatternFileName('A'), std::ios::binary | std::ios::trunc) << shortOfRecords; }
  sink_.entries.clear();
  EXPECT_EQ(Add("cat", "kocka").outcome, TrainerOutcome::kFailed);
  EXPECT_EQ(Messages(), std::vector<int>{kLessonUnusableMessage});
  EXPECT_EQ(FileNames(dir_.path()), std::vector<std::string>{"SA.TVA"});
}

TEST_F(TrainerBadInput, LessonsFilledUpTo99AreNeverOverwritten) {
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  test::FillLesson(Lesson(1));
  for (int n = 2; n <= kLastLesson; ++n) std::filesystem::copy_file(Lesson(1), Lesson(n));
  const std::string full = Bytes(Lesson(kLastLesson));
  EXPECT_EQ(Add("cat", "kocka").outcome, TrainerOutcome::kFailed);
  EXPECT_EQ(Messages(), std::vector<int>{kLessonsFullMessage});
  EXPECT_EQ(Bytes(Lesson(kLastLesson)), full);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "TRANSL100.TVA"));
}

TEST_F(TrainerBadInput, ReadOnlyFolderAndLesson) {
  const std::string before = Bytes(Folder() + PatternFileName('A'));
  ::chmod(dir_.path().c_str(), 0555);  // no lesson can be created here
  const int result = test::AsOrdinaryUser([&] {
    if (Add("dog", "pes").outcome != TrainerOutcome::kFailed) return 1;
    if (Messages() != std::vector<int>{kLessonUnusableMessage}) return 2;
    return 0;
  });
  ::chmod(dir_.path().c_str(), 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(FileNames(dir_.path()), std::vector<std::string>{"SA.TVA"});
  EXPECT_EQ(Bytes(Folder() + PatternFileName('A')), before);

  // A lesson the user may read but not write.
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  ::chmod(Lesson(1).c_str(), 0444);
  const std::string lesson = Bytes(Lesson(1));
  EXPECT_EQ(test::AsOrdinaryUser([&] {
              sink_.entries.clear();
              if (Add("cat", "kocka").outcome != TrainerOutcome::kFailed) return 1;
              return Messages() == std::vector<int>{kLessonUnusableMessage} ? 0 : 2;
            }),
            0);
  EXPECT_EQ(Bytes(Lesson(1)), lesson);
}

TEST_F(TrainerBadInput, FullDiskWhileOpeningTheNextLesson) {
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  test::FillLesson(Lesson(1));
  const std::string full = Bytes(Lesson(1));
  // A file size limit stands for a full disk.
  const int result = test::InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full.size() / 2;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    if (Add("cat", "kocka").outcome != TrainerOutcome::kFailed) return 1;
    return Messages() == std::vector<int>{kLessonUnusableMessage} ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Bytes(Lesson(1)), full);
  EXPECT_EQ(FileNames(dir_.path()), (std::vector<std::string>{"SA.TVA", "TRANSL01.TVA"}));

  // With room again the pair goes into the new lesson.
  EXPECT_EQ(Add("cat", "kocka").lesson, Lesson(2));
}

TEST_F(TrainerBadInput, FullDiskLosesNothing) {
  // A trainer folder on a disk with room for the pattern, not for a lesson.
  const std::string pattern = Folder() + PatternFileName('A');
  const std::string small = Folder() + "small/";
  const std::size_t room = std::filesystem::file_size(pattern) + 64 * 1024;
  const int result = test::OnSmallDisk(small, room, [&] {
    std::filesystem::copy_file(pattern, small + PatternFileName('A'));
    dialogs_.folder = small;
    if (Add("dog", "pes").outcome != TrainerOutcome::kFailed) return 1;
    if (Messages() != std::vector<int>{kLessonUnusableMessage}) return 2;
    if (FileNames(small) != std::vector<std::string>{"SA.TVA"}) return 3;  // no half-made lesson

    // An export that does not fit keeps the file it was to replace.
    const std::string words = small + "words.csv";
    const std::vector<ExportPair> one = {{"dog", "pes", "", "n"}};
    if (!WritePairs(words, one, ExportFormat::kCsv, CodePage::Cp1250)) return 4;
    const std::vector<ExportPair> many(2000, ExportPair{std::string(50, 'f'), std::string(50, 'h'), "", "n"});
    if (WritePairs(words, many, ExportFormat::kCsv, CodePage::Cp1250)) return 5;
    if (Bytes(words) != FormatPairs(one, ExportFormat::kCsv, CodePage::Cp1250)) return 6;
    if (FileNames(small) != std::vector<std::string>{"SA.TVA", "words.csv"}) return 7;
    return 0;
  });
  if (result == test::kNoSmallDisk) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(result, 0);
}

TEST_F(TrainerBadInput, ExistingLessonIsNeverOverwrittenByCreation) {
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  const std::string lesson = Bytes(Lesson(1));
  LessonWriter writer(context_);
  EXPECT_EQ(writer.CreateLesson(Folder() + PatternFileName('A'), Lesson(1), 1), LessonStatus::kExists);
  EXPECT_EQ(Bytes(Lesson(1)), lesson);
  EXPECT_EQ(writer.CreateLesson(Folder() + "SX.TVX", Lesson(2), 2), LessonStatus::kCannotOpen);
  EXPECT_FALSE(std::filesystem::exists(Lesson(2)));
}

}  // namespace
}  // namespace vokra
