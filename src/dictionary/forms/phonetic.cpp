#include "dictionary/forms/phonetic.h"

#include <array>

namespace vokra {
namespace {

struct PhoneticSymbol {
  unsigned char byte;
  char32_t ipa;
};

// One byte per IPA symbol. The bytes are symbols of code page 1250 (or
// places it leaves empty), never letters, so they cannot be confused with the
// upper-cased words the pronunciation line may also hold.
constexpr PhoneticSymbol kSymbols[] = {
    {':', U'\u02D0'},   // ː length
    {0x95, U'\u02C8'},  // ˈ primary stress
    {0xB7, U'\u02CC'},  // ˌ secondary stress
    {0xF7, U'\u00F0'},  // ð
    {0xB6, U'\u0259'},  // ə
    {0xB2, U'\u00E6'},  // æ
    {0xA2, U'\u03B8'},  // θ
    {0xB5, U'\u0283'},  // ʃ
    {0xA4, U'\u0292'},  // ʒ
    {0xA7, U'\u014B'},  // ŋ
    {0xA6, U'\u028A'},  // ʊ
    {0xA9, U'\u026A'},  // ɪ
    {0xAB, U'\u028C'},  // ʌ
    {0xAC, U'\u0254'},  // ɔ
    {0xAE, U'\u0251'},  // ɑ
    {0xB0, U'\u025C'},  // ɜ
    {0xB1, U'\u0252'},  // ɒ
    {0xB4, U'\u025B'},  // ɛ
    {0xB8, U'\u0250'},  // ɐ
    {0xBB, U'\u00E7'},  // ç
    {0xBD, U'\u00F8'},  // ø
    {0xD7, U'\u0153'},  // œ
    {0xA1, U'\u028F'},  // ʏ
    {0xA8, U'\u0294'},  // ʔ
    {0x80, U'\u0266'},  // ɦ
    {0x82, U'\u025A'},  // ɚ
    {0x84, U'\u025D'},  // ɝ
    {0x85, U'\u0279'},  // ɹ
    {0x86, U'\u027E'},  // ɾ
    {0x87, U'\u0281'},  // ʁ
    {0x88, U'\u02B0'},  // ʰ
    {0x89, U'\u026B'},  // ɫ
    {0x8B, U'\u0303'},  // combining tilde (nasal vowel)
    {0x91, U'\u1D7B'},  // ᵻ
    {0x92, U'\u0275'},  // ɵ
    {0x93, U'\u0268'},  // ɨ
    {0x94, U'\u0289'},  // ʉ
    {0x96, U'\u0263'},  // ɣ
    {0x97, U'\u03C7'},  // χ
    {0x98, U'\u02B2'},  // ʲ
    {0x99, U'\u0272'},  // ɲ
    {0x9B, U'\u028E'},  // ʎ
};

// IPA characters that are written with a byte of another symbol or an ASCII
// letter.
constexpr PhoneticSymbol kAliases[] = {
    {'g', U'\u0261'},   // ɡ (script g) is the ASCII g
    {0xB6, U'\u1D4A'},  // ᵊ (optional schwa) is ə
    {'r', U'\u0280'},   // ʀ is written r
    {'\'', U'\u2019'},  // a typographic apostrophe
    {'l', U'\u026C'},   // ɬ (voiceless l, Welsh "ll") is written l
};

// Marks without a byte of their own: tie bars join two letters of one sound
// (t͡ʃ), and the syllabic mark (n̩) only says the letter before it carries a
// syllable; the letters simply follow each other.
bool IsDroppedMark(char32_t c) { return c == U'\u0361' || c == U'\u035C' || c == U'\u0329'; }

std::array<char32_t, 256> BuildByteTable() {
  std::array<char32_t, 256> table{};
  for (const auto& symbol : kSymbols) table[symbol.byte] = symbol.ipa;
  return table;
}

const std::array<char32_t, 256>& ByteTable() {
  static const std::array<char32_t, 256> table = BuildByteTable();
  return table;
}

}  // namespace

char32_t PhoneticByteToIpa(unsigned char byte) { return ByteTable()[byte]; }

std::string PhoneticToIpa(std::string_view bytes, CodePage cp) {
  std::string out;
  out.reserve(bytes.size() * 2);
  std::size_t plainStart = 0;
  auto flushPlain = [&](std::size_t end) {
    if (end > plainStart) out += ToUtf8(bytes.substr(plainStart, end - plainStart), cp);
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char32_t ipa = PhoneticByteToIpa(static_cast<unsigned char>(bytes[i]));
    if (ipa == 0) continue;
    flushPlain(i);
    AppendUtf8(out, ipa);
    plainStart = i + 1;
  }
  flushPlain(bytes.size());
  return out;
}

bool IpaToPhonetic(std::string_view utf8, std::string* bytes) {
  bytes->clear();
  bool complete = true;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t before = pos;
    char32_t c = NextCodePoint(utf8, pos);
    if (c < 0x80 && pos == before + 1) {
      bytes->push_back(static_cast<char>(c));
      continue;
    }
    if (IsDroppedMark(c)) continue;
    int found = -1;
    for (const auto& symbol : kSymbols)
      if (symbol.ipa == c) found = symbol.byte;
    for (const auto& alias : kAliases)
      if (found < 0 && alias.ipa == c) found = alias.byte;
    if (found < 0) {
      complete = false;
      found = '?';
    }
    bytes->push_back(static_cast<char>(found));
  }
  return complete;
}

}  // namespace vokra
