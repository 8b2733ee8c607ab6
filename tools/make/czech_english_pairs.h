#pragma once
// The Czech-English FreeDict dictionary as a second, independent source of
// pairs. Its entries look like
//     peníze /pˈeɲiːze/
//     money
// or, with several senses,
//     asi /ˈasi/
//     1. about, approximately
//     2. probably
// It is small (some 500 everyday words), so it does not make a dictionary of
// its own: a pair both dictionaries hold is marked (the ranker puts it
// higher), and its pairs fill the Czech headwords the English-Czech side
// lacks.
#include <vector>

#include "dictd_source.h"
#include "freedict_pairs.h"

namespace vokra::make {

// The pairs of the entries, English side first, source kCzechEnglish.
std::vector<WordPair> ParseCzechEnglishEntries(const std::vector<DictdEntry>& entries);

struct MergeCounts {
  long both = 0;   // English-Czech pairs the other dictionary confirms
  long added = 0;  // pairs added for Czech headwords the English-Czech side lacks
};

// Marks the pairs of *pairs that czechEnglish holds too (English and Czech
// side alike, capitals aside) as kBoth and appends the pairs of Czech
// headwords *pairs does not have.
MergeCounts MergeCzechEnglish(std::vector<WordPair>* pairs, const std::vector<WordPair>& czechEnglish);

}  // namespace vokra::make
