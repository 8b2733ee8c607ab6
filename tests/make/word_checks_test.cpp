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
                                 {"Gabon", "Gabun", "N", ""},
                                 {"happy new year", "štastný nový rok", "", ""},
                                 {"happy end", "štastný,  konec", "", ""}};  // not a word of letters
  const SpellingCounts counts = CorrectMisspellings(&pairs, czech);
  EXPECT_EQ(pairs[0].czech, "šťastný");
  EXPECT_EQ(counts.corrected, 1);
  EXPECT_EQ(pairs[4].czech, "Gabun");  // names are left alone
  EXPECT_EQ(pairs[5].czech, "šťastný nový rok");
  EXPECT_EQ(pairs[6].czech, "štastný,  konec");
  EXPECT_EQ(counts.inPhrases, 1);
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
  tags.Parse("life%1:26:00:: 1 40\nlife%1:09:00:: 2 30\nfail%2:30:00:: 1 20\n");
  WordNetIndex classes;  // "government" is too rare in the tag counts: the index tells
  classes.Parse("government n 4 4\n", 'N');
  const double sink = kSinkFactor;
  const struct {
    WordPair pair;
    double factor;
  } cases[] = {
      {{"money", "peníze", "", "", PairSource::kBoth}, kConfirmedFactor},
      {{"rich", "bohatý", "A", ""}, 1},
      {{"rich", "bohatí", "", ""}, sink},       // a form of "bohatý"
      {{"life", "život", "", ""}, 1},
      {{"life", "životní", "", ""}, sink},      // an adjective for a noun
      {{"government", "vláda", "N", ""}, 1},
      {{"government", "vládní", "N", ""}, sink},  // typed as the English side, still an adjective
      {{"fail", "selhat", "V", ""}, 1},
      {{"fail", "selhání", "", ""}, sink},      // a noun made from the verb
      {{"write", "psát", "V", ""}, 1},
      {{"write", "napsat", "V", ""}, kPrefixedFactor},
      {{"look", "dívat se", "V", ""}, 1},
      {{"look", "dívat", "V", ""}, sink},       // its "se" is another translation
      {{"coin", "mince", "N", ""}, 1},
      {{"coins", "mince", "N", ""}, sink},      // the plural beside "coin"
      {{"wanna", "chtít", "", ""}, sink},       // the English check says no
      {{"cool", "kúúl", "", ""}, sink},         // not Czech
  };
  std::vector<WordPair> pairs;
  for (const auto& c : cases) pairs.push_back(c.pair);
  AdjustmentCounts counts;
  const std::vector<double> factors = StrengthFactors(
      pairs, czech, [](const std::string& w) { return w != "wanna"; }, tags, classes, &counts);
  ASSERT_EQ(factors.size(), pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i)
    EXPECT_DOUBLE_EQ(factors[i], cases[i].factor) << pairs[i].english << " - " << pairs[i].czech;
  EXPECT_EQ(counts.confirmed, 1);
  EXPECT_EQ(counts.inflected, 1);
  EXPECT_EQ(counts.plural, 1);
  EXPECT_EQ(counts.prefixed, 1);
  EXPECT_EQ(counts.withoutReflexive, 1);
  EXPECT_EQ(counts.otherClass, 3);
  EXPECT_EQ(counts.notEnglish, 1);
  EXPECT_EQ(counts.notCzech, 1);
}

}  // namespace
}  // namespace vokra::make
