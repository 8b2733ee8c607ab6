#include "trainer_patterns.h"

#include <unistd.h>

#include "storage/db_table.h"
#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"

namespace vokra::make {

namespace {

bool WriteBlankLesson(const std::string& path) {
  DbContext context;
  DbTable table;
  if (table.create(context, path, kPatternColumns) != 0) return false;
  int rc = 0;
  for (long r = 1; r <= kLessonRecords && rc == 0; ++r) rc = AppendRecord(table, nullptr);
  table.close();
  return rc == 0;
}

}  // namespace

bool WritePatternFile(const std::filesystem::path& path, std::string* error) {
  const std::filesystem::path temp =
      path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + ".new");
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  bool written = WriteBlankLesson(temp.string());
  if (written) {
    std::filesystem::rename(temp, path, ec);
    written = !ec;
  }
  if (!written) {
    std::filesystem::remove(temp, ec);
    *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool WriteTrainerPatterns(const std::filesystem::path& folder, bool force, std::string* error) {
  for (const char letter : TrainerLetters()) {
    const auto path = folder / PatternFileName(letter);
    std::error_code ec;
    if (!force && std::filesystem::exists(path, ec)) continue;
    if (!WritePatternFile(path, error)) return false;
  }
  return true;
}

}  // namespace vokra::make
