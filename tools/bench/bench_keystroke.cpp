// The dictionary engine on a 150,000-pair set:
//  - the keystroke cycle: FindTyped on each prefix of 2,000 words, then the
//    30 rows of the word list (Skip/ReadPair), against one SQLite
//    "SELECT ... WHERE key >= ? ORDER BY key LIMIT 30" on the same data
//    (CPU time of this process, best of five rounds each);
//  - the list-search scan over the whole set against grep -c -F of the same
//    pattern over the .DBF file.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "dictionary/dict_engine.h"
#include "dictionary/scan_patterns.h"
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

bool BuildSqlite(const fs::path& file, const Data& data, sqlite3** db) {
  if (sqlite3_open(file.c_str(), db) != SQLITE_OK) return false;
  sqlite3_exec(*db, "CREATE TABLE pairs(angl TEXT, csky TEXT, type TEXT);", nullptr, nullptr, nullptr);
  sqlite3_exec(*db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(*db, "INSERT INTO pairs VALUES(?,?,?)", -1, &insert, nullptr);
  for (int i = 0; i < kPairs; ++i) {
    std::string a = data.foreign[i], c = data.czech[i];
    EncodeKey(a, true);
    EncodeKey(c, false);
    sqlite3_bind_text(insert, 1, a.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, c.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, i % 3 ? "n" : "v", -1, SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(*db, "COMMIT; CREATE INDEX by_angl ON pairs(angl);", nullptr, nullptr, nullptr);
  return true;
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

  long found = 0, peerRows = 0;
  auto ours = [&] {
    found = 0;
    WordPair pair;
    for (const std::string& w : typed) {
      for (size_t n = 1; n <= w.size(); ++n) {
        found += engine.FindTyped(w.substr(0, n));
        for (int row = 0; row < kRows; ++row) {
          if (row > 0 && engine.Skip(1) == 0) break;
          engine.ReadPair(&pair);
        }
      }
    }
    bench::KeepAlive(pair);
  };
  auto peer = [&] {
    for (const std::string& w : typed) {
      for (size_t n = 1; n <= w.size(); ++n) {
        std::string key = w.substr(0, n);
        EncodeKey(key, true);
        sqlite3_bind_text(select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(select) == SQLITE_ROW) {
          ++peerRows;
          bench::KeepAlive(sqlite3_column_text(select, 0));
          bench::KeepAlive(sqlite3_column_text(select, 1));
        }
        sqlite3_reset(select);
      }
    }
  };
  // Both sides run in this process: CPU time, so that other processes on a
  // shared machine do not decide the ratio.
  double seconds = 0;
  const double ratio = bench::CompareBestCpu("keystroke cycle (" + std::to_string(cycles) + " cycles)",
                                             ours, "sqlite", peer, 5, &seconds);
  std::printf("keystroke cycle: %.2f us per cycle, %.1fx faster than sqlite (%ld of %ld prefixes found)\n",
              seconds * 1e6 / static_cast<double>(cycles), 1.0 / ratio, found, cycles);

  // The list search for "ter" against grep over the table file.
  const ScanPatterns patterns = ListSearchPatterns("ter", true);
  long matches = 0;
  auto scan = [&] {
    engine.ScanBegin();
    for (bool first = true; engine.ScanForText(first, patterns, {}) == 1; first = false) ++matches;
    engine.ScanEnd();
  };
  const std::string grep = "grep -c -F '" + patterns.third + "' " + (folder / "ENCZ.DBF").string() +
                           " > /dev/null";
  auto grepRun = [&] {
    if (std::system(grep.c_str()) < 0) std::perror("grep");
  };
  bench::CompareBest("scan of " + std::to_string(kPairs) + " pairs", scan, "grep -c -F", grepRun, 5);

  sqlite3_finalize(select);
  sqlite3_close(db);
  engine.CloseSet();
  fs::remove_all(folder);
  return found > 0 && peerRows > 0 && matches > 0 ? 0 : 1;
}
