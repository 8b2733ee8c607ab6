// Pairs added through the add-to-trainer command fill a lesson row by row;
// the pair after the 1200th opens the next lesson, made from the full one.
// Lessons are read back with our engine and with python3-dbf.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "text/font_recode.h"
#include "trainer/lesson_shape.h"
#include "trainer/trainer_messages.h"
#include "trainer_test_support.h"

namespace vokra {
namespace {

using test::LessonRow;

class LessonRollover : public test::TrainerTest {};

std::string Pair(const char* side, int n) { return side + std::to_string(n); }

TEST_F(LessonRollover, FirstLessonFromThePatternThenTheNextWhenFull) {
  // Lesson 1 is made from the pattern, titled 01, the pair in record 32.
  TrainerResult first = Add("f1", "h1");
  ASSERT_EQ(first.outcome, TrainerOutcome::kStored);
  EXPECT_EQ(first.lesson, Lesson(1));
  EXPECT_EQ(first.row, kFirstPairRecord);
  // The trainer's own rows 2 to 31 and its data beside a pair.
  for (long r = 2; r < kFirstPairRecord; ++r)
    test::WriteRow(Lesson(1), r, {"t" + std::to_string(r), "u", "z", "zc"});
  test::WriteRow(Lesson(1), kFirstPairRecord, {"h1", "f1", "learnt", "3"});
  const std::vector<LessonRow> trainerRows = test::ReadLesson(Lesson(1));

  for (int n = 2; n <= kPairRows + 1; ++n) {
    TrainerResult result = Add(Pair("f", n), Pair("h", n));
    ASSERT_EQ(result.outcome, TrainerOutcome::kStored) << n;
    ASSERT_EQ(result.lesson, Lesson(n <= kPairRows ? 1 : 2)) << n;
  }
  EXPECT_TRUE(Messages().empty());

  const std::vector<LessonRow> full = test::ReadLesson(Lesson(1));
  ASSERT_EQ(full.size(), std::size_t(kLessonRecords));
  EXPECT_EQ(full[0].home, "Lekce 01");
  for (long r = 2; r < kFirstPairRecord; ++r) EXPECT_EQ(full[r - 1], trainerRows[r - 1]) << r;
  EXPECT_EQ(full[kFirstPairRecord - 1], (LessonRow{"h1", "f1", "learnt", "3"}));
  for (int n = 2; n <= kPairRows; ++n) {
    ASSERT_EQ(full[kFirstPairRecord + n - 2], (LessonRow{Pair("h", n), Pair("f", n), "", ""})) << n;
  }

  // Lesson 2 is the full lesson emptied: title 02, the 1201st pair in
  // record 32, nothing of the trainer's data left.
  const std::vector<LessonRow> next = test::ReadLesson(Lesson(2));
  ASSERT_EQ(next.size(), std::size_t(kLessonRecords));
  EXPECT_EQ(next[0], (LessonRow{"Lekce 02", "", "", ""}));
  EXPECT_EQ(next[kFirstPairRecord - 1], (LessonRow{"h1201", "f1201", "", ""}));
  for (long r = 2; r <= kLessonRecords; ++r) {
    if (r == kFirstPairRecord) continue;
    ASSERT_EQ(next[r - 1], LessonRow{}) << r;
  }
  EXPECT_FALSE(std::filesystem::exists(Lesson(3)));

  // An outside reader sees the same tables.
  for (int lesson : {1, 2}) {
    std::vector<LessonRow> seen;
    std::string why;
    if (!test::ReadLessonWithPython(Lesson(lesson), &seen, &why)) GTEST_SKIP() << why;
    EXPECT_EQ(seen, test::ReadLesson(Lesson(lesson))) << lesson;
  }
  EXPECT_EQ(test::ColumnsSeenByPython(Lesson(2)),
            (std::vector<std::string>{"DOMACI C 60", "CIZI C 60", "ZAZNAM C 20", "ZAZNAMC C 20"}));
}

TEST_F(LessonRollover, CurrentLessonEndsBeforeTheFirstMissingNumber) {
  ASSERT_EQ(Add("f1", "h1").lesson, Lesson(1));
  std::filesystem::copy_file(Lesson(1), Lesson(2));
  std::filesystem::copy_file(Lesson(1), Lesson(4));  // after a gap: not the current lesson
  // The trainer emptied the words of row 32 (keeping its own data) and
  // filled row 33: the first free row is 32, then 34.
  test::WriteRow(Lesson(2), kFirstPairRecord, {"", "", "z", ""});
  test::WriteRow(Lesson(2), kFirstPairRecord + 1, {"h", "f", "", ""});
  const std::vector<LessonRow> fourth = test::ReadLesson(Lesson(4));

  TrainerResult result = Add("f2", "h2");
  EXPECT_EQ(result.lesson, Lesson(2));
  EXPECT_EQ(result.row, kFirstPairRecord);
  EXPECT_EQ(Add("f3", "h3").row, kFirstPairRecord + 2);
  const std::vector<LessonRow> second = test::ReadLesson(Lesson(2));
  EXPECT_EQ(second[kFirstPairRecord - 1], (LessonRow{"h2", "f2", "z", ""}));
  EXPECT_EQ(second[kFirstPairRecord + 1], (LessonRow{"h3", "f3", "", ""}));
  EXPECT_EQ(test::ReadLesson(Lesson(4)), fourth);
}

TEST_F(LessonRollover, TitleInTheTrainersCharacterSet) {
  Catalog().Set(kLessonTitleMessage, "Lekce \xE8\xED\xF8");  // "čír" in code page 1250
  ASSERT_EQ(Add("dog", "pes").outcome, TrainerOutcome::kStored);
  const std::string title = test::ReadLesson(Lesson(1))[0].home;
  EXPECT_EQ(title, FontRecode(false, 1, 2, "Lekce \xE8\xED\xF8") + " 01");
  EXPECT_NE(title, "Lekce \xE8\xED\xF8 01");
}

TEST_F(LessonRollover, SettingsAndConfirmation) {
  dialogs_.confirmEachPair = true;
  dialogs_.keepPronunciation = false;
  TrainerRequest request;
  request.languageNumber = 2;
  request.selection = {"dog", "pes", "n", "[d\xA2g]"};
  ASSERT_EQ(AddToTrainer(request, dialogs_, context_).outcome, TrainerOutcome::kStored);
  EXPECT_EQ(Messages(), std::vector<int>{kPairAddedMessage});
  EXPECT_EQ(test::ReadLesson(Lesson(1))[kFirstPairRecord - 1].foreign, "dog");
  EXPECT_TRUE(dialogs_.offered.showKeepPronunciation);
  EXPECT_EQ(GetSettingText(Setting::Teacher), Folder());
  EXPECT_EQ(GetSetting(Setting::TeacherCheck), 0);
  EXPECT_EQ(GetSetting(Setting::TeaCheck), 1);

  // The next time the dialog offers what was stored; the folder is trimmed.
  dialogs_.folder = "  " + Folder() + "  ";
  dialogs_.keepPronunciation = true;
  ASSERT_EQ(AddToTrainer(request, dialogs_, context_).outcome, TrainerOutcome::kStored);
  EXPECT_EQ(dialogs_.offered.folder, Folder());
  EXPECT_FALSE(dialogs_.offered.keepPronunciation);
  EXPECT_EQ(GetSettingText(Setting::Teacher), Folder());
  EXPECT_EQ(test::ReadLesson(Lesson(1))[kFirstPairRecord].foreign, "dog [d0g]");
}

TEST_F(LessonRollover, NothingAskedForOtherLanguagesOrEmptyWords) {
  TrainerRequest request;
  request.selection = {"dog", "pes", "", ""};
  for (int language : {0, 1, 9, 14}) {
    request.languageNumber = language;
    EXPECT_EQ(AddToTrainer(request, dialogs_, context_).outcome, TrainerOutcome::kNoLessons);
  }
  request.languageNumber = 3;
  request.selection = {"  ", "", "e", ""};
  EXPECT_EQ(AddToTrainer(request, dialogs_, context_).outcome, TrainerOutcome::kNothingToAdd);
  EXPECT_EQ(dialogs_.addAsked, 0);
  EXPECT_FALSE(std::filesystem::exists(Lesson(1)));
}

TEST_F(LessonRollover, DialogOffersTheDictionaryFolderFirst) {
  dialogs_.confirm = false;
  TrainerRequest request{3, {"Hund", "pes", "r", ""}, "/data/dict/DECZ.DBF"};
  EXPECT_EQ(AddToTrainer(request, dialogs_, context_).outcome, TrainerOutcome::kCancelled);
  EXPECT_EQ(dialogs_.offered.folder, "/data/dict/");
  EXPECT_FALSE(dialogs_.offered.showKeepPronunciation);
  EXPECT_EQ(GetSettingText(Setting::Teacher), "");
}

}  // namespace
}  // namespace vokra
