#pragma once
// The interface through which the phrase search reaches the phrase tables.
#include <string_view>
#include <vector>

#include "dictionary/phrase/hit_sink.h"
#include "dictionary/phrase/phrase_result.h"

namespace vokra {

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
