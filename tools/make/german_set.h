#pragma once
// The German-Czech set DECZ.DBF and its companion files, made through
// English (see pivot_pairs.h):
//   set             DECZ.DBF, DECZ2.DBF, DECZ.CDX, CZDE.CDX;
//   report          DECZ-EVIDENCE.TXT: every kept pair with its evidence;
//   word forms      COR4DE.* from hunspell-de-de, the forms trans-de-en lists
//                   (Häuser, ging, größer) and hunspell-cs;
//   pronunciations  GRAMDE.*, PRONDE.DAT through espeak-ng's German voice;
//   spelling        DECZ.DIC/DECZ.AFF;
//   phrase data     the phrase tables and corpora of the multi-word pairs.
// A missing source skips the German set with a message; the English set
// does not depend on it.
#include <filesystem>
#include <string>
#include <vector>

#include "freedict_pairs.h"
#include "progress_bar.h"
#include "sources.h"

namespace vokra::make {

// The sources the German set needs beyond the English set's (whose
// Czech-English dictionary it also reads).
struct GermanSources {
  SourceFile germanEnglish{"/usr/share/trans/de-en", "trans-de-en"};
  SourceFile germanAffixes{"/usr/share/hunspell/de_DE.aff", "hunspell-de-de"};
  SourceFile germanWords{"/usr/share/hunspell/de_DE.dic", "hunspell-de-de"};
  SourceFile wordNetIndex{"/usr/share/wordnet/index.noun", "wordnet-base"};

  std::vector<const SourceFile*> All() const;
  // As Sources::Missing.
  std::vector<std::string> Missing() const;
};

// The steps the German set reports to the progress bar.
constexpr int kGermanSetSteps = 7;

struct GermanSetResult {
  bool skipped = false;  // a source is missing; *why says which
  long pairs = 0;
};

// englishCzech: the English set's pairs in its order, with their strengths.
// False with *error when a step fails; a missing source is not a failure.
bool MakeGermanSet(const std::filesystem::path& out, const Sources& sources,
                   const GermanSources& german, const std::vector<WordPair>& englishCzech,
                   const std::vector<double>& strengths, ProgressBar& progress,
                   GermanSetResult* result, std::string* error);

}  // namespace vokra::make
