#pragma once
// The maker's step between cleaning and ordering: what the second
// dictionary (Czech-English FreeDict), the Czech spelling dictionary and
// WordNet say about the pairs. Corrects misspelt translations, marks the
// pairs both dictionaries hold and adds the other dictionary's pairs for
// Czech headwords the pairs lack, gives untyped pairs a word type and checks
// the given types.
#include <string>
#include <vector>

#include "czech_words.h"
#include "freedict_pairs.h"
#include "sources.h"
#include "word_types.h"

namespace vokra::make {

class WordChecks {
 public:
  // Reads the sources; false with a message when one cannot be read.
  bool Load(const Sources& sources, std::string* error);
  // Runs the checks over the pairs; the report ("12 misspellings corrected, ...").
  std::string Apply(std::vector<WordPair>* pairs) const;

  const CzechWords& czech() const { return czech_; }
  // Whether the English spelling dictionary (hunspell-en-us) knows a word.
  bool KnowsEnglish(const std::string& word) const;
  // The word classes WordNet lists English words under.
  const WordNetIndex& englishClasses() const { return english_; }

 private:
  CzechWords czech_;
  CzechWords englishSpelling_;  // its spelling check only
  WordNetIndex english_;
  std::vector<WordPair> czechEnglish_;
};

}  // namespace vokra::make
