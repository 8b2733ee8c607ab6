#include "trainer/add_to_trainer.h"

#include "platform/message_sink.h"
#include "platform/settings/settings_keys.h"
#include "text/language.h"
#include "text/text_helpers.h"
#include "trainer/lesson_names.h"
#include "trainer/lesson_writer.h"
#include "trainer/trainer_folder.h"
#include "trainer/trainer_messages.h"

namespace vokra {

namespace {

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

TrainerChoice StoredChoice(const TrainerRequest& request) {
  TrainerChoice choice;
  choice.folder = Trim(GetSettingText(Setting::Teacher));
  if (choice.folder.empty()) choice.folder = DefaultTrainerFolder(request.dictionaryPath);
  choice.showKeepPronunciation = request.languageNumber == kLanguageEnglish;
  choice.keepPronunciation = GetSetting(Setting::TeacherCheck) != 0;
  choice.confirmEachPair = GetSetting(Setting::TeaCheck) != 0;
  return choice;
}

// The profile file is rewritten (and synced) on every write: values that
// did not change are not written again.
void StoreNumber(Setting id, int value) {
  if (GetSetting(id) != value) PutSetting(id, value);
}

void StoreFolder(const std::string& folder) {
  if (GetSettingText(Setting::Teacher) != folder) PutSettingText(Setting::Teacher, folder);
}

void StoreChoice(const TrainerChoice& choice) {
  StoreNumber(Setting::TeaCheck, choice.confirmEachPair ? 1 : 0);
  if (choice.showKeepPronunciation) StoreNumber(Setting::TeacherCheck, choice.keepPronunciation ? 1 : 0);
  StoreFolder(choice.folder);
}

TrainerResult Failed(int message) {
  Messages().ShowMessage(message);
  return {TrainerOutcome::kFailed, {}, 0};
}

bool Usable(LessonStatus status) {
  return status == LessonStatus::kDone || status == LessonStatus::kExists;
}

// Stores the pair in lesson `lesson` or, while that is full, in the next
// one, created from the full one.
TrainerResult StoreFrom(LessonWriter& writer, const std::string& folder, int lesson, char letter,
                        const TrainerPair& pair) {
  for (;;) {
    TrainerResult result{TrainerOutcome::kStored, LessonPath(folder, lesson, letter), 0};
    const LessonStatus status = writer.AddPair(result.lesson, pair.foreign, pair.czech, &result.row);
    if (status == LessonStatus::kDone) return result;
    if (status != LessonStatus::kFull) return Failed(kLessonUnusableMessage);
    if (lesson == kLastLesson) return Failed(kLessonsFullMessage);
    const std::string next = LessonPath(folder, lesson + 1, letter);
    if (!Usable(writer.CreateLesson(result.lesson, next, lesson + 1)))
      return Failed(kLessonUnusableMessage);
    ++lesson;
  }
}

}  // namespace

TrainerResult AddToTrainer(const TrainerRequest& request, TrainerDialogs& dialogs,
                           DbContext& context) {
  const char letter = TrainerLetter(request.languageNumber);
  if (letter == '\0') return {TrainerOutcome::kNoLessons, {}, 0};
  TrainerPair pair = PrepareTrainerPair(request.selection, request.languageNumber);
  if (pair.empty()) return {TrainerOutcome::kNothingToAdd, {}, 0};

  TrainerChoice choice = StoredChoice(request);
  if (!dialogs.AskToAdd(choice)) return {TrainerOutcome::kCancelled, {}, 0};
  choice.folder = Trim(choice.folder);
  StoreChoice(choice);
  if (request.languageNumber == kLanguageEnglish && !choice.keepPronunciation)
    pair.foreign = WithoutPronunciation(pair.foreign);

  LessonWriter writer(context);
  std::string folder = choice.folder;
  for (;;) {
    const std::string lessons = LessonFolder(folder);
    const std::string pattern = ExistingFile(folder, PatternFileName(letter));
    int current = lessons.empty() ? 0 : CurrentLesson(lessons, letter);
    if (current == 0 && !lessons.empty() && !pattern.empty()) {
      if (!Usable(writer.CreateLesson(pattern, LessonPath(lessons, 1, letter), 1)))
        return Failed(kLessonUnusableMessage);
      current = 1;
    }
    if (current > 0) {
      TrainerResult result = StoreFrom(writer, lessons, current, letter, pair);
      if (result.outcome == TrainerOutcome::kStored && choice.confirmEachPair)
        Messages().ShowMessage(kPairAddedMessage);
      return result;
    }
    if (!dialogs.AskForFolder(folder)) return {TrainerOutcome::kCancelled, {}, 0};
    folder = Trim(folder);
    StoreFolder(folder);
  }
}

}  // namespace vokra
