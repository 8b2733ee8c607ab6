#pragma once
// How many senses WordNet gives an English word over all parts of speech:
// the synset counts of its index files (Debian wordnet-base,
// /usr/share/wordnet/index.noun, .verb, .adj, .adv). A line is
// "lemma pos synset_cnt ...", the lemma in lower case with "_" for blanks;
// lines starting with a blank are the licence.
#include <string>
#include <unordered_map>

namespace vokra::make {

class WordNetSenses {
 public:
  // Reads the four index files of the folder; false with a message when
  // one cannot be read.
  bool Load(const std::string& folder, std::string* error);
  // Reads the lines of one index file; returns how many were read.
  long Parse(const std::string& text);
  // The senses of an English word ("ice cream" with a blank, any case);
  // 0 when unknown.
  int Of(const std::string& word) const;

 private:
  std::unordered_map<std::string, int> senses_;
};

}  // namespace vokra::make
