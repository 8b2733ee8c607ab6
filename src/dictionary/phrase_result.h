#pragma once
// One hit of the sentence search over the phrase tables, and the interface
// through which the phrase search reaches the tables.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/phrase_hits.h"

namespace vokra {

struct PhraseResult {
  std::string foreign;        // the foreign sentence
  std::string home;           // the home-language sentence
  std::string third;          // not used by the sentence search
  long sentence = 0;          // record number where the pair starts
  std::int32_t score = 0;
  std::uint16_t synonymFlags = 0;  // bit 0/1: query word 1/2 matched only through a synonym
  std::uint16_t colour = 0;        // 23 for a marked sentence class, else 0
  // The search words through which query words 1 and 2 matched (a form or
  // a synonym of the typed word), so the display can mark them.
  std::string matchedWords[2];
};

class PhraseTables {
 public:
  virtual ~PhraseTables() = default;
  virtual bool IsOpen() const = 0;
  // The sentence search; 1 after a search on an open set, else 0.
  virtual int Search(int direction, std::string_view query, std::vector<PhraseResult>* results) = 0;
  // Turns results into display blocks.
  virtual void BuildHitBlocks(int direction, const std::vector<PhraseResult>& results,
                              std::string_view queryWords, HitSink& sink) const = 0;
};

}  // namespace vokra
