#pragma once
// Creating lesson files and putting word pairs into them. Texts are already
// in the trainer's character set. Nothing here shows a message: results say
// what happened and the caller reports.
//
// Several processes may add pairs to the same lesson at once (the trainer
// folder may be shared): a row is claimed under its record lock and checked
// again once locked, and a new lesson is prepared under a temporary name and
// only then given its own name, never over an existing file.
#include <string>

namespace vokra {

struct DbContext;
class DbTable;

enum class LessonStatus {
  kDone,         // the lesson was created, or the pair stored
  kFull,         // the lesson has no free row
  kExists,       // another process created the lesson first (it is usable)
  kCannotOpen,   // the file is missing, damaged or cannot be read
  kWrongShape,   // not a lesson (columns or record count); left unchanged
  kCannotWrite,  // the file or its folder cannot be written (read-only, disk full)
};

// The text of record 1: message string 61258 in the trainer's character set,
// a blank and the lesson number as two digits.
std::string LessonTitle(int number);

class LessonWriter {
 public:
  // Tables are opened through this context, writable for the time of each
  // operation whatever its read-only setting says.
  explicit LessonWriter(DbContext& context) : context_(context) {}

  // Copies the pattern to the lesson path, empties DOMACI, CIZI, ZAZNAM and
  // ZAZNAMC in every record and writes the title into record 1. An existing
  // lesson file is never overwritten (kExists).
  LessonStatus CreateLesson(const std::string& pattern, const std::string& lesson, int number);

  // Stores the pair in the first free row from record 32 on (*row receives
  // its number); kFull when every row is taken.
  LessonStatus AddPair(const std::string& lesson, const std::string& foreign,
                       const std::string& czech, long* row = nullptr);

 private:
  // Opens a lesson writable; kDone, kCannotOpen or kWrongShape (closed).
  LessonStatus Open(DbTable& table, const std::string& path);
  LessonStatus PrepareLesson(const std::string& path, int number);

  DbContext& context_;
};

}  // namespace vokra
