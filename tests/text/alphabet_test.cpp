#include "text/alphabet.h"

#include <gtest/gtest.h>

#include "text/language.h"

namespace vokra {
namespace {

// Restores language 0 after each test so the global state does not leak.
class AlphabetTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguageNumber(0); }
};

// The distinct letters of an alphabet, placeholders and digraph marks left out.
std::string DistinctLetters(Alphabet alphabet) {
  std::string letters;
  for (char c : AlphabetLetters(alphabet)) {
    if (c == '\x01' || c == '\x02') continue;
    if (letters.find(c) == std::string::npos) letters.push_back(c);
  }
  return letters;
}

TEST_F(AlphabetTest, TablesHaveTheirLengths) {
  EXPECT_EQ(AlphabetLetters(Alphabet::Czech).size(), 109u);
  EXPECT_EQ(AlphabetLetters(Alphabet::German).size(), 107u);
  EXPECT_EQ(AlphabetLetters(Alphabet::Western).size(), 142u);
  EXPECT_EQ(AlphabetLetters(Alphabet::Russian).size(), 77u);
  EXPECT_EQ(AlphabetLetters(Alphabet::CentralEuropean).size(), 147u);
  EXPECT_EQ(AlphabetEnd(Alphabet::Czech), 0xAE);
  EXPECT_TRUE(AlphabetLetters(Alphabet::None).empty());
}

TEST_F(AlphabetTest, ForeignAlphabetFollowsLanguageNumber) {
  const Alphabet expected[kLanguageCount] = {
      Alphabet::Czech,   Alphabet::Western,         Alphabet::None,
      Alphabet::German,  Alphabet::Russian,         Alphabet::Western,
      Alphabet::Western, Alphabet::Western,         Alphabet::Czech,
      Alphabet::CentralEuropean, Alphabet::CentralEuropean, Alphabet::CentralEuropean,
      Alphabet::CentralEuropean, Alphabet::CentralEuropean, Alphabet::CentralEuropean};
  for (int n = 0; n < kLanguageCount; ++n) EXPECT_EQ(ForeignAlphabet(n), expected[n]) << n;
}

// Every letter, every pair of letters, and the whole alphabet as one word
// encode to codes in order and decode to themselves.
TEST_F(AlphabetTest, LetterTextRoundTripsInEveryAlphabet) {
  for (Alphabet alphabet : {Alphabet::Czech, Alphabet::German, Alphabet::Western,
                            Alphabet::Russian, Alphabet::CentralEuropean}) {
    const std::string letters = DistinctLetters(alphabet);
    const unsigned char end = AlphabetEnd(alphabet);
    for (char a : letters) {
      for (char b : letters) {
        std::string text{a, b};
        std::string key = text;
        EncodeKey(key, alphabet);
        ASSERT_FALSE(key.empty());
        for (char code : key) {
          ASSERT_GE(static_cast<unsigned char>(code), 0x41);
          ASSERT_LT(static_cast<unsigned char>(code), end);
        }
        DecodeKey(key, alphabet);
        ASSERT_EQ(key, text) << static_cast<int>(alphabet);
      }
    }
    std::string key = letters;
    if (alphabet != Alphabet::Russian) key += "ch Ch CH c";
    const std::string text = key;
    EncodeKey(key, alphabet);
    DecodeKey(key, alphabet);
    EXPECT_EQ(key, text);
  }
}

TEST_F(AlphabetTest, CzechDigraphIsOneLetter) {
  struct Case {
    std::string text;
    std::string key;
  };
  const Case cases[] = {
      {"chata", "\x86\x78\x9C\x78"},
      {"Chata", "\x4F\x78\x9C\x78"},
      {"CHATA", "\x45\x4E\x41\x65\x41"},
      {"cH", "\x7C\x4E"},
      {"c", "\x7C"},    // trailing c at the end of the text
      {"ach", "\x78\x86"},
      {"1 ch", "1 \x86"},  // bytes outside the alphabet stay as they are
  };
  for (const Case& c : cases) {
    std::string key = c.text;
    EncodeKey(key, false);
    EXPECT_EQ(key, c.key) << c.text;
    DecodeKey(key, false);
    EXPECT_EQ(key, c.text);
  }
}

TEST_F(AlphabetTest, KeysSortInDictionaryOrder) {
  // Czech: a á ä b c č ... h ch i; capitals before small letters.
  const char* ordered[] = {"Zebra", "a", "\xE1", "\xE4", "b", "c", "\xE8", "h", "hz", "ch", "i",
                           "s", "\x9A", "z", "\x9E"};
  std::string previous;
  for (const char* word : ordered) {
    std::string key = word;
    EncodeKey(key, false);
    EXPECT_LT(previous, key) << word;  // std::string compares as unsigned bytes
    previous = key;
  }
  // German: s < ß < š.
  SetLanguageNumber(3);
  std::string s = "s", sz = "\xDF", sh = "\x9A";
  for (std::string* t : {&s, &sz, &sh}) EncodeKey(*t, true);
  EXPECT_LT(s, sz);
  EXPECT_LT(sz, sh);
}

TEST_F(AlphabetTest, ForeignSideOfLanguageTwoIsKeptAsTyped) {
  SetLanguageNumber(2);
  std::string key = "chata \xE1";
  EncodeKey(key, true);
  EXPECT_EQ(key, "chata \xE1");
  DecodeKey(key, true);
  EXPECT_EQ(key, "chata \xE1");
  EncodeKey(key, false);  // the home side is still Czech
  EXPECT_EQ(key.substr(0, 1), "\x86");
}

TEST_F(AlphabetTest, RussianSideUsesCyrillicAlphabet) {
  SetLanguageNumber(4);
  std::string key = "\xE0\xE1\xB8";  // а б ё
  EncodeKey(key, true);
  EXPECT_EQ(key, "\x62\x63\x68");
  DecodeKey(key, true);
  EXPECT_EQ(key, "\xE0\xE1\xB8");
}

TEST_F(AlphabetTest, CapitalTestFollowsAlphabetRange) {
  struct Case {
    int language;
    bool foreignSide;
    unsigned char ch;
    bool upper;
  };
  const Case cases[] = {
      {0, false, 0x8E, true},  {0, false, 0x9E, false}, {0, false, 'A', true},
      {0, false, 'a', false},  {0, false, '[', false},  {0, false, '1', false},
      {0, false, 0xA7, false},  // not a letter of the alphabet
      {4, true, 0xDF, true},   {4, true, 0xE0, false},  {4, true, 0xC0, true},
      {4, true, 'A', false},   {4, false, 0xDF, false},  // home side stays Czech
      {2, true, 'Q', true},    {2, true, 0xC1, false},  {2, true, 'q', false},
      {1, true, 'Z', true},    {1, true, 0xC1, true},   {1, true, 0x8A, true},
      {1, true, 0x8E, false},  {1, true, 'a', false},
      {9, true, 0xAF, true},   {9, true, 0x9F, false},  {3, true, 0x8E, true},
  };
  for (const Case& c : cases) {
    SetLanguageNumber(c.language);
    EXPECT_EQ(IsUpperLang(static_cast<char>(c.ch), c.foreignSide), c.upper)
        << "language " << c.language << " byte " << int(c.ch);
  }
}

TEST_F(AlphabetTest, LanguageNumbersOutOfRangeSelectCzech) {
  SetLanguageNumber(4);
  EXPECT_EQ(LanguageNumber(), 4);
  SetLanguageNumber(99);
  EXPECT_EQ(LanguageNumber(), 0);
  SetLanguageNumber(-1);
  EXPECT_EQ(LanguageNumber(), 0);
}

}  // namespace
}  // namespace vokra
