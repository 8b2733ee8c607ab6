// vokra-make: builds the English-Czech dictionary, the German-Czech one made
// through English (german_set.h), and their companion files from free
// sources that Debian packages install.
//
//   vokra-make [--out DIR [--register]] [--force] [--german-only] [--progress-lines]
//   vokra-make --pairs FILE [--set NAME] [--out DIR [--register]] [--progress-lines]
//   vokra-make --check-order LIST [--set NAME] [--out DIR]
//   vokra-make --check-forms LIST [--set NAME] [--out DIR]
//   vokra-make --set-only [--out DIR]
//
// DIR defaults to the per-user data folder. A stamp file records what was
// built; a second run with the same sources does nothing unless --force.
// --pairs builds only the dictionary set (ENCZ.DBF, or NAME: DECZ.DBF), from
// a word-pair list of one's own.
// --german-only makes the German-Czech set again and leaves the English
// set's files as they are.
// --check-order LIST builds nothing: it looks the headwords of LIST (see
// first_translation_check.h) up in DIR's set (ENCZ.DBF, or NAME) and reports
// how many are found and show the expected translation first or among the
// first three. --check-forms LIST reports how many inflected forms of LIST
// reach their headword (form_reach_check.h).
// --set-only builds the dictionary set alone from the free sources (quick,
// for --check-order after a change to the cleaning or ordering steps).
// --progress-lines reports progress on stdout for another program to show.
// The per-user folder is put on the program's search list (MOSKETA.INI);
// another output folder only with --register (a scratch folder on the list
// would later be opened when it may be gone). The output says which.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "companion_steps.h"
#include "platform/settings/data_folder_registration.h"
#include "english_word_counts.h"
#include "first_translation_check.h"
#include "form_reach_check.h"
#include "freedict_pairs.h"
#include "german_set.h"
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
constexpr const char* kStampVersion = "vokra-make 4";

// The full build reports these many steps (the Begin calls of this file and
// of WriteCompanionFiles), and the German set's.
constexpr int kFullBuildSteps = 10 + kGermanSetSteps;

struct Options {
  std::filesystem::path out;
  std::string pairList;
  bool force = false;
  bool progressLines = false;
  bool setOnly = false;
  bool registerFolder = false;  // --register, or the per-user folder
  std::string checkList;
  std::string formList;
  bool germanOnly = false;
  std::string setName = "ENCZ.DBF";
};

int Usage() {
  std::fprintf(stderr,
               "usage: vokra-make [--out DIR [--register]] [--force] [--german-only] [--progress-lines]\n"
               "       vokra-make --pairs FILE [--set NAME] [--out DIR [--register]] [--progress-lines]\n"
               "       vokra-make --check-order LIST [--set NAME] [--out DIR]\n"
               "       vokra-make --check-forms LIST [--set NAME] [--out DIR]\n"
               "       vokra-make --set-only [--out DIR]\n");
  return 2;
}

ProgressBar::Style ProgressStyle(const Options& options) {
  if (options.progressLines) return ProgressBar::Style::kLines;
  return isatty(STDERR_FILENO) ? ProgressBar::Style::kTerminal : ProgressBar::Style::kLog;
}

// Writes the dictionary set `name` (ENCZ.DBF) in `out`; false after printing
// why not. strengths: the homograph order of the Czech headwords, or empty.
// The set is written beside `out` and moved in whole: a failed run leaves
// the set already there as it was.
bool WriteSet(const std::filesystem::path& out, const std::string& name,
              const std::vector<WordPair>& pairs, const std::vector<double>& strengths,
              ProgressBar& progress) {
  StagedFolder staged(out);
  if (!staged.ok()) {
    std::fprintf(stderr, "vokra-make: cannot create %s\n", staged.path().c_str());
    return false;
  }
  const std::string setPath = (staged.path() / name).string();
  progress.Begin("writing " + name.substr(0, name.find('.')) + " set", static_cast<long>(pairs.size()));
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

// Puts the output folder on the program's search list when asked to (or
// when it is the per-user folder) and says what it did; the exit code.
int Registered(const Options& options) {
  const char* folder = options.out.c_str();
  if (!options.registerFolder) {
    std::fprintf(stderr, "vokra-make: %s is not on the program's search list (--register puts it there)\n",
                 folder);
    return 0;
  }
  std::string error;
  if (!vokra::RegisterDataFolder(options.out, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  std::fprintf(stderr, "vokra-make: %s is on the program's search list (MOSKETA.INI)\n", folder);
  return 0;
}

// The same folder, however it is written (a trailing slash, a link).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// --pairs: the set alone, from a list of one's own.
int MakeSetFromList(const Options& options) {
  std::vector<WordPair> pairs;
  std::string error;
  std::vector<std::string> skipped;
  const bool read = ReadPairList(options.pairList, &pairs, &error, &skipped);
  for (const std::string& line : skipped) std::fprintf(stderr, "vokra-make: %s\n", line.c_str());
  if (!read) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  ProgressBar progress(ProgressStyle(options), 1);
  return WriteSet(options.out, options.setName, pairs, {}, progress) ? Registered(options) : 2;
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
      CheckFirstTranslations((options.out / options.setName).string(), cases);
  if (!result.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", result.error.c_str());
    return 2;
  }
  for (const std::string& miss : result.misses) std::printf("miss\t%s\n", miss.c_str());
  for (int direction : {0, 1}) {
    const char* side = direction                                  ? "Czech"
                       : options.setName.rfind("DE", 0) == 0 ? "German"
                                                              : "English";
    const int checked = result.checked[direction];
    if (!checked) continue;
    std::printf("%s headwords: found %s, expected translation first %s, in the first three %s\n",
                side, Share(result.found[direction], checked).c_str(),
                Share(result.right[direction], checked).c_str(),
                Share(result.topThree[direction], checked).c_str());
  }
  if (badLines) std::printf("%ld bad lines in %s\n", badLines, options.checkList.c_str());
  return 0;
}

// --check-forms: the share of the list's forms that reach their headword.
int CheckForms(const Options& options) {
  std::string text, error;
  if (!ReadSourceText(options.formList, &text, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return 2;
  }
  long badLines = 0;
  const FormReachResult result =
      CheckFormReach((options.out / options.setName).string(), ParseFormReachList(text, &badLines));
  if (!result.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", result.error.c_str());
    return 2;
  }
  for (const std::string& miss : result.misses) std::printf("miss\t%s\n", miss.c_str());
  std::printf("forms that reach their headword: %s\n", Share(result.reached, result.checked).c_str());
  if (badLines) std::printf("%ld bad lines in %s\n", badLines, options.formList.c_str());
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
      partsOfSpeech, checks.englishClasses(), &adjusted);
  std::vector<double> english = TranslationStrengths(*pairs, englishCounts, partsOfSpeech);
  *strengths = TranslationStrengths(*pairs, englishCounts, partsOfSpeech, HeadwordSide::kCzech);
  for (size_t i = 0; i < pairs->size(); ++i) {
    english[i] *= factors[i];
    (*strengths)[i] *= factors[i];
  }
  OrderByEnglishHeadword(pairs, &english, strengths);
  *report = std::to_string(adjusted.confirmed) + " confirmed pairs rose; " +
            std::to_string(adjusted.inflected) + " inflected forms, " +
            std::to_string(adjusted.plural) + " English plurals, " +
            std::to_string(adjusted.withoutReflexive) + " verbs without their se/si, " +
            std::to_string(adjusted.notCzech) + " words unknown in Czech, " +
            std::to_string(adjusted.notEnglish) + " words unknown in English, " +
            std::to_string(adjusted.otherClass) + " translations of another word class sank; " +
            std::to_string(adjusted.prefixed) + " perfective verbs went below their base verb";
  return true;
}

// The English set and its companion files; false after printing why not.
bool WriteEnglishSetFiles(const std::filesystem::path& out, const Sources& sources,
                          const std::vector<WordPair>& pairs, const std::vector<double>& strengths,
                          ProgressBar& progress) {
  if (!WriteSet(out, "ENCZ.DBF", pairs, strengths, progress)) return false;

  // Word forms, grammar table with pronunciations, spelling dictionaries.
  std::string error;
  CompanionLanguage english;
  if (!EnglishCompanionLanguage(sources, &english, &error) ||
      !WriteCompanionFiles(out, sources, english, pairs, progress, &error)) {
    std::fprintf(stderr, "vokra-make: %s\n", error.c_str());
    return false;
  }

  progress.Begin("writing phrase tables, corpora and synonyms", 0);
  PhraseDataResult phrases = WritePhraseData(out, "ENCZ.DBF", pairs, sources.czechThesaurus.path);
  if (!phrases.error.empty()) {
    std::fprintf(stderr, "vokra-make: %s\n", phrases.error.c_str());
    return false;
  }
  progress.End(std::to_string(phrases.sentencePairs) + " phrase pairs, " +
               std::to_string(phrases.synonymGroups) + " synonym groups (" +
               std::to_string(phrases.synonymRows) + " words) of " +
               std::to_string(phrases.thesaurusGroups) + " in the thesaurus; " +
               std::to_string(phrases.phrasesSearched) + " phrases searched back");
  return true;
}

std::string Stamp(const Sources& sources, const GermanSources& german) {
  std::string stamp = kStampVersion;
  std::vector<const SourceFile*> files = sources.All();
  for (const SourceFile* f : german.All()) files.push_back(f);
  for (const SourceFile* f : files) {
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
    else if (arg == "--german-only") options.germanOnly = options.force = true;
    else if (arg == "--progress-lines") options.progressLines = true;
    else if (arg == "--set-only") options.setOnly = true;
    else if (arg == "--check-order" && i + 1 < argc) options.checkList = argv[++i];
    else if (arg == "--check-forms" && i + 1 < argc) options.formList = argv[++i];
    else if (arg == "--set" && i + 1 < argc) options.setName = argv[++i];
    else if (arg == "--register") options.registerFolder = true;
    else return Usage();
  }
  if (options.out.empty()) options.out = vokra::UserDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (!std::filesystem::is_directory(options.out)) {
    std::fprintf(stderr, "vokra-make: cannot create %s\n", options.out.c_str());
    return 2;
  }
  if (SameFolder(options.out, vokra::UserDataFolder())) options.registerFolder = true;
  if (!options.pairList.empty()) return MakeSetFromList(options);
  if (!options.checkList.empty()) return CheckOrder(options);
  if (!options.formList.empty()) return CheckForms(options);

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
  const GermanSources german;
  const std::string stamp = Stamp(sources, german);
  const auto stampPath = options.out / kStampName;
  std::string oldStamp, unread;
  if (!options.force && !options.setOnly && ReadSourceText(stampPath.string(), &oldStamp, &unread) && oldStamp == stamp) {
    std::fprintf(stderr, "vokra-make: %s is up to date\n", options.out.c_str());
    return Registered(options);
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

  if (options.setOnly) return WriteSet(options.out, "ENCZ.DBF", pairs, strengths, progress) ? 0 : 2;
  if (!options.germanOnly && !WriteEnglishSetFiles(options.out, sources, pairs, strengths, progress))
    return 2;

  GermanSetResult germanSet;
  if (!MakeGermanSet(options.out, sources, german, pairs, strengths, progress, &germanSet, &error)) {
    std::fprintf(stderr, "vokra-make: German-Czech set: %s\n", error.c_str());
    return 2;
  }

  if (!options.germanOnly) std::ofstream(stampPath, std::ios::binary) << stamp;
  std::fprintf(stderr, "vokra-make: %.1f s of CPU in all\n", ProcessCpuSeconds());
  return Registered(options);
}
