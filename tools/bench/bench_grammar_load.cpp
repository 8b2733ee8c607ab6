// Loading the grammar word list of a set, against reading the same file with
// `wc -l` in the same run:
//   - the flat grammar file of 300,000 lines (key\offset), in key order as the
//     dictionary maker writes it, and shuffled (the list must sort it);
//   - the grammar table of 150,000 records with its index (opened, then a
//     thousand words looked up).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench.h"
#include "dictionary/grammar_list.h"
#include "dictionary/pointer.h"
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

// The peer: count the lines of the file with wc -l in a child process.
void WcLines(const fs::path& path) {
  const std::string command = "wc -l < '" + path.string() + "' > /dev/null";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "wc failed\n");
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

}  // namespace

int main() {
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

  std::size_t loaded = 0;
  bench::CompareBest(
      "load 300,000-line grammar text (in key order)",
      [&] {
        CCorGrm grammar;
        grammar.LoadGrammarText(sorted.string());
        loaded = grammar.Count();
      },
      "wc -l", [&] { WcLines(sorted); });
  bench::CompareBest(
      "load 300,000-line grammar text (shuffled, sorted at load)",
      [&] {
        CCorGrm grammar;
        grammar.LoadGrammarText(shuffled.string());
        loaded = grammar.Count();
      },
      "wc -l", [&] { WcLines(shuffled); }, 3);
  std::printf("records loaded: %zu\n", loaded);

  const auto tableWords = MakeWords(150000);
  const fs::path table = dir / "GRAMEN.DBF", index = dir / "GRAMEN.CDX";
  if (!MakeGrammarTable(table, index, tableWords)) {
    std::fprintf(stderr, "could not build the grammar table\n");
  } else {
    std::printf("grammar table: %zu records, %.1f MB + index %.1f MB\n", tableWords.size(),
                static_cast<double>(fs::file_size(table)) / 1e6,
                static_cast<double>(fs::file_size(index)) / 1e6);
    int hits = 0;
    bench::CompareBest(
        "open 150,000-record grammar table + 1,000 look-ups",
        [&] {
          DbContext context;
          CCorGrm grammar;
          grammar.OpenGrammar(context, table.string(), index.string());
          std::string value, label;
          hits = 0;
          for (std::size_t i = 0; i < tableWords.size(); i += 150)
            hits += grammar.LookupGrammar(tableWords[i], &value, &label) == kGrammarTableHit;
        },
        "wc -l", [&] { WcLines(table); });
    std::printf("table hits: %d of 1000\n", hits);
  }
  fs::remove_all(dir);
  return 0;
}
