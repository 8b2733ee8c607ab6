#pragma once
// Czech nouns whose stem vowel changes when they are declined: kůň - koně,
// vůz - vozu, nůž - nože, bůh - boha, vítr - větru, kámen - kamene, práce -
// pracím, kráva - krav, and those with a mobile e: pes - psa, den - dne,
// domek - domku, píseň - písně. The Czech spelling dictionary lists such
// forms as words of their own, with nothing that leads back to the noun.
//
// The candidates of a noun: its stem (the word without a final vowel) with
// one long vowel shortened (ů -> o, í -> i/e/ě, á -> a, é -> e, ou -> u) or
// its last e/ě dropped, followed by each case ending of the Czech noun
// declensions (d/t/n + e/ě and ď/ť/ň + e/ě spelled as Czech spells them).
// Most candidates are no words; the word-form collector keeps only those
// the spelling dictionary lists as words of their own.
#include <string>
#include <vector>

namespace vokra::make {

// The candidate forms of a lower-case code page 1250 noun; never the noun.
std::vector<std::string> StemAlternationCandidates(const std::string& noun1250);

}  // namespace vokra::make
