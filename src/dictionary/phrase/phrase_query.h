#pragma once
// The parts of the sentence search that work on plain text: reading a
// sentence pair out of the sentence stream, scoring a sentence against the
// query, and sorting the results.
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/phrase/phrase_result.h"

namespace vokra {

constexpr int kWholePhraseBonus = 50000;
constexpr int kBothWordsBonus = 5000;
constexpr int kInOrderBonus = 200;
constexpr std::size_t kHomeSentenceLimit = 1000;

// One query word as searched: a whole word or (with "*") a prefix.
struct PhraseWord {
  std::string text;     // without the "*"
  bool prefix = false;
  bool synonym = false;  // reached only through the synonym table
};

// Splits a query at the characters that separate words and joins the pieces
// with single spaces.
std::string NormalisePhraseQuery(std::string_view query);

// Where a query word ("*" making it a prefix) stands in a sentence at or
// after `from`: as the word between spaces, at the start, then without
// regard to case; a match counts at the start or after a space or one of
// ".,;:!?-". -1 when it is not there.
int FindQueryWord(std::string_view sentence, std::string_view word, int from = 0);

// The query split into words: the first two are searched through the
// index, the rest only scored.
struct PhraseQuery {
  std::vector<PhraseWord> words;
  std::string text;  // the normalised query
};
PhraseQuery ParsePhraseQuery(std::string_view normalised);

// Splits the text of a sentence pair (foreign, byte 1, home, byte 2) into its
// two sentences: bytes 2 become spaces, both are trimmed on the left, the
// home sentence is cut at 1000 characters.
void SplitSentencePair(std::string_view text, std::string* foreign, std::string* home);

// The score of the typed-side sentence, without the bonus for both words.
int ScoreSentence(std::string_view sentence, const PhraseQuery& query);

// By score descending, synonym flags ascending, sentence number ascending
// (Shell sort, gaps ..., 40, 13, 4, 1).
void SortPhraseResults(std::vector<PhraseResult>* results);

}  // namespace vokra
