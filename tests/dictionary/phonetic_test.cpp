#include "dictionary/forms/phonetic.h"

#include <gtest/gtest.h>

namespace vokra {
namespace {

TEST(PhoneticTest, BytesToIpa) {
  struct Case {
    std::string bytes;
    std::string ipa;
  } cases[] = {
      {"\xF7i:", "ði\u02D0"},
      {"\xF7\xB6", "ðə"},
      {"\x95h\xB2pi", "\u02C8hæpi"},
      {"\xA2\xA9\xA7k", "θɪŋk"},
      {"t\xB5\xB1p", "tʃɒp"},
      {"", ""},
      // Upper-cased words of the line keep their letters.
      {"\x8E\xC1" "BA", "ŽÁBA"},
  };
  for (const auto& c : cases) EXPECT_EQ(PhoneticToIpa(c.bytes), c.ipa) << c.bytes;
}

TEST(PhoneticTest, EveryTableByteRoundTrips) {
  int symbols = 0;
  for (int b = 0; b < 256; ++b) {
    char32_t ipa = PhoneticByteToIpa(static_cast<unsigned char>(b));
    if (ipa == 0) continue;
    ++symbols;
    std::string one(1, static_cast<char>(b));
    std::string back;
    EXPECT_TRUE(IpaToPhonetic(PhoneticToIpa(one), &back)) << b;
    EXPECT_EQ(back, one) << b;
  }
  // ASCII letters are their own IPA letters; the core English set is there.
  EXPECT_EQ(PhoneticByteToIpa('a'), 0u);
  EXPECT_GE(symbols, 20);
}

TEST(PhoneticTest, IpaToBytes) {
  std::string bytes;
  EXPECT_TRUE(IpaToPhonetic("ˈhɛləʊ", &bytes));
  EXPECT_EQ(bytes, "\x95h\xB4l\xB6\xA6");
  EXPECT_TRUE(IpaToPhonetic("t͡ʃɜːɡ", &bytes));  // tie bar dropped, script g is g
  EXPECT_EQ(bytes, "t\xB5\xB0:g");
  std::string plain;
  EXPECT_TRUE(IpaToPhonetic("bˈʌʔn̩", &bytes));  // espeak-ng's "button": the syllabic mark is dropped
  EXPECT_TRUE(IpaToPhonetic("bˈʌʔn", &plain));
  EXPECT_EQ(bytes, plain);
  EXPECT_TRUE(IpaToPhonetic("ɬ", &bytes));
  EXPECT_EQ(bytes, "l");
  EXPECT_FALSE(IpaToPhonetic("a\u4E00b\xFF", &bytes));
  EXPECT_EQ(bytes, "a?b?");
}

}  // namespace
}  // namespace vokra
