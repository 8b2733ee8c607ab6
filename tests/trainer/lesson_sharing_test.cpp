// Two processes adding pairs to the same lessons at once, and a trainer
// installation shared by several users ("TEANET.DAT").
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer_test_support.h"

namespace vokra {
namespace {

using test::LessonRow;

class LessonSharing : public test::TrainerTest {};

TEST_F(LessonSharing, TwoProcessesLoseNoPairAndShareNoRow) {
  constexpr int kEach = 650;  // together more than one lesson holds
  auto writer = [&](const char* side) {
    return [&, side] {
      for (int n = 1; n <= kEach; ++n) {
        const std::string word = side + std::to_string(n);
        if (Add(word, word).outcome != TrainerOutcome::kStored) return 1;
      }
      return 0;
    };
  };
  std::fflush(nullptr);
  const pid_t a = ::fork();
  if (a == 0) ::_exit(writer("a")());
  const pid_t b = ::fork();
  if (b == 0) ::_exit(writer("b")());
  for (pid_t child : {a, b}) {
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  std::multiset<std::string> stored;
  int lastRow[3] = {};
  for (int lesson : {1, 2}) {
    const std::vector<LessonRow> rows = test::ReadLesson(Lesson(lesson));
    ASSERT_EQ(rows.size(), std::size_t(kLessonRecords)) << lesson;
    EXPECT_EQ(rows[0].home, "Lekce 0" + std::to_string(lesson));
    for (long r = kFirstPairRecord; r <= kLessonRecords; ++r) {
      const LessonRow& row = rows[r - 1];
      if (row.home.empty()) continue;
      EXPECT_EQ(row.home, row.foreign) << r;  // both halves from one write
      stored.insert(row.home);
      lastRow[lesson] = static_cast<int>(r);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Lesson(3)));
  ASSERT_EQ(stored.size(), std::size_t(2 * kEach));
  for (const char* side : {"a", "b"})
    for (int n = 1; n <= kEach; ++n) EXPECT_EQ(stored.count(side + std::to_string(n)), 1u) << side << n;
  // Rows are filled in order with no gap.
  EXPECT_EQ(lastRow[1], kLessonRecords);
  EXPECT_EQ(lastRow[2], kFirstPairRecord + 2 * kEach - kPairRows - 1);
  // No temporary lesson file is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
}

TEST_F(LessonSharing, SharedInstallationKeepsLessonsInTheDocumentsFolder) {
  const std::string home = (dir_ / "home").string();
  std::filesystem::create_directories(home);
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome ? savedHome : "";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  test::WriteRow(Folder() + PatternFileName('A'), kFirstPairRecord, {"x", "y", "", ""});
  std::filesystem::path mark = dir_ / kSharedInstallationMark;
  { std::ofstream(mark) << ""; }

  const TrainerResult result = Add("dog", "pes");
  ::setenv("HOME", restoreHome.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(result.outcome, TrainerOutcome::kStored);
  EXPECT_EQ(result.lesson, home + "/Documents/TRANSL01.TVA");
  // The pattern came from the trainer folder (emptied), no lesson is there.
  EXPECT_EQ(test::ReadLesson(result.lesson)[kFirstPairRecord - 1], (LessonRow{"pes", "dog", "", ""}));
  EXPECT_FALSE(std::filesystem::exists(Lesson(1)));
}

}  // namespace
}  // namespace vokra
