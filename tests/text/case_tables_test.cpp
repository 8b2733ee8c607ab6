#include "text/case_tables.h"

#include <gtest/gtest.h>

#include "text/font_recode.h"
#include "text/language.h"

namespace vokra {
namespace {

class CaseTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguageNumber(0); }
};

TEST_F(CaseTest, TablesArePairedAndSwitchWithLanguage) {
  CaseTablePair central = CaseTablesFor(0);
  CaseTablePair cyrillic = CaseTablesFor(4);
  EXPECT_EQ(central.lower.size(), 70u);
  EXPECT_EQ(central.upper.size(), 70u);
  EXPECT_EQ(cyrillic.lower.size(), 72u);
  EXPECT_EQ(cyrillic.upper.size(), 72u);
  EXPECT_EQ(cyrillic.lower.substr(67), "\xBF\xFF\xB8\xF7\x9C");
  EXPECT_EQ(cyrillic.upper.substr(67), "\xAF\xDF\xA8\xD7\x8C");
  EXPECT_EQ(ActiveCaseTables().lower, central.lower);
  SetLanguageNumber(4);
  EXPECT_EQ(ActiveCaseTables().lower, cyrillic.lower);
  SetLanguageNumber(9);
  EXPECT_EQ(ActiveCaseTables().lower, central.lower);
}

TEST_F(CaseTest, CharactersFoldByTable) {
  struct Case {
    int language;
    unsigned char lower, upper;
  };
  const Case cases[] = {
      {0, 'a', 'A'},   {0, 0xE8, 0xC8}, {0, 0x9E, 0x8E}, {0, 0xF9, 0xD9}, {0, 0x9C, 0x8C},
      {0, 0xBF, 0xAF}, {4, 0xFF, 0xDF}, {4, 0xB8, 0xA8}, {4, 0xF7, 0xD7}, {4, 0xE0, 0xC0},
  };
  for (const Case& c : cases) {
    SetLanguageNumber(c.language);
    const char lower = static_cast<char>(c.lower), upper = static_cast<char>(c.upper);
    EXPECT_EQ(ToUpperCE(lower), upper) << int(c.lower);
    EXPECT_EQ(ToLowerCE(upper), lower) << int(c.upper);
    EXPECT_TRUE(IsLowerCE(lower));
    EXPECT_TRUE(IsUpperCE(upper));
    EXPECT_FALSE(IsUpperCE(lower));
  }
  SetLanguageNumber(0);
  // ß is its own capital; я/Я only pair under the Cyrillic tables.
  EXPECT_EQ(ToUpperCE('\xDF'), '\xDF');
  EXPECT_EQ(ToUpperCE('\xFF'), '\xFF');
  EXPECT_EQ(ToUpperCE('1'), '1');
  EXPECT_FALSE(IsUpperCE('1'));
  EXPECT_FALSE(IsLowerCE('1'));
}

TEST_F(CaseTest, StringForms) {
  EXPECT_EQ(ToUpperCE("\x9Elu\x9Dou\xE8k\xFD 1"), "\x8ELU\x8DOU\xC8K\xDD 1");
  EXPECT_EQ(ToLowerCE("\x8ELU\x8DOU\xC8K\xDD"), "\x9Elu\x9Dou\xE8k\xFD");
  EXPECT_EQ(ToLowerCEPrefix("ABC", 1), "aBC");
  EXPECT_EQ(ToLowerCEPrefix("ABC", 10), "abc");
  EXPECT_EQ(ToLowerCEPrefix("", 3), "");
}

TEST_F(CaseTest, LowerInitialHandlesCzechDigraph) {
  struct Case {
    int language;
    bool foreignSide;
    std::string text, lowered;
    bool changed;
  };
  const Case cases[] = {
      {0, false, "CHATA", "chATA", true},  {8, false, "CHATA", "chATA", true},
      {0, true, "CHATA", "cHATA", true},   {1, false, "CHATA", "cHATA", true},
      {0, false, "Chata", "chata", true},  {0, false, "\xC8" "ech", "\xE8" "ech", true},
      {0, false, "chata", "chata", false}, {0, false, "", "", false},
      {0, false, "1A", "1A", false},       {0, false, "C", "c", true},
  };
  for (const Case& c : cases) {
    SetLanguageNumber(c.language);
    std::string text = c.text;
    EXPECT_EQ(LowerInitial(text, c.foreignSide), c.changed) << c.text;
    EXPECT_EQ(text, c.lowered) << c.text;
  }
}

TEST_F(CaseTest, GraveBecomesAcute) {
  EXPECT_EQ(GraveToAcute("\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"),
            "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA");
  EXPECT_EQ(GraveToAcute("caf\xE9 \xE4\xF6 \xE1"), "caf\xE9 \xE4\xF6 \xE1");
}

TEST(FontRecode, MapsByFirstOccurrenceAndBack) {
  // Cyrillic: К (CA) -> 4B, и (E8) -> EA; ASCII untouched.
  EXPECT_EQ(FontRecode(true, 1, 2, "\xCA\xE8 x"), "\x4B\xEA x");
  EXPECT_EQ(FontRecode(true, 2, 1, "\x4B\xEA"), "\xCA\xE8");
  // Latin: the repeated č (E8) maps by its first place (-> E9, not 87).
  EXPECT_EQ(FontRecode(false, 1, 2, "\xE8\xA1."), "\xE9\xAD.");
  // from == to and out-of-range members leave the text alone.
  EXPECT_EQ(FontRecode(false, 1, 1, "\xE7"), "\xE7");
  EXPECT_EQ(FontRecode(false, 0, 2, "\xE7"), "\xE7");
  EXPECT_EQ(FontRecode(true, 1, 3, "\xCA"), "\xCA");
}

}  // namespace
}  // namespace vokra
