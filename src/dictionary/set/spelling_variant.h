#pragma once
// Spelling variants tried when a headword is not found as typed: German "ß"
// and "ss", Russian "ё" and "е" (code page 1251 bytes 0xB8 and 0xE5).
#include <string>

namespace vokra {

// The variant of text for a language number: every "ß" becomes "ss" (or, if
// there is none, every "ss" becomes "ß"); every "ё" becomes "е" (or every "е"
// becomes "ё"). False when the language has no variant or the text no such
// letter.
bool SpellingVariant(const std::string& text, int languageNumber, std::string* variant);

}  // namespace vokra
