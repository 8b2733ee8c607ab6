#pragma once
// Conversion between the single-byte code pages the dictionary data is kept
// in (Central European, Cyrillic and Western Windows code pages) and UTF-8,
// which is what the terminal, the clipboard and Qt speak.
#include <cstddef>
#include <string>
#include <string_view>

namespace vokra {

enum class CodePage { Cp1250 = 1250, Cp1251 = 1251, Cp1252 = 1252 };

// Single-byte text of the code page -> UTF-8.
std::string ToUtf8(std::string_view bytes, CodePage cp);

// UTF-8 -> single-byte text of the code page; characters without a place in
// the code page (and invalid UTF-8 sequences) become "?".
std::string FromUtf8(std::string_view utf8, CodePage cp);

// The code page a DBF language-driver byte names (0xC8/0x64 etc. -> 1250,
// 0xC9/0x65 -> 1251, 0x03/0x57 -> 1252), default 1250.
CodePage CodePageOfDbfMark(unsigned char mark);

// The code page of a dictionary side: Cyrillic for the foreign side of the
// Russian dictionaries, else Central European.
CodePage CodePageOfSide(int languageNumber, bool foreignSide);

// Decode one UTF-8 code point at pos (advancing pos); invalid bytes give
// U+FFFD and advance one byte. At or past the end it returns U+FFFD and
// leaves pos at the end.
char32_t NextCodePoint(std::string_view utf8, size_t& pos);

// Append the UTF-8 form of one code point (surrogates and values past
// U+10FFFF become U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace vokra
