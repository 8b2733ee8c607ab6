#pragma once
// The generated word list: every headword that begins like the typed word,
// and the words related to it through its translations.
//
// Phase 1 (current direction) takes the pairs whose headword key (see
// GeneratedListKey) equals the typed word's, in dictionary order. Phase 2
// looks each of their translations up in the other direction and gathers
// the pairs found there; phase 3 looks the translations of those up again
// in the starting direction. The list shows the phase-1 pairs as found,
// then a separator row (four blanks, record 0) and the phase-3 pairs sorted
// like list-search results, one pair per headword, leaving out pairs phase
// 1 already shows. The separator stands only where related pairs follow.
//
// In direction 1 a label filter applies to every phase: the first pair's
// label with every character but A, B, C and P blanked; a pair passes when
// the filter contains its label (an empty label reads as a blank). A first
// pair without label sets no filter.
#include <string>
#include <vector>

#include "dictionary/set/list_search.h"

namespace vokra {

struct GeneratedListRequest {
  std::string text;        // as typed, single-byte
  bool searchOn = false;   // "SEARCHON": keys compare lower-cased
  long limit = 1000;       // "NUMLIST": rows of phases 1 and 3 together
  int sortLength = 0;      // "SORTLISTNUM"
};

// The first four characters of a text cut before "(" and "/" with trailing
// blanks removed; lower-cased with searchOn.
std::string GeneratedListKey(const std::string& text, bool searchOn);

// Builds the list (empty when nothing begins like the text). Leaves the
// engine in its direction on the record it was on.
std::vector<ResultRow> BuildGeneratedRows(CDictEngine& engine, const GeneratedListRequest& request);

}  // namespace vokra
