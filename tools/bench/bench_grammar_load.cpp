// Loading the grammar word list of a set, in the same run as a peer:
//   - the flat grammar file of 300,000 lines (key\offset), in key order as the
//     dictionary maker writes it, and shuffled (the list must sort it),
//     against `wc -l` of the same file: both whole processes started without
//     a shell (ours is this program run again as "--load FILE"), both
//     counting the lines; wc only counts them, so it is the floor;
//   - the grammar table of 150,000 records with its index, opened and a
//     thousand words looked up, against SQLite opening a database of the
//     same words (WITHOUT ROWID, memory-mapped) and looking the same words
//     up; both in this process, both counting their hits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "bench.h"
#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/text_pointer.h"
#include "storage/db_table.h"

namespace fs = std::filesystem;
using namespace vokra;

namespace {

// Words in byte order: "a0000000" .. with a letter prefix so keys vary.
std::vector<std::string> MakeWords(std::size_t count) {
  std::vector<std::string> words;
  words.reserve(count);
  char buffer[32];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(buffer, sizeof buffer, "%c%c%07zu", 'a' + static_cast<int>(i * 26 / count),
                  'a' + static_cast<int>(i % 26), i);
    words.emplace_back(buffer);
  }
  std::sort(words.begin(), words.end());
  return words;
}

void WriteGrammarText(const fs::path& path, const std::vector<std::string>& words) {
  std::ofstream out(path, std::ios::binary);
  std::size_t offset = 1;
  for (const auto& w : words) {
    out << w << '\\' << offset << "\r\n";
    offset += 17;
  }
}

bool MakeGrammarTable(const fs::path& table, const fs::path& index, const std::vector<std::string>& words) {
  DbContext context;
  DbTable t;
  if (t.create(context, table.string(), "ORIG C 40,GRAM C 5,SOUND C 10") != 0) return false;
  t.optimize(true);
  DbField orig(t, "ORIG"), gram(t, "GRAM");
  std::int64_t offset = 1;
  for (const auto& w : words) {
    std::string column;
    EncodePointer({offset, 12}, &column);
    offset += 12;
    if (t.appendStart() != 0 || t.blank() != 0) return false;
    orig.assign(w);
    gram.assign(column);
    if (t.append() != 0) return false;
  }
  t.flush();
  DbIndex i;
  if (i.create(t, index.string(), "ORIG=ORIG") != 0) return false;
  i.close();
  t.close();
  return true;
}

// The same words in SQLite, keyed by the word in a table without row ids.
bool MakeSqliteGrammar(const fs::path& file, const std::vector<std::string>& words) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY;"
                             "CREATE TABLE gram(orig TEXT PRIMARY KEY, gram INTEGER) WITHOUT ROWID; BEGIN",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO gram VALUES(?, ?)", -1, &insert, nullptr) == SQLITE_OK;
  std::int64_t offset = 1;
  for (std::size_t i = 0; ok && i < words.size(); ++i, offset += 12) {
    sqlite3_bind_text(insert, 1, words[i].data(), static_cast<int>(words[i].size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert, 2, offset);
    ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
  }
  sqlite3_finalize(insert);
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The peer of the table look-ups: open, then one prepared look-up a word.
std::optional<long> SqliteLookups(const fs::path& file, const std::vector<std::string>& words) {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT gram FROM gram WHERE orig = ?", -1, &select, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return std::nullopt;
  }
  long hits = 0;
  for (std::size_t i = 0; i < words.size(); i += 150) {
    sqlite3_bind_text(select, 1, words[i].data(), static_cast<int>(words[i].size()), SQLITE_STATIC);
    hits += sqlite3_step(select) == SQLITE_ROW;
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return hits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--load") {  // our side as a whole process
    CCorGrm grammar;
    if (!grammar.LoadGrammarText(argv[2])) return 1;
    std::printf("%zu\n", grammar.Count());
    return 0;
  }
  const fs::path dir = fs::temp_directory_path() / ("vokra-bench-grammar-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  const auto textWords = MakeWords(300000);
  const fs::path sorted = dir / "GRAMEN.EN";
  WriteGrammarText(sorted, textWords);
  std::vector<std::string> shuffledWords = textWords;
  std::shuffle(shuffledWords.begin(), shuffledWords.end(), std::mt19937(7));
  const fs::path shuffled = dir / "GRAMSH.EN";
  WriteGrammarText(shuffled, shuffledWords);
  std::printf("grammar text file: %zu lines, %.1f MB\n", textWords.size(),
              static_cast<double>(fs::file_size(sorted)) / 1e6);

  const std::string self = bench::SelfPath();
  for (const auto& [label, file] : {std::pair{"load 300,000-line grammar text (in key order)", sorted},
                                    std::pair{"load 300,000-line grammar text (shuffled, sorted at load)", shuffled}})
    bench::Compare(label, bench::Clock::kChildrenCpu, {"", bench::ProcessCount({self, "--load", file.string()})},
                   {"wc -l", bench::ProcessCount({"wc", "-l", file.string()})}, "lines");

  const auto tableWords = MakeWords(150000);
  const fs::path table = dir / "GRAMEN.DBF", index = dir / "GRAMEN.CDX", sqlite = dir / "gram.sqlite";
  if (!MakeGrammarTable(table, index, tableWords) || !MakeSqliteGrammar(sqlite, tableWords)) {
    std::fprintf(stderr, "could not build the grammar table\n");
    ++bench::Failures();
  } else {
    std::printf("grammar table: %zu records, %.1f MB + index %.1f MB\n", tableWords.size(),
                static_cast<double>(fs::file_size(table)) / 1e6,
                static_cast<double>(fs::file_size(index)) / 1e6);
    const bench::Side ours{"", [&]() -> std::optional<long> {
                             DbContext context;
                             CCorGrm grammar;
                             if (!grammar.OpenGrammar(context, table.string(), index.string())) return std::nullopt;
                             std::string value, label;
                             long hits = 0;
                             for (std::size_t i = 0; i < tableWords.size(); i += 150)
                               hits += grammar.LookupGrammar(tableWords[i], &value, &label) == kGrammarTableHit;
                             return hits;
                           }};
    bench::Compare("open 150,000-record grammar table + 1,000 look-ups", bench::Clock::kOwnCpu, ours,
                   {"sqlite", [&] { return SqliteLookups(sqlite, tableWords); }}, "hits");
  }
  fs::remove_all(dir);
  return bench::ExitStatus();
}
