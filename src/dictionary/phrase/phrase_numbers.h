#pragma once
// The packed numbers of the phrase tables.
//
// A three-character number holds bytes b0 b1 b2 in base 253, the byte 254
// standing for an absent leading digit:
//   254 254 b2  ->  b2
//   254 b1  b2  ->  b1 * 253 + b2
//   b0  b1  b2  ->  b0 * 64009 + b1 * 253 + b2
// A postings record (column VETA, 252 characters) holds 84 such numbers;
// posting p (1-based) lies in record (p - 1) / 84 + 1 at character
// 3 * ((p - 1) % 84) + 1 (1-based).
#include <string>
#include <string_view>

namespace vokra {

constexpr int kPostingsPerRecord = 84;
constexpr int kPhraseNumberBytes = 3;

// -1 when the text is shorter than three characters.
long DecodePhraseNumber(std::string_view three);
// The shortest form (leading 254 bytes); values past 253^3 - 1 are refused
// with an empty text.
std::string EncodePhraseNumber(long value);

long PostingRecord(long posting);   // 1-based record number
int PostingOffset(long posting);    // 0-based character offset in VETA

}  // namespace vokra
