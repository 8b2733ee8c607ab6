#include "trainer/lesson_shape.h"

#include "storage/db_table.h"

namespace vokra {

bool HasLessonShape(const DbTable& table) {
  if (!table.isOpen() || table.recCount() != kLessonRecords) return false;
  for (const char* column : {kHomeWordColumn, kForeignWordColumn, kTrainerColumn})
    if (table.fieldNumber(column) <= 0) return false;
  return true;
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace vokra
