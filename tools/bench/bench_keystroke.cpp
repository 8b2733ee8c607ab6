// The dictionary engine on a 150,000-pair set:
//  - the keystroke cycle: FindTyped on each prefix of 2,000 words, then the
//    30 rows of the word list (Skip/ReadPair), against one SQLite
//    "SELECT ... WHERE key >= ? ORDER BY key LIMIT 30" on the same data, the
//    index covering the query, the database memory-mapped (CPU time of this
//    process, best of five rounds each; both count the rows read);
//  - the list search for "ter" over the whole set: in this process against
//    SQLite's LIKE '%ter%' over the same headwords, and as whole processes
//    (`vokra-cli search --count`) against `LC_ALL=C grep -c -F -i` over a
//    text export of the same headwords, one pair a line. Both count the
//    matching pairs.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/scan_patterns.h"
#include "storage/db_table.h"
#include "text/alphabet.h"
#include "text/language.h"

namespace fs = std::filesystem;
using namespace vokra;

namespace {

constexpr int kPairs = 150000;
constexpr int kTypedWords = 2000;
constexpr int kRows = 30;

std::string Word(std::mt19937& random) {
  static const char* syllables[] = {"ba", "ka", "ter", "son", "lin", "mo", "pre", "st", "ing",
                                    "ed", "or", "qu", "ze", "vy", "ch", "an", "el", "ri", "ou"};
  std::string w;
  const int count = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < count; ++i) w += syllables[random() % (sizeof syllables / sizeof *syllables)];
  if (random() % 6 == 0) w += " " + std::string(syllables[random() % 19]);
  return w;
}

struct Data {
  std::vector<std::string> foreign, czech;
};

Data MakeData() {
  std::mt19937 random(11);
  Data data;
  for (int i = 0; i < kPairs; ++i) {
    data.foreign.push_back(Word(random));
    data.czech.push_back(Word(random) + "\xE1");
  }
  return data;
}

bool BuildSet(const fs::path& folder, const Data& data) {
  DbContext context;
  context.init();
  DbTable table;
  const std::string main = (folder / "ENCZ.DBF").string();
  if (table.create(context, main,
                   "ANGL C 20,CSKY C 20,RSTA C 2,POZA C 1,RSTC C 2,POZC C 1,LOUP C 1,TYPE C 3,CLEN C 10,CIND C 1") != 0)
    return false;
  AppendRecord(table, {});
  SetLanguageNumber(2);
  DbField angl(table, "ANGL"), csky(table, "CSKY"), loup(table, "LOUP"), type(table, "TYPE");
  for (int i = 0; i < kPairs; ++i) {
    std::string a = data.foreign[i], c = data.czech[i];
    EncodeKey(a, true);
    EncodeKey(c, false);
    AppendRecord(table, [&] {
      angl.assign(a);
      csky.assign(c);
      loup.assign(" ");
      type.assign(i % 3 ? "n" : "v");
      return 0;
    });
  }
  DbIndex forward, reverse;
  if (forward.create(table, (folder / "ENCZ.CDX").string(), "ANGL=ANGL") != 0) return false;
  if (reverse.create(table, (folder / "CZEN.CDX").string(), "CSKY=CSKY") != 0) return false;
  table.close();
  DbTable part;
  if (part.create(context, (folder / "ENCZ2.DBF").string(), "PART C 222") != 0) return false;
  AppendRecord(part, {});
  part.close();
  return true;
}

// The pairs with their keys (angl, csky) and the plain headword (head) that
// the LIKE search reads; the index on the key covers the keystroke query.
bool BuildSqlite(const fs::path& file, const Data& data, sqlite3** db) {
  if (sqlite3_open(file.c_str(), db) != SQLITE_OK) return false;
  sqlite3_exec(*db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY;"
                    "CREATE TABLE pairs(angl TEXT, csky TEXT, type TEXT, head TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_exec(*db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(*db, "INSERT INTO pairs VALUES(?,?,?,?)", -1, &insert, nullptr);
  for (int i = 0; i < kPairs; ++i) {
    std::string a = data.foreign[i], c = data.czech[i];
    EncodeKey(a, true);
    EncodeKey(c, false);
    sqlite3_bind_text(insert, 1, a.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, c.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, i % 3 ? "n" : "v", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, data.foreign[i].c_str(), -1, SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  return sqlite3_exec(*db, "COMMIT; CREATE INDEX by_angl ON pairs(angl, csky, type); PRAGMA mmap_size=268435456;",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The headwords as text, one pair a line, for grep.
bool WriteTextExport(const fs::path& file, const Data& data) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& headword : data.foreign) out << headword << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("vokra-bench-lookup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const Data data = MakeData();
  if (!BuildSet(folder, data)) {
    std::fprintf(stderr, "cannot build the set\n");
    return 1;
  }
  sqlite3* db = nullptr;
  if (!BuildSqlite(folder / "pairs.sqlite", data, &db)) {
    std::fprintf(stderr, "cannot build the SQLite peer\n");
    return 1;
  }
  std::mt19937 random(5);
  std::vector<std::string> typed;
  for (int i = 0; i < kTypedWords; ++i) typed.push_back(data.foreign[random() % kPairs]);
  long cycles = 0;
  for (const std::string& w : typed) cycles += static_cast<long>(w.size());

  CDictEngine engine;
  if (!engine.OpenSet("EN", (folder / "ENCZ.DBF").string(), 0, 0)) return 1;
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT angl, csky, type FROM pairs WHERE angl >= ? ORDER BY angl LIMIT 30",
                     -1, &select, nullptr);

  const bench::Side ours{"", [&]() -> std::optional<long> {
                           long rows = 0;
                           WordPair pair;
                           for (const std::string& w : typed) {
                             for (size_t n = 1; n <= w.size(); ++n) {
                               engine.FindTyped(w.substr(0, n));
                               for (int row = 0; row < kRows; ++row) {
                                 if (row > 0 && engine.Skip(1) == 0) break;
                                 rows += engine.ReadPair(&pair);
                               }
                             }
                           }
                           bench::KeepAlive(pair);
                           return rows;
                         }};
  const bench::Side peer{"sqlite", [&]() -> std::optional<long> {
                           long rows = 0;
                           for (const std::string& w : typed) {
                             for (size_t n = 1; n <= w.size(); ++n) {
                               std::string key = w.substr(0, n);
                               EncodeKey(key, true);
                               sqlite3_bind_text(select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                               while (sqlite3_step(select) == SQLITE_ROW) {
                                 ++rows;
                                 bench::KeepAlive(sqlite3_column_text(select, 0));
                                 bench::KeepAlive(sqlite3_column_text(select, 1));
                               }
                               sqlite3_reset(select);
                             }
                           }
                           return rows;
                         }};
  if (auto best = bench::Compare("keystroke cycle (" + std::to_string(cycles) + " cycles)", bench::Clock::kOwnCpu,
                                 ours, peer, "rows read"))
    std::printf("keystroke cycle: %.2f us per cycle\n", best->ours * 1e6 / static_cast<double>(cycles));

  // The list search for "ter".
  const std::string text = "ter";
  const ScanPatterns patterns = ListSearchPatterns(text, true);
  const bench::Side scan{"", [&]() -> std::optional<long> {
                           long matches = 0;
                           engine.ScanBegin();
                           for (bool first = true; engine.ScanForText(first, patterns, {}) == 1; first = false) ++matches;
                           engine.ScanEnd();
                           return matches;
                         }};
  sqlite3_stmt* like = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM pairs WHERE head LIKE ?", -1, &like, nullptr);
  const std::string pattern = "%" + text + "%";
  const bench::Side likePeer{"sqlite LIKE", [&]() -> std::optional<long> {
                               sqlite3_bind_text(like, 1, pattern.c_str(), -1, SQLITE_STATIC);
                               std::optional<long> count;
                               if (sqlite3_step(like) == SQLITE_ROW) count = sqlite3_column_int64(like, 0);
                               sqlite3_reset(like);
                               return count;
                             }};
  bench::Compare("list search of " + std::to_string(kPairs) + " pairs, in process", bench::Clock::kOwnCpu, scan,
                 likePeer, "matching pairs");

  const fs::path exportFile = folder / "pairs.txt";
  const std::string cli = fs::path(bench::SelfPath()).parent_path().parent_path() / "cli" / "vokra-cli";
  if (!WriteTextExport(exportFile, data)) {
    bench::ReportFailure("list search, whole processes", "cannot write the text export");
  } else {
    // Both exit 1 when nothing matched.
    const bench::Side cliSearch{"", bench::ProcessCount({cli, "search", (folder / "ENCZ.DBF").string(), "--count", text},
                                                        "count\t", {"XDG_CONFIG_HOME=" + folder.string()}, 1)};
    const bench::Side grep{"LC_ALL=C grep -c -F -i",
                           bench::ProcessCount({"grep", "-c", "-F", "-i", text, exportFile.string()}, "", {"LC_ALL=C"}, 1)};
    bench::Compare("list search of " + std::to_string(kPairs) + " pairs, whole processes", bench::Clock::kChildrenCpu,
                   cliSearch, grep, "matching pairs");
  }

  sqlite3_finalize(like);
  sqlite3_finalize(select);
  sqlite3_close(db);
  engine.CloseSet();
  fs::remove_all(folder);
  return bench::ExitStatus();
}
