#include "text/codepage.h"

#include <gtest/gtest.h>

namespace vokra {
namespace {

std::string AllHighBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
  return s;
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  for (CodePage cp : {CodePage::Cp1250, CodePage::Cp1251, CodePage::Cp1252}) {
    std::string all = AllHighBytes();
    EXPECT_EQ(FromUtf8(ToUtf8(all, cp), cp), all) << static_cast<int>(cp);
  }
}

TEST(CodePage, KnownLettersConvertBothWays) {
  struct Case {
    CodePage cp;
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {CodePage::Cp1250, "\x9E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD", "žluťoučký"},
      {CodePage::Cp1250, "\xC8\xD8\xCC\xA9\xC1", "ČŘĚ©Á"},
      {CodePage::Cp1250, "\x80\x84\x93", "€„“"},
      {CodePage::Cp1251, "\xCF\xF0\xE8\xE2\xE5\xF2\xA8\xB8", "ПриветЁё"},
      {CodePage::Cp1252, "\xE9\xDF\xFC\x80\x9F", "éßü€Ÿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(c.bytes, c.cp), c.utf8) << c.utf8;
    EXPECT_EQ(FromUtf8(c.utf8, c.cp), c.bytes) << c.utf8;
  }
}

TEST(CodePage, UnmappableAndInvalidInputBecomesQuestionMark) {
  struct Case {
    CodePage cp;
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {CodePage::Cp1250, "a\xE4\xB8\xADz", "a?z"},       // CJK letter
      {CodePage::Cp1250, "\xD0\x96", "?"},               // Cyrillic in cp1250
      {CodePage::Cp1251, "\xC5\xBE", "?"},               // ž in cp1251
      {CodePage::Cp1250, "\xFF\xFEx", "??x"},            // bytes never valid in UTF-8
      {CodePage::Cp1250, "\xC3", "?"},                   // truncated sequence
      {CodePage::Cp1250, "\xC0\xAF", "??"},              // overlong '/'
      {CodePage::Cp1250, "\xED\xA0\x80", "???"},         // surrogate
      {CodePage::Cp1250, "\xF0\x9F\x98\x80!", "?!"},     // emoji
      {CodePage::Cp1250, std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8, c.cp), c.bytes);
}

TEST(CodePage, NextCodePointAdvancesPastEachCharacter) {
  std::string_view text = "a\xC5\xBE\xE2\x82\xAC\xF0\x9F\x98\x80\x80";
  size_t pos = 0;
  EXPECT_EQ(NextCodePoint(text, pos), U'a');
  EXPECT_EQ(pos, 1u);
  EXPECT_EQ(NextCodePoint(text, pos), U'\u017E');
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(NextCodePoint(text, pos), U'\u20AC');
  EXPECT_EQ(pos, 6u);
  EXPECT_EQ(NextCodePoint(text, pos), U'\U0001F600');
  EXPECT_EQ(pos, 10u);
  EXPECT_EQ(NextCodePoint(text, pos), U'\uFFFD');  // stray continuation byte
  EXPECT_EQ(pos, 11u);
  EXPECT_EQ(NextCodePoint(text, pos), U'\uFFFD');  // at the end
  EXPECT_EQ(pos, 11u);
}

TEST(CodePage, DbfMarksNameTheirCodePage) {
  EXPECT_EQ(CodePageOfDbfMark(0xC8), CodePage::Cp1250);
  EXPECT_EQ(CodePageOfDbfMark(0x64), CodePage::Cp1250);
  EXPECT_EQ(CodePageOfDbfMark(0xC9), CodePage::Cp1251);
  EXPECT_EQ(CodePageOfDbfMark(0x65), CodePage::Cp1251);
  EXPECT_EQ(CodePageOfDbfMark(0x03), CodePage::Cp1252);
  EXPECT_EQ(CodePageOfDbfMark(0x57), CodePage::Cp1252);
  EXPECT_EQ(CodePageOfDbfMark(0x00), CodePage::Cp1250);
}

TEST(CodePage, OnlyTheRussianForeignSideIsCyrillic) {
  EXPECT_EQ(CodePageOfSide(4, true), CodePage::Cp1251);
  EXPECT_EQ(CodePageOfSide(4, false), CodePage::Cp1250);
  EXPECT_EQ(CodePageOfSide(2, true), CodePage::Cp1250);
  EXPECT_EQ(CodePageOfSide(0, false), CodePage::Cp1250);
}

}  // namespace
}  // namespace vokra
