#include <algorithm>

#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_table_set.h"

namespace vokra {

namespace {

constexpr int kMaxMarks = 5;
const std::string kSentenceIndent(6, ' ');

}  // namespace

// Each result becomes a block: the typed-side sentence (indented by six
// spaces) with the query words marked, and the other sentence appended
// after it as an annotation.
void PhraseTableSet::BuildHitBlocks(int direction, const std::vector<PhraseResult>& results,
                                    std::string_view queryWords, HitSink& sink) const {
  const PhraseQuery query = ParsePhraseQuery(NormalisePhraseQuery(queryWords));
  for (const PhraseResult& result : results) {
    HitItemDraft typed;
    typed.text = kSentenceIndent + (direction == 1 ? result.home : result.foreign);
    typed.group = 2;
    typed.styleOverride = direction == 1 ? result.colour : 0;
    int marks = 0;
    for (size_t i = 0; i < query.words.size() && marks < kMaxMarks; ++i) {
      const PhraseWord& word = query.words[i];
      const std::string searched = word.prefix ? word.text + "*" : word.text;
      // A repeated query word is looked for after its previous occurrence.
      int from = 0;
      for (size_t j = 0; j < i; ++j)
        if (query.words[j].text == word.text && typed.starts[j] >= 0)
          from = std::max(from, typed.starts[j] + 1);
      int at = FindQueryWord(typed.text, searched, from);
      int length = static_cast<int>(word.text.size());
      // Not there as typed: the form or synonym through which it matched.
      if (at < 0 && i < 2 && !result.matchedWords[i].empty()) {
        at = FindQueryWord(typed.text, result.matchedWords[i], from);
        length = static_cast<int>(result.matchedWords[i].size());
      }
      const bool synonym = i < 2 && (result.synonymFlags >> i) & 1;
      if (at >= 0) typed.Mark(static_cast<int>(i), at, length, synonym ? kHitCodeSynonym : 0);
      ++marks;
    }
    HitItemDraft other;
    other.text = direction == 1 ? result.foreign : result.home;
    other.group = 2;
    other.styleOverride = direction == 1 ? 0 : result.colour;
    other.Mark(0, static_cast<int>(typed.text.size()), 0);

    HitBlockDraft block;
    block.items.push_back(std::move(typed));
    block.items.push_back(std::move(other));
    sink.AddBlock(std::move(block));
  }
}

}  // namespace vokra
