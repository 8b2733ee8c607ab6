#pragma once
// The base-word fallback of a look-up: when the word typed is not a
// headword, its base form from the word-form table is looked up instead.
#include <string>

namespace vokra {

class CDictEngine;

// After FindTyped(input) gave `found`: tries the base form when the rules
// want it. Returns the new found flag; *base is the base form when it was
// used (the engine then stands on its entry), else empty.
int BaseWordLookup(CDictEngine& engine, const std::string& input, int found, std::string* base);

}  // namespace vokra
