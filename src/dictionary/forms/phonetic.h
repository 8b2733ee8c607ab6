#pragma once
// The bytes of pronunciation texts and the IPA characters they stand for.
//
// Pronunciations (the pronunciation file, the grammar text file and the
// pronunciation line built from them) are single-byte text in which lower-case
// ASCII letters are the IPA letters of the same shape, ":" is the length mark
// and a set of otherwise unused bytes (symbols of code page 1250, never
// letters, so an upper-cased word in the same line keeps its look) are the
// other IPA symbols: 0xF7 is "ð", 0xB6 is "ə", and so on (the table in
// phonetic.cpp). The display converts them to IPA; the dictionary maker
// converts IPA back to these bytes.
#include <string>
#include <string_view>

#include "text/codepage.h"

namespace vokra {

// The IPA character a pronunciation byte stands for, or 0 when the byte has
// no phonetic meaning of its own (ASCII letters, digits, blanks and the
// language's ordinary letters).
char32_t PhoneticByteToIpa(unsigned char byte);

// A pronunciation text as UTF-8 IPA for display. Bytes without a phonetic
// meaning are converted as text of the given code page.
std::string PhoneticToIpa(std::string_view bytes, CodePage cp = CodePage::Cp1250);

// UTF-8 IPA text -> pronunciation bytes. ASCII stays as it is, "ː" becomes
// ":", "ɡ" becomes "g", tie bars are dropped; each symbol of the table becomes
// its byte. A character without a byte becomes "?" and makes the result
// false (the text is still converted whole).
bool IpaToPhonetic(std::string_view utf8, std::string* bytes);

}  // namespace vokra
