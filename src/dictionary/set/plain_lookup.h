#pragma once
// The look-up of a typed word as the main window runs it on Enter (without
// trying the other direction) and as `vokra-cli lookup` runs it: the engine
// is positioned with FindTyped on the typed text; with the base-word fallback
// on, a word the dictionary does not hold as typed is tried once more through
// its base form from the word-form table (SetCompanions::BaseForm).
//
// When the fallback runs: always when nothing was found; after a hit only
// when the headword reached is neither the typed word nor a phrase starting
// with it ("psa" landing on "psací deska" runs it, "dog" on "dog days" does
// not). The base form counts as found when the headword it reaches is the
// base form itself, or (for a base form without "*") a headword that the base
// form followed by a blank starts with. Otherwise the engine goes back to the
// record the typed text reached.
//
// The word-not-found notice is due when nothing was found and the headword
// the engine stands on is not the typed word after all: the typed text
// (trailing blanks removed, lower-cased) equals neither the headword
// (trailing blanks removed, lower-cased), nor that headword cut before "("
// and "/", nor either of the two cut to the typed length.
#include <string>

#include "dictionary/set/dict_engine.h"

namespace vokra {

struct PlainLookupResult {
  // 1 when the typed text (as FindTyped reports it) or its base form was found.
  int found = 0;
  // The base form whose entry the engine now stands on; empty when the typed
  // text's own place was kept.
  std::string baseWord;
  // Nothing was found and the headword reached is not the typed word either:
  // the word-not-found notice is due (when the user wants it).
  bool wordMissing = false;
};

// Looks `typed` (text of the headword side, in the set's code page) up on the
// open set of `engine` and leaves the engine on the record to show first.
PlainLookupResult PlainLookup(CDictEngine& engine, const std::string& typed, bool baseWordFallback);

}  // namespace vokra
