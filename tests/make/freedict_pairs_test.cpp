#include "freedict_pairs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fixtures.h"

namespace vokra::make {
namespace {

TEST(FreedictPairs, EntriesBecomeCleanPairs) {
  const struct {
    const char* headword;
    const char* text;
    WordPair expected;
  } cases[] = {
      {"abandon", "abandon <v>\nvzdát se\n         Note: čeho\n", {"abandon", "vzdát se (čeho)", "V", ""}},
      {"ADP", "ADP <n>\n [chem] adenosindifosfát\n", {"ADP", "adenosindifosfát", "N", "chem"}},
      {"Afghans", "Afghans <n, pl>\nAfgánci\n", {"Afghans", "Afgánci", "P", ""}},
      {"6 AM", "6 AM\n6 hodin dopoledne\n", {"6 AM", "6 hodin dopoledne", "", ""}},
      {"barrel", "barrel of fun <n>\n [fráz] velká zábava (Doslova: \\\"sud zábavy\\\")\n",
       {"barrel of fun", "velká zábava (Doslova: \"sud zábavy\")", "N", "fráz"}},
      {"adaptation", "adaptation <n>\npřizpůsobení (n:)\n", {"adaptation", "přizpůsobení", "N", ""}},
      {"abduct", "abduct <v>\nunést\n         Note: \"ženu, dítě\"\n", {"abduct", "unést (ženu, dítě)", "V", ""}},
  };
  for (const auto& c : cases) {
    WordPair pair;
    ASSERT_TRUE(ParseFreedictEntry({c.headword, c.text}, &pair)) << c.text;
    EXPECT_EQ(pair, c.expected) << c.text;
  }
}

TEST(FreedictPairs, NonPairsAndRepeatsAreDropped) {
  std::vector<DictdEntry> entries = {
      {"00databaseinfo", "English-Czech ...\n\nlong text\n"},
      {"hotel", "hotel\nhotel\n"},                  // spelled alike: a translation
      {"dog", "dog\nhák\n"},                        // untyped copy of the typed pair below
      {"dog", "dog <n>\npes\n"},
      {"dog", "dog <n>\npes\n"},                    // duplicate
      {"dog", "dog <n>\nhák\n"},
      {"dog", "dog <v>\nhák\n"},                    // another type: another pair
      {"dog", "dog\n[slang] hák\n"},                // another label: another pair
      {"Dog", "Dog <n>\npes\n"},                    // differs in capitals: kept
      {"lonely", "lonely <adj>\n"},                  // no translation
      {"alone", "alone <adj>\n\n"},                 // no translation
  };
  PairStats stats;
  auto pairs = CleanPairs(entries, &stats);
  const std::vector<WordPair> expected = {
      {"hotel", "hotel", "", ""}, {"dog", "pes", "N", ""},   {"dog", "hák", "N", ""},
      {"dog", "hák", "V", ""},    {"dog", "hák", "", "slang"}, {"Dog", "pes", "N", ""}};
  EXPECT_EQ(pairs, expected);
  EXPECT_EQ(stats.untranslated, 2);
  EXPECT_EQ(stats.duplicates, 2);
  EXPECT_EQ(stats.rejected, 1);
}

TEST(DictdSource, ReadsIndexOffsetsAndSkipsBadLines) {
  EXPECT_EQ(DecodeDictdNumber("A"), 0);
  EXPECT_EQ(DecodeDictdNumber("BA"), 64);
  EXPECT_EQ(DecodeDictdNumber("B/"), 127);
  EXPECT_EQ(DecodeDictdNumber("a*"), -1);
  EXPECT_EQ(DecodeDictdNumber(""), -1);

  test::ScratchDir dir;
  std::ofstream(dir / "d.dict") << "dog <n>\npes\ncat <n>\nkočka\n";
  std::ofstream(dir / "d.index") << "dog\tA\tM\ncat\tM\tP\nbroken\tZZZZ\tB\nnotabs\n";
  DictdSource source;
  std::string error;
  ASSERT_TRUE(source.Load((dir / "d.index").string(), (dir / "d.dict").string(), &error));
  ASSERT_EQ(source.entries().size(), 2u);
  EXPECT_EQ(source.entries()[1].text, "cat <n>\nkočka\n");
  EXPECT_EQ(source.skippedLines(), 2);
  EXPECT_FALSE(source.Load((dir / "missing.index").string(), (dir / "d.dict").string(), &error));
  EXPECT_NE(error.find("missing.index"), std::string::npos);
}

}  // namespace
}  // namespace vokra::make
