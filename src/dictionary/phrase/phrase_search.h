#pragma once
// The phrase search: shows a typed word or phrase in use. With the phrase
// tables of the language installed and open it runs the sentence search over
// them; otherwise it searches the grammar file (foreign side typed) and the
// text corpus, in two passes (the second with the first letter's case
// switched).
#include <string>
#include <string_view>

#include "dictionary/corpus/corpus_search.h"
#include "dictionary/phrase/hit_sink.h"
#include "dictionary/phrase/phrase_tables.h"

namespace vokra {

constexpr int kCorpusMaxHits = 50;
constexpr int kCorpusOptions = kMatchCaseSensitive | kMatchSpaceOrPunct;

// The search key of a typed query: leading spaces dropped, leading "*"
// removed; a space in front unless a "*" was typed (the key must start a
// word), a space behind when one was typed (it must end a word).
std::string PhraseSearchKey(std::string_view query);

// Moves the articles "the", "a" and "an" (any case) behind the other words.
std::string MoveArticlesLast(std::string_view key);

// The query handed to the sentence search of the phrase tables: the search
// key lower-cased, its articles moved last.
std::string PhraseTableQuery(std::string_view query);

// Runs the search for `query` typed on the side given by `direction`
// (0: foreign, 1: home). `tables` may be null. True when the sink holds at
// least one block afterwards. The caller clears the sink before a corpus
// search; with open phrase tables the search clears it itself.
bool PhraseSearch(PhraseTables* tables, const CorpusContext& context, int direction,
                  int languageNumber, std::string_view query, int options, HitSink& sink);

// One pass over the corpus for a key (at most maxHits blocks): the
// key as a whole word and as a prefix, the article attempt, then shorter
// keys while nothing is found. Returns the blocks added.
int CorpusPass(const CorpusContext& context, int direction, int languageNumber,
               const std::string& key, int maxHits, const CaseFold& fold, CorpusHitLog& log,
               HitSink& sink);

}  // namespace vokra
