#pragma once
// What the Czech spelling dictionary (hunspell-cs) knows about a word: is it
// Czech at all, what are its dictionary forms, is it an adjective (its
// dictionary form takes the adjective endings, flag Y of cs_CZ.dic), is it a
// verb (an infinitive ending, "-t" or "-ci", with affix flags no noun of
// that ending has: "psát/I", not "plot/HR").
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "freedict_pairs.h"

class Hunspell;

namespace vokra::make {

class CzechWords {
 public:
  CzechWords();
  ~CzechWords();

  // False with a message when the files cannot be read.
  bool Load(const std::string& affPath, const std::string& dicPath, std::string* error);

  // UTF-8 words. Knows also accepts a capitalised known word.
  bool Knows(const std::string& word) const;
  std::vector<std::string> Stems(const std::string& word) const;
  bool IsAdjective(const std::string& word) const;
  bool IsVerb(const std::string& word) const { return verbs_.count(word) > 0; }

  // The one known word among those one edit (a letter changed, added,
  // dropped, or two swapped) away from `word` that `present` holds; empty when
  // there is none or more than one.
  std::string KnownNeighbour(const std::string& word,
                             const std::unordered_set<std::string>& present) const;

 private:
  std::unique_ptr<Hunspell> speller_;
  std::unordered_set<std::string> adjectives_;  // dictionary forms with flag Y
  std::unordered_set<std::string> verbs_;       // infinitives
  mutable std::unordered_map<std::string, bool> known_;  // Hunspell is slow: asked once
};

struct SpellingCounts {
  long corrected = 0;  // pairs whose misspelt translation was corrected
  long unknown = 0;    // one-word translations still unknown to the dictionary
  long inPhrases = 0;  // longer translations with a word corrected so
};

// A one-word translation the spelling dictionary does not know, whose one
// known one-edit neighbour is a translation elsewhere in the pairs, becomes
// that neighbour ("štastný" -> "šťastný"), and so does such a word inside a
// longer translation ("štastný nový rok"). Words with a capital (names),
// words under four letters and words with other characters are left alone.
SpellingCounts CorrectMisspellings(std::vector<WordPair>* pairs, const CzechWords& words);

}  // namespace vokra::make
