#pragma once
// Word types (the TYPE column) for the pairs the source left untyped, and a
// check of the types it gave, from both sides of a pair:
//   - the English side: the word classes WordNet lists it under (Debian
//     wordnet-base, index.noun/verb/adj/adv);
//   - the Czech side: an adjective or a verb ("psát", "moci", "smát se") as
//     the Czech spelling dictionary tells them (czech_words.h).
// An untyped pair gets the class both sides agree on, or the one class
// WordNet has for its English side when the Czech side says nothing else. A
// noun, verb, adjective or adverb type that neither side supports becomes the
// one class they agree on, or goes.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "czech_words.h"
#include "freedict_pairs.h"

namespace vokra::make {

// The word classes of English words, from WordNet's index files.
class WordNetIndex {
 public:
  // Reads index.noun, index.verb, index.adj and index.adv of the folder;
  // false with a message when one cannot be read.
  bool Load(const std::string& folder, std::string* error);
  // Reads one index file's text; `type` the class it lists ('N', 'V', 'A', 'D').
  void Parse(const std::string& text, char type);

  // The classes of a word ("ice cream" with a blank), as type characters in
  // the order N V A D; empty when WordNet does not know it.
  std::string ClassesOf(const std::string& word) const;

 private:
  std::unordered_map<std::string, unsigned char> classes_;  // bit per class
};

// 'A', 'V' or 0: the class the Czech side shows (see above).
char CzechClassOf(const std::string& czech, const CzechWords& words);

struct TypeCounts {
  long gained = 0;   // untyped pairs that got a type
  long changed = 0;  // types neither side supports, replaced
  long dropped = 0;  // such types with no class to replace them
};

TypeCounts AssignWordTypes(std::vector<WordPair>* pairs, const WordNetIndex& english,
                           const CzechWords& czech);

}  // namespace vokra::make
