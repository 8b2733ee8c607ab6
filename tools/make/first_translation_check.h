#pragma once
// Measures the translation order of a built set: does the first row of a
// common headword show the translation a person would give?
//
// The check list (tests/make/first-translations.txt) holds one headword a
// line: DIRECTION <tab> HEADWORD <tab> ANSWER[|ANSWER...], UTF-8, with
// DIRECTION EN (English headword) or CZ (Czech headword). Lines starting with
// "#" and empty lines are skipped.
#include <string>
#include <vector>

namespace vokra::make {

struct FirstTranslationCase {
  int direction = 0;                 // 0 English headword, 1 Czech headword
  std::string headword;              // UTF-8
  std::vector<std::string> answers;  // UTF-8
};

// Parses the list; lines without the three fields are counted in *badLines.
std::vector<FirstTranslationCase> ParseFirstTranslations(const std::string& text, long* badLines);

struct FirstTranslationResult {
  int checked[2] = {0, 0};  // per direction
  int right[2] = {0, 0};
  std::vector<std::string> misses;  // "EN house: ubytovat (not dům)", UTF-8
  std::string error;                // empty when the set opened
};

// Looks each headword up in the set as the input line does and compares the
// core of the first row's translation with the answers (the first letter's
// case aside). A headword that is not found is a miss.
FirstTranslationResult CheckFirstTranslations(const std::string& setPath,
                                              const std::vector<FirstTranslationCase>& cases);

}  // namespace vokra::make
