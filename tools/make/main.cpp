// vokra-make: builds the English-Czech dictionary and its companion files
// from free sources that Debian packages install.
//
//   vokra-make [--out DIR] [--force] [--progress-lines]
//   vokra-make --pairs FILE [--out DIR] [--progress-lines]
//
// DIR defaults to the per-user data folder. A stamp file records what was
// built; a second run with the same sources does nothing unless --force.
// --pairs builds only the dictionary set, from a word-pair list of one's own.
// --progress-lines reports progress on stdout for another program to show.
// The output folder is put on the program's search list (MOSKETA.INI).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "companion_steps.h"
#include "data_folder_registration.h"
#include "freedict_pairs.h"
#include "pair_list.h"
#include "phrase_writer.h"
#include "platform/folders.h"
#include "progress_bar.h"
#include "set_writer.h"
#include "sources.h"
#include "trainer_patterns.h"

namespace {

using namespace vokra::make;

constexpr const char* kStampName = "vokra-make.stamp";
constexpr const char* kStampVersion = "vokra-make 2";

// The full build reports these many steps (the Begin calls of this file and
// of WriteCompanionFiles).
constexpr int kFullBuildSteps = 7;

struct Options {
  std::filesystem::path out;
  std::string pairList;
  bool force = false;
  bool progressLines = false;
};

int Usage() {
  std::fprintf(stderr,
               "usage: vokra-make [--out DIR] [--force] [--progress-lines]\n"
               "       vokra-make --pairs FILE [--out DIR] [--progress-lines]\n");
  return 2;
}

ProgressBar::Style ProgressStyle(const Options& options) {
  if (options.progressLines) return ProgressBar::Style::kLines;
  return isatty(STDERR_FILENO) ? ProgressBar::Style::kTerminal : ProgressBar::Style::kLog;
}

// Writes the dictionary set ENCZ.DBF in `out`; false after printing why not.
bool WriteSet(const std::filesystem::path& out, const std::vector<WordPair>& pairs,
              ProgressBar& progress) {
  const std::string setPath = (out / "ENCZ.DBF").string();
  progress.Begin("writing ENCZ set", static_cast<long>(pairs.size()));
  SetWriteResult set = WriteDictionarySet(setPath, pairs, [&](long done) { progress.Advance(done); });
  if (!set.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", set.error.c_str());
    return false;
  }
  progress.End(std::to_string(set.pairs) + " pairs written, " + std::to_string(set.refused) +
               " refused");
  return true;
}

// Puts `out` on the program's search list; the exit code.
int Registered(const std::filesystem::path& out) {
  std::string error;
  if (RegisterDataFolder(out, &error)) return 0;
  std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
  return 2;
}

// --pairs: the set alone, from a list of one's own.
int MakeSetFromList(const Options& options) {
  std::vector<WordPair> pairs;
  std::string error;
  if (!ReadPairList(options.pairList, &pairs, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  ProgressBar progress(ProgressStyle(options), 1);
  return WriteSet(options.out, pairs, progress) ? Registered(options.out) : 2;
}

std::string Stamp(const Sources& sources) {
  std::string stamp = kStampVersion;
  for (const SourceFile* f : {&sources.freedictIndex, &sources.freedictData, &sources.englishWords,
                              &sources.englishAffixes, &sources.czechWords, &sources.czechAffixes,
                              &sources.irregularForms, &sources.czechThesaurus}) {
    std::error_code ec;
    auto size = std::filesystem::file_size(f->path, ec);
    auto time = std::filesystem::last_write_time(f->path, ec).time_since_epoch().count();
    stamp += "\n" + f->path + " " + std::to_string(size) + " " + std::to_string(time);
  }
  return stamp + "\n";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::filesystem::path IrregularFormsFile() {
  auto path = vokra::ProgramFolder() / "make" / "irregular-forms.txt";
  return std::filesystem::exists(path) ? path : std::filesystem::path();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) options.out = argv[++i];
    else if (arg == "--pairs" && i + 1 < argc) options.pairList = argv[++i];
    else if (arg == "--force") options.force = true;
    else if (arg == "--progress-lines") options.progressLines = true;
    else return Usage();
  }
  if (options.out.empty()) options.out = vokra::UserDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (!std::filesystem::is_directory(options.out)) {
    std::fprintf(stderr, "vokra-make: cannot create %s\n", options.out.c_str());
    return 2;
  }
  if (!options.pairList.empty()) return MakeSetFromList(options);

  if (std::string error; !WriteTrainerPatterns(options.out, options.force, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }

  Sources sources;
  sources.irregularForms.path = IrregularFormsFile().string();
  if (auto missing = sources.Missing(); !missing.empty()) {
    for (const auto& m : missing) std::fprintf(stderr, "vokra-make: missing %s\n", m.c_str());
    return 2;
  }
  const std::string stamp = Stamp(sources);
  const auto stampPath = options.out / kStampName;
  if (!options.force && ReadFile(stampPath) == stamp) {
    std::fprintf(stderr, "vokra-make: %s is up to date\n", options.out.c_str());
    return Registered(options.out);
  }
  std::filesystem::remove(stampPath, ec);

  ProgressBar progress(ProgressStyle(options), kFullBuildSteps);
  std::string error;

  progress.Begin("reading FreeDict", 0);
  DictdSource source;
  if (!source.Load(sources.freedictIndex.path, sources.freedictData.path, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  PairStats stats;
  std::vector<WordPair> pairs = CleanPairs(source.entries(), &stats);
  progress.End(std::to_string(pairs.size()) + " pairs (" + std::to_string(stats.untranslated) +
               " untranslated, " + std::to_string(stats.duplicates) + " duplicates dropped)");

  if (!WriteSet(options.out, pairs, progress)) return 2;

  // Word forms, grammar table with pronunciations, spelling dictionaries.
  if (!WriteCompanionFiles(options.out, sources, pairs, progress, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }

  progress.Begin("writing phrase tables, corpora and synonyms", 0);
  PhraseDataResult phrases =
      WritePhraseData(options.out, "ENCZ.DBF", pairs, sources.czechThesaurus.path);
  if (!phrases.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", phrases.error.c_str());
    return 2;
  }
  progress.End(std::to_string(phrases.sentencePairs) + " phrase pairs, " +
               std::to_string(phrases.synonymGroups) + " synonym groups (" +
               std::to_string(phrases.synonymRows) + " words) of " +
               std::to_string(phrases.thesaurusGroups) + " in the thesaurus; " +
               std::to_string(phrases.phrasesSearched) + " phrases searched back");

  std::ofstream(stampPath, std::ios::binary) << stamp;
  return Registered(options.out);
}
