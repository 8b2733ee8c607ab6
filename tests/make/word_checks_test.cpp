#include <gtest/gtest.h>

#include "czech_english_pairs.h"
#include "czech_words.h"
#include "order_adjustments.h"
#include "sources.h"
#include "word_types.h"

namespace vokra::make {
namespace {

TEST(CzechEnglishPairs, ConfirmsPairsAndFillsMissingHeadwords) {
  const std::vector<DictdEntry> entries = {
      {"00-database-info", "Czech-English FreeDict\n"},
      {"peníze", "peníze /pˈeɲiːze/\nmoney\n"},
      {"asi", "asi /ˈasi/\n1. about, approximately\n2. probably\n"},
      {"bohatý", "bohatý /bˈohatiː/\naffluent, rich, well\xe2\x80\x90off\n"},
  };
  const std::vector<WordPair> parsed = ParseCzechEnglishEntries(entries);
  std::vector<std::string> shown;
  for (const WordPair& pair : parsed) shown.push_back(pair.czech + "=" + pair.english);
  EXPECT_EQ(shown, (std::vector<std::string>{"peníze=money", "asi=about", "asi=approximately",
                                             "asi=probably", "bohatý=affluent", "bohatý=rich",
                                             "bohatý=well-off"}));

  std::vector<WordPair> pairs = {{"Money", "peníze", "N", ""},
                                 {"money", "peněz", "P", ""},
                                 {"rich", "bohatý", "", ""}};
  const MergeCounts counts = MergeCzechEnglish(&pairs, parsed);
  EXPECT_EQ(counts.both, 2);   // capitals aside
  EXPECT_EQ(counts.added, 3);  // "asi" is missing; "bohatý" is there
  EXPECT_EQ(pairs[0].source, PairSource::kBoth);
  EXPECT_EQ(pairs[1].source, PairSource::kEnglishCzech);
  ASSERT_EQ(pairs.size(), 6u);
  EXPECT_EQ(pairs[3], (WordPair{"about", "asi", "", "", PairSource::kCzechEnglish}));
}

// The checks that need the Czech spelling dictionary (hunspell-cs).
class CzechSpelling : public ::testing::Test {
 protected:
  void SetUp() override {
    const Sources sources;
    std::string error;
    if (!czech.Load(sources.czechAffixes.path, sources.czechWords.path, &error))
      GTEST_SKIP() << error;
  }
  CzechWords czech;
};

TEST_F(CzechSpelling, KnowsWordsTheirClassAndNeighbours) {
  EXPECT_TRUE(czech.Knows("šťastný"));
  EXPECT_FALSE(czech.Knows("štastný"));
  EXPECT_TRUE(czech.IsAdjective("bohatí"));
  EXPECT_FALSE(czech.IsAdjective("život"));
  EXPECT_EQ(CzechClassOf("smát se", czech), 'V');
  EXPECT_EQ(CzechClassOf("životní", czech), 'A');
  EXPECT_EQ(CzechClassOf("dům", czech), 0);
  EXPECT_EQ(czech.KnownNeighbour("štastný", {"šťastný"}), "šťastný");
  EXPECT_EQ(czech.KnownNeighbour("štastný", {}), "");  // not elsewhere in the set

  std::vector<WordPair> pairs = {{"happy", "štastný", "", ""},
                                 {"happy", "šťastný", "A", ""},
                                 {"lucky", "šťastný", "A", ""},
                                 {"ATP", "adenosintrifosfát", "N", ""},
                                 {"Gabon", "Gabun", "N", ""}};
  const SpellingCounts counts = CorrectMisspellings(&pairs, czech);
  EXPECT_EQ(pairs[0].czech, "šťastný");
  EXPECT_EQ(counts.corrected, 1);
  EXPECT_EQ(pairs[4].czech, "Gabun");  // names are left alone
}

TEST_F(CzechSpelling, WordTypesFromBothSides) {
  WordNetIndex english;
  english.Parse("  1 licence text\nfood n 3 4 @ ~\nlife n 14 5\nrich n 1 1\nhouse n 12 2\n", 'N');
  english.Parse("house v 2 2\n", 'V');
  english.Parse("rich a 12 3\n", 'A');
  EXPECT_EQ(english.ClassesOf("House"), "NV");
  EXPECT_EQ(english.ClassesOf("unknown"), "");

  std::vector<WordPair> pairs = {
      {"food", "jídlo", "", ""},     // WordNet: a noun only
      {"rich", "bohatý", "", ""},    // both sides: an adjective
      {"house", "dům", "", ""},      // WordNet cannot tell, Czech says nothing
      {"food", "jídlo", "V", ""},    // neither side a verb: a noun
      {"life", "životní", "V", ""},  // English a noun, Czech an adjective: no type
      {"house", "ubytovat", "V", ""},
  };
  const TypeCounts counts = AssignWordTypes(&pairs, english, czech);
  std::string types;
  for (const WordPair& pair : pairs) types += pair.type.empty() ? "-" : pair.type;
  EXPECT_EQ(types, "NA-N-V");
  EXPECT_EQ(counts.gained, 2);
  EXPECT_EQ(counts.changed, 1);
  EXPECT_EQ(counts.dropped, 1);
}

TEST_F(CzechSpelling, StrengthFactorsSinkFormsForeignWordsAndOtherClasses) {
  WordNetTagCounts tags;
  tags.Parse("life%1:26:00:: 1 40\nlife%1:09:00:: 2 30\n");
  std::vector<WordPair> pairs = {
      {"money", "peníze", "", "", PairSource::kBoth},
      {"rich", "bohatý", "A", ""},
      {"rich", "bohatí", "", ""},     // a form of "bohatý"
      {"life", "život", "", ""},
      {"life", "životní", "", ""},    // an adjective for a noun
      {"wanna", "chtít", "", ""},     // the English check says no
      {"cool", "kúúl", "", ""},       // not Czech
  };
  AdjustmentCounts counts;
  const std::vector<double> factors = StrengthFactors(
      pairs, czech, [](const std::string& w) { return w != "wanna"; }, tags, &counts);
  EXPECT_EQ(factors, (std::vector<double>{kConfirmedFactor, 1, kSinkFactor, 1, kSinkFactor,
                                          kSinkFactor, kSinkFactor}));
  EXPECT_EQ(counts.confirmed, 1);
  EXPECT_EQ(counts.inflected, 1);
  EXPECT_EQ(counts.otherClass, 1);
  EXPECT_EQ(counts.notEnglish, 1);
  EXPECT_EQ(counts.notCzech, 1);
}

}  // namespace
}  // namespace vokra::make
