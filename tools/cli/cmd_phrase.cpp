// vokra-cli phrase: the phrase search for a query, printed block by block
// (or result by result for the phrase-table route).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/corpus/corpus_file_cache.h"
#include "dictionary/phrase/phrase_search.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "presentation/hit_collection.h"
#include "presentation/hit_sink.h"
#include "storage/db_table.h"
#include "table_text.h"
#include "text/language.h"

namespace vokra::cli {
namespace {

constexpr const char* kUsage =
    "phrase SET.DBF [--direction 0|1] [--display N] [--data DIR] [--results] [--markup] [--raw] QUERY";

struct PhraseArguments {
  std::filesystem::path set;
  std::filesystem::path folder;
  int direction = 0;
  int display = -1;
  bool raw = false;
  bool results = false;
  bool markup = false;
  std::string query;
};

// Control bytes (style codes, line breaks) are always escaped so that a
// block stays on its line; the rest follows the --raw rule.
std::string Show(const std::string& bytes, bool raw) {
  if (raw) return ShowTableText(bytes, CodePage::Cp1250, true);
  std::string out, run;
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x20) {
      run += c;
      continue;
    }
    out += ShowTableText(run, CodePage::Cp1250, false);
    run.clear();
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", u);
    out += escape;
  }
  return out + ShowTableText(run, CodePage::Cp1250, false);
}

bool ParseNumber(const std::string& text, int low, int high, int* out) {
  const auto value = vokra::cli::ParseNumber(text, low, high);
  if (value) *out = static_cast<int>(*value);
  return value.has_value();
}

int Parse(const std::vector<std::string>& args, PhraseArguments* a) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--direction" && hasValue) {
      if (!ParseNumber(args[++i], 0, 1, &a->direction)) return Fail("--direction takes 0 or 1");
    } else if (arg == "--display" && hasValue) {
      if (!ParseNumber(args[++i], 0, 1000000, &a->display)) return Fail("--display takes a number");
    } else if (arg == "--data" && hasValue) {
      a->folder = args[++i];
    } else if (arg == "--raw") {
      a->raw = true;
    } else if (arg == "--results") {
      a->results = true;
    } else if (arg == "--markup") {
      a->markup = true;
    } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
      return Fail("unknown option " + arg);
    } else {
      rest.push_back(arg);
    }
  }
  if (rest.size() != 2 || rest[1].find_first_not_of(' ') == std::string::npos)
    return Fail(std::string("usage: ") + kUsage);
  a->set = rest[0];
  if (a->folder.empty()) a->folder = a->set.has_parent_path() ? a->set.parent_path() : ".";
  if (!ParseTableText(rest[1], CodePage::Cp1250, &a->query)) return Fail("broken escape in QUERY");
  return kExitOk;
}

int LanguageOf(const std::filesystem::path& set) {
  std::string code = set.filename().string().substr(0, 2);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return LanguageNumberOfCode(code);
}

void PrintResults(const std::vector<PhraseResult>& results, int direction, bool raw) {
  for (const PhraseResult& r : results) {
    const std::string& typed = direction == 1 ? r.home : r.foreign;
    const std::string& other = direction == 1 ? r.foreign : r.home;
    std::printf("%d\t%ld\t%d\t%d\t%s\t%s\n", r.score, r.sentence, r.synonymFlags, r.colour,
                Show(typed, raw).c_str(), Show(other, raw).c_str());
  }
}

void PrintBlocks(HitCollection& collection, bool raw, bool markup) {
  for (int b = 0; b < collection.GetSize(); ++b) {
    HitBlock& block = *collection.Block(b);
    const HitItem& first = *block.Item(0);
    const int m = first.NextUsedMark();
    std::string line = std::to_string(first.group) + "\t";
    line += m < kMarksPerItem ? std::to_string(first.marks[m].start) + ":" +
                                    std::to_string(first.marks[m].length)
                              : "-";
    line += "\t" + Show(first.text, raw);
    for (int i = 1; i < block.GetSize(); ++i) {
      const HitItem& item = *block.Item(i);
      const int a = item.NextUsedMark();
      line += "\t" + std::to_string(a < kMarksPerItem ? item.marks[a].start : -1);
      line += "\t" + Show(item.text, raw);
    }
    std::printf("%s\n", line.c_str());
    if (markup) {
      std::string stream;
      block.BuildMarkup(&stream);
      std::printf("markup\t%s\n", Show(stream, raw).c_str());
    }
  }
}

int RunPhrase(const std::vector<std::string>& args) {
  PhraseArguments a;
  if (const int rc = Parse(args, &a); rc != kExitOk) return rc;
  std::error_code ec;
  if (!FindFileNoCase(a.set)) return Fail("no such file: " + a.set.string());
  if (!std::filesystem::is_directory(a.folder, ec)) return Fail("no folder " + a.folder.string());
  const int language = LanguageOf(a.set);
  SetLanguageNumber(language);

  DbContext context;
  context.init();
  context.readOnly = true;
  PhraseTableSet tables(context);
  tables.SetFolder(a.folder);
  if (a.display >= 0) tables.SetDisplayLimit(a.display);
  tables.Open(language);

  HitCollection collection;
  CollectionHitSink sink(collection);
  if (a.results) {
    if (!tables.IsOpen()) {
      return Fail("no phrase tables for this set in " + a.folder.string());
    }
    std::vector<PhraseResult> results;
    sink.BeginSearch(a.direction);
    tables.Search(a.direction, PhraseTableQuery(a.query), &results);
    PrintResults(results, a.direction, a.raw);
    return results.empty() ? kExitNotFound : kExitOk;
  }

  CorpusFileCache cache;
  cache.SetLocalFolder(UserDataFolder());
  CorpusContext corpus;
  corpus.dataFolder = a.folder;
  corpus.cache = &cache;
  collection.Clear();
  const bool found = PhraseSearch(tables.IsOpen() ? &tables : nullptr, corpus, a.direction,
                                  language, a.query, 0, sink);
  PrintBlocks(collection, a.raw, a.markup);
  return found ? kExitOk : kExitNotFound;
}

CommandRegistration reg("phrase", kUsage, RunPhrase);

}  // namespace
}  // namespace vokra::cli
