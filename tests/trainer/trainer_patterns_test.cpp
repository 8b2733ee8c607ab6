// The pattern files vokra-make writes: one blank lesson per trainer
// language, in the shape the trainer reads.
#include <gtest/gtest.h>

#include <fstream>

#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer_patterns.h"
#include "trainer_test_support.h"

namespace vokra {
namespace {

TEST(TrainerPatterns, OneBlankLessonPerLanguage) {
  test::ScratchDir dir;
  std::string error;
  ASSERT_TRUE(make::WriteTrainerPatterns(dir.path(), false, &error)) << error;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"SA.TVA", "SD.TVN", "SF.TVF", "SI.TVI", "SK.TVK",
                                             "SR.TVR", "SS.TVS"}));
  const std::string pattern = (dir / "SD.TVN").string();
  const std::vector<test::LessonRow> rows = test::ReadLesson(pattern);
  ASSERT_EQ(rows.size(), std::size_t(kLessonRecords));
  for (const auto& row : rows) ASSERT_EQ(row, test::LessonRow{});

  const std::vector<std::string> columns = test::ColumnsSeenByPython(pattern);
  if (columns.empty()) GTEST_SKIP() << "python3-dbf is not installed";
  EXPECT_EQ(columns, (std::vector<std::string>{"DOMACI C 60", "CIZI C 60", "ZAZNAM C 20", "ZAZNAMC C 20"}));
  std::vector<test::LessonRow> seen;
  std::string why;
  ASSERT_TRUE(test::ReadLessonWithPython(pattern, &seen, &why)) << why;
  EXPECT_EQ(seen, rows);
}

TEST(TrainerPatterns, KeptUnlessForcedAndRefusedWhereTheyCannotBeWritten) {
  test::ScratchDir dir;
  std::string error;
  { std::ofstream(dir / "SA.TVA") << "the user's own"; }
  ASSERT_TRUE(make::WriteTrainerPatterns(dir.path(), false, &error)) << error;
  EXPECT_EQ(std::filesystem::file_size(dir / "SA.TVA"), 14u);
  ASSERT_TRUE(make::WriteTrainerPatterns(dir.path(), true, &error)) << error;
  EXPECT_EQ(test::ReadLesson((dir / "SA.TVA").string()).size(), std::size_t(kLessonRecords));

  EXPECT_FALSE(make::WritePatternFile(dir / "missing" / "SA.TVA", &error));
  EXPECT_NE(error.find("missing/SA.TVA"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace vokra
