#pragma once
// One hit of the sentence search over the phrase tables.
#include <cstdint>
#include <string>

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

}  // namespace vokra
