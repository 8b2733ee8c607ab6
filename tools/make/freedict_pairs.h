#pragma once
// Turns FreeDict English-Czech dictd entries into clean word pairs.
//
// An entry looks like
//     abandon <v>
//     [label] vzdát se
//              Note: čeho
// The first line is the headword with its part-of-speech tags, the second the
// translation with an optional leading "[label]", and an optional note line.
//
// Word types: each part-of-speech tag maps to one character of the TYPE
// column: n N, adj A, v V, adv D, pron O, num C, prep E, conj J, interj I;
// a tag list containing pl ("n, pl") is P (plural). Unknown tags: no type.
#include <string>
#include <vector>

#include "dictd_source.h"

namespace vokra::make {

// Which dictionary a pair comes from.
enum class PairSource : unsigned char {
  kEnglishCzech,  // the English-Czech dictionary alone
  kCzechEnglish,  // the Czech-English dictionary alone
  kBoth,          // both hold it
};

struct WordPair {
  std::string english;  // UTF-8
  std::string czech;    // UTF-8
  std::string type;     // one character or empty
  std::string label;    // without brackets, or empty
  PairSource source = PairSource::kEnglishCzech;

  bool operator==(const WordPair&) const = default;
};

// The type character of a tag list such as "n, pl"; empty when unknown.
std::string TypeOfTags(const std::string& tags);

// Parses one entry; false when it is not a word pair (the database's own
// "00-database-..." entries, entries without a translation). A translation
// spelled like its headword ("hotel" -> "hotel") is a pair.
bool ParseFreedictEntry(const DictdEntry& entry, WordPair* pair);

struct PairStats {
  long entries = 0;
  long untranslated = 0;  // a headword with no translation at all
  long duplicates = 0;    // repeated pairs, and untyped copies of typed ones
  long rejected = 0;      // not a pair at all
};

// All clean pairs of a source in index order, duplicates removed. A pair the
// source lists both with and without a word type is kept once, with the type,
// where the typed copy stands. Pairs differing only in capitals are kept:
// their capital flags differ.
std::vector<WordPair> CleanPairs(const std::vector<DictdEntry>& entries, PairStats* stats);

}  // namespace vokra::make
