#pragma once
// Puts first the translation a person would give. Every pair gets a
// strength; the pairs of one headword are shown strongest first (record
// order for English headwords, the homograph order for Czech ones), ties in
// the source's order.
//
// The strength of a pair English E - Czech C multiplies
//   - the share of C among the translations of E, each translation weighed
//     by how often its words occur in the Czech side of the whole dictionary
//     (no Czech frequency list is at hand: the dictionary is the corpus);
//   - the fourth root of the share of E among the translations of C, each
//     weighed by its SUBTLEX-US count (how often it is said in English): a
//     Czech word that mostly means E helps it a little, as a word with
//     many meanings (veselý, sám) is not a worse translation for each;
//   - how often E is used as the part of speech of the pair by WordNet's tag
//     counts ("dog" is mostly a noun, so "pronásledovat" goes down). A pair
//     without a type takes its Czech side's type from other pairs, else
//     counts as E's most common part of speech;
//   - (n + 1)^2, n the number of English phrases with the word E whose
//     Czech side holds a word beginning with the stem of C ("house arrest" -
//     "domácí vězení" does not count for "dům", "white house" - "bílý dům"
//     does), for one-word E and C ("dívat se" is one word here).
// A text of several words counts as its rarest word, divided by 10 (English)
// or 5 (Czech) per further word; a hyphenated English compound ("with-it")
// is one word with its own count.
//
// The check list tests/make/first-translations.txt measures the result.
#include <vector>

#include "english_word_counts.h"
#include "freedict_pairs.h"
#include "wordnet_tag_counts.h"

namespace vokra::make {

// Which headwords the strengths order.
enum class HeadwordSide {
  kEnglish,  // as above
  kCzech,    // the share of E among C's translations whole, the share of C
             // among E's as its square root: a Czech headword's first row is
             // the English word mostly translated by it ("chtít": "want"
             // before "wanna")
};

// The strength of each pair (same order as the pairs; higher goes first).
std::vector<double> TranslationStrengths(const std::vector<WordPair>& pairs,
                                         const EnglishWordCounts& englishCounts,
                                         const WordNetTagCounts& partsOfSpeech,
                                         HeadwordSide side = HeadwordSide::kEnglish);

// Moves the pairs of each English headword (its core, first letter in lower
// case, as the index keys it) together where the first of them stood,
// strongest first, ties in the given order. strengths (and carried, when
// given) follow their pairs.
void OrderByEnglishHeadword(std::vector<WordPair>* pairs, std::vector<double>* strengths,
                            std::vector<double>* carried = nullptr);

}  // namespace vokra::make
