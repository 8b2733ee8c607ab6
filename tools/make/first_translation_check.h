#pragma once
// Measures the translation order of a built set: does the first row of a
// common headword show the translation a person would give?
//
// The check list (tests/make/first-translations.txt) holds one headword a
// line: DIRECTION <tab> HEADWORD <tab> ANSWER[|ANSWER...], UTF-8, with
// DIRECTION EN or DE (foreign headword) or CZ (Czech headword). Lines
// starting with "#" and empty lines are skipped.
#include <string>
#include <vector>

namespace vokra::make {

struct FirstTranslationCase {
  int direction = 0;                 // 0 foreign headword, 1 Czech headword
  std::string headword;              // UTF-8
  std::vector<std::string> answers;  // UTF-8
};

// Parses the list; lines without the three fields are counted in *badLines.
std::vector<FirstTranslationCase> ParseFirstTranslations(const std::string& text, long* badLines);

struct FirstTranslationResult {
  int checked[2] = {0, 0};  // per direction
  int found[2] = {0, 0};    // the headword is in the set
  int right[2] = {0, 0};    // its first row shows an answer
  int topThree[2] = {0, 0};  // one of its first three rows does
  std::vector<std::string> misses;  // "EN house: ubytovat (not dům)", UTF-8
  std::string error;                // empty when the set opened
};

// Looks each headword up in the set as the input line does and compares the
// core of the first row's translation with the answers (the first letter's
// case aside), then the cores of the first three rows. A headword that is not
// found is a miss; a miss whose answer is in row 2 or 3 notes the row
// ("EN rich: plný (not bohatý; row 2)"). The set's language is the first two
// letters of its file name (ENCZ.DBF, DECZ.DBF).
FirstTranslationResult CheckFirstTranslations(const std::string& setPath,
                                              const std::vector<FirstTranslationCase>& cases);

}  // namespace vokra::make
