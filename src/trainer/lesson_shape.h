#pragma once
// The shape of a lesson file: a DBF table of exactly 1231 records with the
// character columns
//   DOMACI   Czech word; in record 1 the lesson title
//   CIZI     foreign word
//   ZAZNAM   the trainer's own data
//   ZAZNAMC  the trainer's own data (optional)
// Record 1 is the title, records 2 to 31 belong to the trainer, records 32 to
// 1231 hold the 1200 word pairs. A pair row is free when DOMACI and CIZI are
// both blank.
#include <string>
#include <string_view>

namespace vokra {

class DbTable;

constexpr long kLessonRecords = 1231;
constexpr long kTitleRecord = 1;
constexpr long kFirstPairRecord = 32;
constexpr long kPairRows = kLessonRecords - kFirstPairRecord + 1;

constexpr const char* kHomeWordColumn = "DOMACI";
constexpr const char* kForeignWordColumn = "CIZI";
constexpr const char* kTrainerColumn = "ZAZNAM";
constexpr const char* kTrainerExtraColumn = "ZAZNAMC";

// The columns of the pattern files this program writes (the trainer itself
// reads any widths).
constexpr const char* kPatternColumns = "DOMACI C 60,CIZI C 60,ZAZNAM C 20,ZAZNAMC C 20";

// True when the open table has DOMACI, CIZI and ZAZNAM and exactly 1231
// records; only such a table is ever changed.
bool HasLessonShape(const DbTable& table);

// A column text counts as empty when nothing but blanks is left.
bool IsBlankText(std::string_view text);

}  // namespace vokra
