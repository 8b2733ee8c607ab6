#include "word_checks.h"

#include <cstdio>
#include <filesystem>

#include "czech_english_pairs.h"
#include "dictd_source.h"
#include "pair_cleaning.h"
#include "progress_bar.h"

namespace vokra::make {

bool WordChecks::Load(const Sources& sources, std::string* error) {
  DictdSource czechEnglish;
  if (!czechEnglish.Load(sources.czechEnglishIndex.path, sources.czechEnglishData.path, error) ||
      !czech_.Load(sources.czechAffixes.path, sources.czechWords.path, error) ||
      !englishSpelling_.Load(sources.englishAffixes.path, sources.englishWords.path, error) ||
      !english_.Load(std::filesystem::path(sources.englishWordClasses.path).parent_path().string(),
                     error))
    return false;
  czechEnglish_ = ParseCzechEnglishEntries(czechEnglish.entries());
  return true;
}

bool WordChecks::KnowsEnglish(const std::string& word) const { return englishSpelling_.Knows(word); }

std::string WordChecks::Apply(std::vector<WordPair>* pairs) const {
  // The CPU time of each check, for the report.
  std::string cpu;
  double since = ProcessCpuSeconds();
  auto timed = [&](const char* check) {
    const double now = ProcessCpuSeconds();
    char text[64];
    std::snprintf(text, sizeof text, "%s%s %.1f s", cpu.empty() ? "" : ", ", check, now - since);
    cpu += text;
    since = now;
  };
  const SpellingCounts spelling = CorrectMisspellings(pairs, czech_);
  const long duplicates = DropDuplicatePairs(pairs);
  timed("spelling");
  const MergeCounts merged = MergeCzechEnglish(pairs, czechEnglish_);
  timed("second dictionary");
  const TypeCounts types = AssignWordTypes(pairs, english_, czech_);
  timed("word types");
  auto n = [](long count) { return std::to_string(count); };
  return n(spelling.corrected) + " misspelt translations and " + n(spelling.inPhrases) +
         " longer translations with a misspelt word corrected (" + n(duplicates) +
         " pairs became duplicates), " + n(spelling.unknown) +
         " one-word translations unknown to the Czech spelling dictionary; " +
         n(merged.both) + " pairs confirmed by the Czech-English dictionary, " + n(merged.added) +
         " of its pairs added for missing Czech headwords; " + n(types.gained) +
         " untyped pairs typed, " + n(types.changed) + " types corrected, " + n(types.dropped) +
         " dropped (CPU: " + cpu + ")";
}

}  // namespace vokra::make
