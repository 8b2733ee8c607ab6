// vokra-make: builds the English-Czech dictionary and its companion files
// from free sources that Debian packages install.
//
//   vokra-make [--out DIR] [--force] [--progress-lines]
//   vokra-make --pairs FILE [--out DIR] [--progress-lines]
//   vokra-make --check-order LIST [--out DIR]
//   vokra-make --set-only [--out DIR]
//
// DIR defaults to the per-user data folder. A stamp file records what was
// built; a second run with the same sources does nothing unless --force.
// --pairs builds only the dictionary set, from a word-pair list of one's own.
// --check-order LIST builds nothing: it looks the headwords of LIST (see
// first_translation_check.h) up in DIR's set and reports how many show the
// expected translation first.
// --set-only builds the dictionary set alone from the free sources (quick,
// for --check-order after a change to the cleaning or ordering steps).
// --progress-lines reports progress on stdout for another program to show.
// The output folder is put on the program's search list (MOSKETA.INI).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "companion_steps.h"
#include "platform/settings/data_folder_registration.h"
#include "english_word_counts.h"
#include "first_translation_check.h"
#include "freedict_pairs.h"
#include "pair_cleaning.h"
#include "pair_list.h"
#include "phrase_writer.h"
#include "platform/folders.h"
#include "progress_bar.h"
#include "set_writer.h"
#include "source_text.h"
#include "staged_folder.h"
#include "sources.h"
#include "trainer_patterns.h"
#include "translation_ranker.h"
#include "word_checks.h"
#include "wordnet_tag_counts.h"
#include "order_adjustments.h"

namespace {

using namespace vokra::make;

constexpr const char* kStampName = "vokra-make.stamp";
constexpr const char* kStampVersion = "vokra-make 3";

// The full build reports these many steps (the Begin calls of this file and
// of WriteCompanionFiles).
constexpr int kFullBuildSteps = 10;

struct Options {
  std::filesystem::path out;
  std::string pairList;
  bool force = false;
  bool progressLines = false;
  bool setOnly = false;
  std::string checkList;
};

int Usage() {
  std::fprintf(stderr,
               "usage: vokra-make [--out DIR] [--force] [--progress-lines]\n"
               "       vokra-make --pairs FILE [--out DIR] [--progress-lines]\n"
               "       vokra-make --check-order LIST [--out DIR]\n"
               "       vokra-make --set-only [--out DIR]\n");
  return 2;
}

ProgressBar::Style ProgressStyle(const Options& options) {
  if (options.progressLines) return ProgressBar::Style::kLines;
  return isatty(STDERR_FILENO) ? ProgressBar::Style::kTerminal : ProgressBar::Style::kLog;
}

// Writes the dictionary set ENCZ.DBF in `out`; false after printing why not.
// strengths: the homograph order of the Czech headwords, or empty.
// The set is written beside `out` and moved in whole: a failed run leaves
// the set already there as it was.
bool WriteSet(const std::filesystem::path& out, const std::vector<WordPair>& pairs,
              const std::vector<double>& strengths, ProgressBar& progress) {
  StagedFolder staged(out);
  if (!staged.ok()) {
    std::fprintf(stderr, "vokra-make: cannot create %s\n", staged.path().c_str());
    return false;
  }
  const std::string setPath = (staged.path() / "ENCZ.DBF").string();
  progress.Begin("writing ENCZ set", static_cast<long>(pairs.size()));
  SetWriteResult set = WriteDictionarySet(setPath, pairs, strengths, [&](long done) { progress.Advance(done); });
  std::string error;
  if (set.error.empty() && !staged.MoveIn(&error)) set.error = error;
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
  if (vokra::RegisterDataFolder(out, &error)) return 0;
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
  return WriteSet(options.out, pairs, {}, progress) ? Registered(options.out) : 2;
}

std::string Share(int right, int checked) {
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f", checked ? 100.0 * right / checked : 0.0);
  return std::to_string(right) + " of " + std::to_string(checked) + " (" + percent + " %)";
}

// --check-order: the share of the list's headwords that show the expected
// translation first.
int CheckOrder(const Options& options) {
  std::string text, error;
  if (!ReadSourceText(options.checkList, &text, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  long badLines = 0;
  const auto cases = ParseFirstTranslations(text, &badLines);
  const FirstTranslationResult result =
      CheckFirstTranslations((options.out / "ENCZ.DBF").string(), cases);
  if (!result.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", result.error.c_str());
    return 2;
  }
  for (const std::string& miss : result.misses) std::printf("miss\t%s\n", miss.c_str());
  for (int direction : {0, 1}) {
    const char* side = direction ? "Czech" : "English";
    const int checked = result.checked[direction];
    std::printf("%s headwords: found %s, expected translation first %s, in the first three %s\n",
                side, Share(result.found[direction], checked).c_str(),
                Share(result.right[direction], checked).c_str(),
                Share(result.topThree[direction], checked).c_str());
  }
  if (badLines) std::printf("%ld bad lines in %s\n", badLines, options.checkList.c_str());
  return 0;
}

// The pairs in the order the word list shows them; *strengths for the
// homograph order of the Czech headwords; *report what changed the order.
bool OrderTranslations(const Sources& sources, const WordChecks& checks,
                       std::vector<WordPair>* pairs, std::vector<double>* strengths,
                       std::string* report, std::string* error) {
  EnglishWordCounts englishCounts;
  WordNetTagCounts partsOfSpeech;
  if (!englishCounts.Load(sources.englishWordCounts.path, error) ||
      !partsOfSpeech.Load(sources.englishTagCounts.path, error))
    return false;
  AdjustmentCounts adjusted;
  const std::vector<double> factors = StrengthFactors(
      *pairs, checks.czech(), [&](const std::string& w) { return checks.KnowsEnglish(w); },
      partsOfSpeech, &adjusted);
  std::vector<double> english = TranslationStrengths(*pairs, englishCounts, partsOfSpeech);
  *strengths = TranslationStrengths(*pairs, englishCounts, partsOfSpeech, HeadwordSide::kCzech);
  for (size_t i = 0; i < pairs->size(); ++i) {
    english[i] *= factors[i];
    (*strengths)[i] *= factors[i];
  }
  OrderByEnglishHeadword(pairs, &english, strengths);
  *report = std::to_string(adjusted.confirmed) + " confirmed pairs rose; " +
            std::to_string(adjusted.inflected) + " inflected forms, " +
            std::to_string(adjusted.notCzech) + " words unknown in Czech, " +
            std::to_string(adjusted.notEnglish) + " words unknown in English, " +
            std::to_string(adjusted.otherClass) + " translations of another word class sank";
  return true;
}

std::string Stamp(const Sources& sources) {
  std::string stamp = kStampVersion;
  for (const SourceFile* f : sources.All()) {
    std::error_code ec;
    auto size = std::filesystem::file_size(f->path, ec);
    auto time = std::filesystem::last_write_time(f->path, ec).time_since_epoch().count();
    stamp += "\n" + f->path + " " + std::to_string(size) + " " + std::to_string(time);
  }
  return stamp + "\n";
}

// A data file shipped in the program folder's make/; empty when absent.
std::string ShippedDataFile(const char* name) {
  auto path = vokra::ProgramFolder() / "make" / name;
  return std::filesystem::exists(path) ? path.string() : std::string();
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
    else if (arg == "--set-only") options.setOnly = true;
    else if (arg == "--check-order" && i + 1 < argc) options.checkList = argv[++i];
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
  if (!options.checkList.empty()) return CheckOrder(options);

  if (std::string error; !WriteTrainerPatterns(options.out, options.force, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }

  Sources sources;
  sources.irregularForms.path = ShippedDataFile("irregular-forms.txt");
  sources.englishWordCounts.path = ShippedDataFile("english-word-counts.tsv");
  if (auto missing = sources.Missing(); !missing.empty()) {
    for (const auto& m : missing) std::fprintf(stderr, "vokra-make: missing %s\n", m.c_str());
    return 2;
  }
  const std::string stamp = Stamp(sources);
  const auto stampPath = options.out / kStampName;
  std::string oldStamp, unread;
  if (!options.force && !options.setOnly && ReadSourceText(stampPath.string(), &oldStamp, &unread) && oldStamp == stamp) {
    std::fprintf(stderr, "vokra-make: %s is up to date\n", options.out.c_str());
    return Registered(options.out);
  }
  std::filesystem::remove(stampPath, ec);
  ProgressBar progress(ProgressStyle(options), options.setOnly ? 5 : kFullBuildSteps);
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
               " without a translation, " + std::to_string(stats.duplicates) + " duplicates dropped)");

  progress.Begin("cleaning pairs", 0);
  std::string cleaning;
  for (const CleaningCount& count : CleanWordPairs(&pairs))
    cleaning += "; " + std::to_string(count.rows) + " " + count.step;
  progress.End(std::to_string(pairs.size()) + " pairs" + cleaning);

  progress.Begin("checking words", 0);
  WordChecks checks;
  if (!checks.Load(sources, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  progress.End(checks.Apply(&pairs));

  progress.Begin("ordering translations", 0);
  std::vector<double> strengths;
  std::string ordered;
  if (!OrderTranslations(sources, checks, &pairs, &strengths, &ordered, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  progress.End("by WordNet tag counts, SUBTLEX-US word counts and the dictionary's own pairs; " +
               ordered);

  if (!WriteSet(options.out, pairs, strengths, progress)) return 2;
  if (options.setOnly) return 0;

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
