#pragma once
// Message strings of the trainer export.

namespace vokra {

constexpr int kLessonTitleMessage = 61258;     // the lesson title word ("Lekce")
constexpr int kLessonUnusableMessage = 61259;  // a lesson file cannot be opened or written
constexpr int kPairAddedMessage = 61260;       // the pair was added to the lesson
constexpr int kLessonsFullMessage = 61261;     // lessons 01 to 99 are all full
constexpr int kExportFailedMessage = 61262;    // an export file cannot be written

}  // namespace vokra
