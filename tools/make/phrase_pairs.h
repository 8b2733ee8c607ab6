#pragma once
// Chooses the word pairs that feed the phrase tables and the corpora: the
// pairs with several words on either side ("piece of cake" - "hračka",
// "abandon" - "vzdát se"), as sentence pairs in code page 1250.
#include <string>
#include <vector>

#include "dictionary/phrase/phrase_table_writer.h"
#include "freedict_pairs.h"

namespace vokra::make {

// True when the UTF-8 text has two or more words once its notes in
// parentheses are left out ("pes (zvíře)" has one word).
bool HasSeveralWords(const std::string& utf8);

// The pairs with several words on either side, English as the foreign
// sentence and Czech as the home sentence, in code page 1250. Control bytes
// (which the tables use as separators) become spaces, blanks are trimmed;
// a pair that leaves a side empty, and a repeated pair, is left out.
std::vector<SentencePair> MultiWordSentencePairs(const std::vector<WordPair>& pairs);

}  // namespace vokra::make
