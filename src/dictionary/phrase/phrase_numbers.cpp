#include "dictionary/phrase/phrase_numbers.h"

namespace vokra {

namespace {
constexpr int kAbsent = 254;
constexpr long kBase = 253;
}  // namespace

long DecodePhraseNumber(std::string_view three) {
  if (three.size() < kPhraseNumberBytes) return -1;
  const int b0 = static_cast<unsigned char>(three[0]);
  const int b1 = static_cast<unsigned char>(three[1]);
  const int b2 = static_cast<unsigned char>(three[2]);
  if (b0 == kAbsent && b1 == kAbsent) return b2;
  if (b0 == kAbsent) return b1 * kBase + b2;
  return b0 * kBase * kBase + b1 * kBase + b2;
}

std::string EncodePhraseNumber(long value) {
  if (value < 0 || value >= kBase * kBase * kBase) return {};
  const char b2 = static_cast<char>(value % kBase);
  const long high = value / kBase;
  if (high == 0) return {static_cast<char>(kAbsent), static_cast<char>(kAbsent), b2};
  if (high < kBase) return {static_cast<char>(kAbsent), static_cast<char>(high), b2};
  return {static_cast<char>(high / kBase), static_cast<char>(high % kBase), b2};
}

long PostingRecord(long posting) { return (posting - 1) / kPostingsPerRecord + 1; }

int PostingOffset(long posting) {
  return static_cast<int>(kPhraseNumberBytes * ((posting - 1) % kPostingsPerRecord));
}

}  // namespace vokra
