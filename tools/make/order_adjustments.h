#pragma once
// Corrections to the translation strengths of translation_ranker.h from what
// the Czech spelling dictionary and the second dictionary know, applied per
// English headword:
//   - a pair both dictionaries hold rises (x kConfirmedFactor);
//   - a translation that is an inflected form of another translation of the
//     same headword sinks ("bohatí" below "bohatý");
//   - a one-word translation the Czech spelling dictionary does not know
//     sinks (it is not Czech, or misspelt), and so does a pair whose one-word
//     English side the English spelling dictionary does not know ("chtít" -
//     "wanna");
//   - an untyped translation whose Czech word class (see word_types.h)
//     contradicts the headword's main class in WordNet's tag counts sinks
//     ("life" is a noun: "životní" goes below "život").
#include <functional>
#include <string>
#include <vector>

#include "czech_words.h"
#include "freedict_pairs.h"
#include "wordnet_tag_counts.h"

namespace vokra::make {

constexpr double kConfirmedFactor = 8;
constexpr double kSinkFactor = 0.2;

struct AdjustmentCounts {
  long confirmed = 0;
  long inflected = 0;
  long notCzech = 0;
  long notEnglish = 0;
  long otherClass = 0;
};

// The factor each pair's strengths are to be multiplied by (same order as
// the pairs); *counts the corrections. knowsEnglish: whether the English
// spelling dictionary knows a word.
std::vector<double> StrengthFactors(const std::vector<WordPair>& pairs, const CzechWords& czech,
                                    const std::function<bool(const std::string&)>& knowsEnglish,
                                    const WordNetTagCounts& tags, AdjustmentCounts* counts);

}  // namespace vokra::make
