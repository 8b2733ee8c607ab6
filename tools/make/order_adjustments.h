#pragma once
// Corrections to the translation strengths of translation_ranker.h from what
// the Czech spelling dictionary, WordNet and the second dictionary know,
// applied per English headword:
//   - a pair both dictionaries hold rises (x kConfirmedFactor);
//   - a translation that is an inflected form of another translation of the
//     same headword sinks ("bohatí" below "bohatý"), and so does an English
//     plural beside its singular among the translations of one Czech word
//     ("coins" below "coin");
//   - a verb that is another translation with a perfective prefix goes
//     below it, a little (x kPrefixedFactor: "napsat" below "psát");
//   - a verb without the "se" or "si" another translation of the same
//     headword has sinks ("dívat" below "dívat se");
//   - a one-word translation the Czech spelling dictionary does not know
//     sinks (it is not Czech, or misspelt), and so does a pair whose one-word
//     English side the English spelling dictionary does not know ("chtít" -
//     "wanna");
//   - a translation whose Czech word class (a verb or adjective as
//     word_types.h tells it, a noun made from a verb by its ending: "-ní",
//     "-tí") contradicts the headword's main class sinks, whatever type the
//     pair has ("life" is a noun: "životní" goes below "život"; "government"
//     - "vládní"). The main class is the one WordNet's tag counts give at
//     least 70 % of the time, or for a word they hardly count, the only
//     class WordNet's index lists.
#include <functional>
#include <string>
#include <vector>

#include "czech_words.h"
#include "freedict_pairs.h"
#include "word_types.h"
#include "wordnet_tag_counts.h"

namespace vokra::make {

constexpr double kConfirmedFactor = 8;
constexpr double kSinkFactor = 0.2;
constexpr double kPrefixedFactor = 0.5;

struct AdjustmentCounts {
  long confirmed = 0;
  long inflected = 0;
  long withoutReflexive = 0;
  long prefixed = 0;
  long plural = 0;
  long notCzech = 0;
  long notEnglish = 0;
  long otherClass = 0;
};

// The factor each pair's strengths are to be multiplied by (same order as
// the pairs); *counts the corrections. knowsEnglish: whether the English
// spelling dictionary knows a word; classes: WordNet's index.
std::vector<double> StrengthFactors(const std::vector<WordPair>& pairs, const CzechWords& czech,
                                    const std::function<bool(const std::string&)>& knowsEnglish,
                                    const WordNetTagCounts& tags, const WordNetIndex& classes,
                                    AdjustmentCounts* counts);

}  // namespace vokra::make
