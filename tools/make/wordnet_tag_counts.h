#pragma once
// How often each English word was met as each part of speech: the sense tag
// counts of WordNet (Debian wordnet-base, cntlist.rev), summed per part of
// speech. A line is "SENSE-KEY SENSE-NUMBER TAG-COUNT", the sense key
// "lemma%T:..." with T 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective
// satellite. So "dog" counts 42 as a noun and 2 as a verb.
#include <array>
#include <string>
#include <unordered_map>

namespace vokra::make {

enum class PartOfSpeech { kNoun, kVerb, kAdjective, kAdverb };

class WordNetTagCounts {
 public:
  using Counts = std::array<long, 4>;  // indexed by PartOfSpeech

  // False with a message when the file cannot be read or holds no counts.
  bool Load(const std::string& path, std::string* error);
  // Reads the lines of the text; returns how many were read.
  long Parse(const std::string& text);

  // The counts of a lower-case word ("ice cream" with a blank); all 0 when
  // unknown.
  Counts Of(const std::string& word) const;

 private:
  std::unordered_map<std::string, Counts> counts_;
};

}  // namespace vokra::make
