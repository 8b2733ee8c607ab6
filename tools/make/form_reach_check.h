#pragma once
// Measures how many inflected forms reach their headword: each form is
// looked up as the input line does with the base-word fallback on.
//
// The list (tests/make/german-forms.txt) holds one form a line:
// FORM <tab> HEADWORD, UTF-8; "#" lines and empty lines are skipped.
#include <string>
#include <vector>

namespace vokra::make {

struct FormReachCase {
  std::string form, headword;  // UTF-8
};

// Lines without the two fields are counted in *badLines.
std::vector<FormReachCase> ParseFormReachList(const std::string& text, long* badLines);

struct FormReachResult {
  int checked = 0;
  int reached = 0;
  std::vector<std::string> misses;  // "Häuser: Häusermeer (not Haus)", UTF-8
  std::string error;
};

// setPath: the set (foreign-to-home direction); its language from its name.
FormReachResult CheckFormReach(const std::string& setPath, const std::vector<FormReachCase>& cases);

}  // namespace vokra::make
