#pragma once
// Tidies the source's word pairs so that each field holds what a learner
// expects there: the headword is the word itself, the translation one
// translation, notes go to the label. Every step is named and counts the rows
// it changed or dropped; the maker's report prints the counts.
//
// The steps, in the order CleanWordPairs runs them:
//   - unreadable input: control characters become blanks; a text with a
//     character code page 1250 has no place for (after the hyphen look-alikes
//     become '-') or a field over 1,000 bytes drops the pair;
//   - "´" after a letter stands for an apostrophe ("baker´s", "can´t");
//   - markup: HTML tags, escape backslashes (\" \'), "{en abacus}" cross
//     references ("počítadla ({en abacus})" -> "počítadla") and bracketed
//     field marks ("úsečka ([mat.])" -> "úsečka", label "mat");
//   - unbalanced brackets: a bracket without its partner goes;
//   - glosses: parenthesised notes at the end of a side move to the label
//     ("slovo (jednotka informace)" -> "slovo", label "jednotka informace");
//     a note longer than kLabelLimit keeps its first clause, or goes;
//   - several translations: "prodělat, prohrát, ztratit" becomes three pairs
//     (short parts only, not a clause such as ", který ...", and not when the
//     English side is a comma list itself);
//   - long explanations: a Czech side over kTextLimit characters for a short
//     English side is cut at its last clause boundary;
//   - leading articles: "a cold", "to go" become "cold", "go" when the rest is
//     one word or a headword of its own; real phrases ("a bed of roses") stay;
//   - rows without letters ("-" -> "-") go;
//   - exact duplicates go, and untyped copies of typed pairs.
#include <string>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

// The label column holds this many characters; notes are cut to fit.
constexpr size_t kLabelLimit = 40;
// A translation longer than this is an explanation, not a translation.
constexpr size_t kTextLimit = 60;

struct CleaningCount {
  std::string step;  // what was done, as the report says it
  long rows = 0;
};

// Runs every step over pairs; the counts in step order.
std::vector<CleaningCount> CleanWordPairs(std::vector<WordPair>* pairs);

// The steps one by one, for tests. Each returns whether it changed the pair
// (false from the dropping ones: the pair is to be dropped).
bool ReplaceControlCharacters(WordPair* pair);
bool FitsCodePage(WordPair* pair);  // maps look-alikes; false: drop the pair
bool AcuteToApostrophe(WordPair* pair);
bool RemoveMarkup(WordPair* pair);
bool RemoveUnbalancedBrackets(WordPair* pair);
bool MoveGlossesToLabel(WordPair* pair);
std::vector<WordPair> SplitTranslations(const WordPair& pair);  // one pair: nothing to split
bool CutExplanation(WordPair* pair);
bool HasLetters(const WordPair& pair);

// Drops exact duplicates (and untyped copies of typed pairs) in place; how
// many went.
long DropDuplicatePairs(std::vector<WordPair>* pairs);

// Strips a leading "a", "an", "the" or "to" from the English sides where the
// rest is one word or itself a headword of the list; how many changed.
long StripLeadingArticles(std::vector<WordPair>* pairs);

// The text cut to at most `limit` characters at its last clause boundary
// (", ", "; ", " - ", ". "); empty when no boundary leaves a useful head.
std::string FirstClauseWithin(const std::string& text, size_t limit);

}  // namespace vokra::make
