#pragma once
// German-Czech pairs made through English: German -> English (trans-de-en)
// -> Czech (the English-Czech pairs as the English set orders them), and
// back: Czech -> English -> German.
//
// A pair is kept only with evidence:
//   - it is reached through more than one English word (Haus -> house, home
//     -> dům);
//   - or it is confirmed in both directions: the Czech word is among the
//     best three of the German word's candidates and the German word among
//     the best three of the Czech word's candidates reached back through
//     English (inverse consultation);
//   - or its single English word is unambiguous: one sense in WordNet and
//     one Czech translation.
// Its score adds, over its English words, the weight of the German word's
// sense (its own lines, earlier lines and earlier alternatives weigh more)
// times the weight of the Czech word among the English word's translations,
// and the same product seen from the Czech side (the English word's place
// among the Czech word's, the German word's among the English word's: first
// by the place of the English word in the line, then by how common the
// German word is); a word-class clash (a German verb reached through an
// English noun sense) weighs a fifth.
#include <functional>
#include <string>
#include <vector>

#include "freedict_pairs.h"
#include "trans_de_en.h"

namespace vokra::make {

struct PivotPair {
  WordPair pair;                     // german in .english, gender in .label
  double score = 0;
  std::vector<std::string> pivots;   // the English words, best first
  bool confirmed = false;
  bool unambiguous = false;
  std::string aspectOf;              // the prefixed Czech verb that lent its evidence
  long czechFrequency = 0;           // English headwords translated by the Czech word
};

struct PivotStats {
  long germanWords = 0;
  long candidates = 0;
  long noEvidence = 0;      // candidates without evidence
  long belowThreshold = 0;  // with evidence, score below the threshold
  long kept = 0;
};

// How many senses WordNet gives an English word (0 when unknown).
using SenseCount = std::function<int(const std::string& english)>;

struct PivotInput {
  const std::vector<GermanSense>* senses = nullptr;
  // English-Czech pairs in the order the English set shows them (best
  // translation of a headword first), with their homograph strengths.
  const std::vector<WordPair>* englishCzech = nullptr;
  const std::vector<double>* strengths = nullptr;  // may be empty
  // Czech-English pairs of a source of their own (czech in .english); may be null.
  const std::vector<WordPair>* czechEnglish = nullptr;
  SenseCount senseCount;
  // How common a German word is (trans-de-en's line counts); may be empty.
  std::function<long(const std::string& german)> germanFrequency;
  double threshold = 0;
};

// The kept pairs, grouped by German word (in order of first appearance) and
// within a word by score, then Czech word frequency.
std::vector<PivotPair> PivotGermanCzech(const PivotInput& input, PivotStats* stats);

// The Czech word with its long vowels shortened (psát -> psat).
std::string ShortVowels(const std::string& czech);
// The plain verbs a Czech infinitive may be made from by a prefix, vowels
// shortened as a prefix does (napsat -> psat, the key of psát; uvařit ->
// vařit); empty for other words.
std::vector<std::string> CzechVerbWithoutPrefix(const std::string& verb);

// One line of the maker's report for a pair:
// "Haus <tab> dům <tab> 1.83 <tab> house,home <tab> confirmed".
std::string EvidenceLine(const PivotPair& pair);

}  // namespace vokra::make
