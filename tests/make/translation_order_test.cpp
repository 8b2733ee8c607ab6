#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/set/dict_engine.h"
#include "english_word_counts.h"
#include "first_translation_check.h"
#include "set_writer.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "text/text_helpers.h"
#include "translation_ranker.h"
#include "wordnet_tag_counts.h"

namespace vokra::make {
namespace {

TEST(OrderSources, ReadWordCountsAndTagCounts) {
  EnglishWordCounts counts;
  EXPECT_EQ(counts.Parse("# comment\thas a tab\nhouse\t100\nHouse\t5\nice cream\t3\nnocount\t\n"
                         "\t7\nnotab 9\ndog\t42\n"),
            4);
  EXPECT_EQ(counts.Count("house"), 105);  // capitals add up
  EXPECT_EQ(counts.Count("ice cream"), 3);
  EXPECT_EQ(counts.Count("nocount"), 0);
  EXPECT_EQ(counts.Count("dog"), 42);

  WordNetTagCounts tags;
  EXPECT_EQ(tags.Parse("dog%1:05:00:: 1 42\ndog%2:38:00:: 1 2\nfast%5:00:00:quick:00 2 7\n"
                       "ice_cream%1:13:00:: 1 5\nbroken line\nodd%9:00:00:: 1 1\n"),
            4);
  EXPECT_EQ(tags.Of("dog"), (WordNetTagCounts::Counts{42, 2, 0, 0}));
  EXPECT_EQ(tags.Of("fast")[static_cast<int>(PartOfSpeech::kAdjective)], 7);
  EXPECT_EQ(tags.Of("ice cream")[static_cast<int>(PartOfSpeech::kNoun)], 5);
  EXPECT_EQ(tags.Of("cat"), (WordNetTagCounts::Counts{}));
}

class TranslationOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    counts.Parse("house\t100\ncompany\t80\nbusiness\t90\nfirm\t10\naccommodate\t5\nwhite\t50\n"
                 "modern\t30\nwith\t5000\nit\t9000\n");
    tags.Parse("house%1:06:00:: 1 164\nhouse%2:41:00:: 2 17\n");
  }
  EnglishWordCounts counts;
  WordNetTagCounts tags;
  // In source order "house" lists its verb first, and "firma" the rare "firm".
  std::vector<WordPair> pairs = {{"house", "ubytovat", "V", ""},
                                 {"firm", "firma", "N", ""},
                                 {"house", "firma", "N", ""},
                                 {"house", "dům", "", ""},
                                 {"house arrest", "domácí vězení", "", ""},
                                 {"company", "firma", "N", ""},
                                 {"business", "firma", "", ""},
                                 {"accommodate", "ubytovat", "V", ""},
                                 {"white house", "bílý dům", "", ""},
                                 {"House", "Sněmovna", "N", ""},
                                 {"with-it", "moderní", "A", ""},
                                 {"modern", "moderní", "A", ""}};
};

TEST_F(TranslationOrder, CommonMeaningsGoFirst) {
  std::vector<double> strengths = TranslationStrengths(pairs, counts, tags);
  ASSERT_EQ(strengths.size(), pairs.size());
  OrderByEnglishHeadword(&pairs, &strengths);
  std::vector<std::string> house;
  for (const WordPair& pair : pairs)
    if (pair.english == "house" || pair.english == "House") house.push_back(pair.czech);
  // "dům": the noun "house" is common, and "white house" - "bílý dům" backs it;
  // "ubytovat": the verb is rare. "House" shares the index key, so it joins.
  EXPECT_EQ(house, (std::vector<std::string>{"dům", "firma", "Sněmovna", "ubytovat"}));
  // The group stands together where its first pair stood.
  EXPECT_EQ(pairs[0].english, "house");
  EXPECT_EQ(pairs[4].english, "firm");

  // The Czech headword "firma": the most said English word first, the rare
  // "firm" last.
  const std::vector<double> czech = TranslationStrengths(pairs, counts, tags, HeadwordSide::kCzech);
  std::vector<std::pair<double, std::string>> firma;
  for (size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i].czech == "firma") firma.emplace_back(czech[i], pairs[i].english);
  std::sort(firma.rbegin(), firma.rend());
  ASSERT_EQ(firma.size(), 4u);
  EXPECT_EQ(firma.front().second, "business");
  EXPECT_EQ(firma.back().second, "firm");
  // A hyphenated compound is as rare as itself, not as its common parts.
  EXPECT_GT(czech.back(), czech[czech.size() - 2]);  // modern before with-it
}

TEST_F(TranslationOrder, SetShowsStrongestFirstInBothDirections) {
  std::vector<double> english = TranslationStrengths(pairs, counts, tags);
  std::vector<double> czech = TranslationStrengths(pairs, counts, tags, HeadwordSide::kCzech);
  OrderByEnglishHeadword(&pairs, &english, &czech);
  test::ScratchDir dir;
  const std::string setPath = (dir / "ENCZ.DBF").string();
  ASSERT_EQ(WriteDictionarySet(setPath, pairs, czech, nullptr).error, "");

  std::string text =
      "# comment\nEN\thouse\tdům\nCZ\tfirma\tcompany|business\nCZ\tubytovat\thouse\n"
      "EN\tmissing\tnic\nbad line\n";
  long bad = 0;
  const auto cases = ParseFirstTranslations(text, &bad);
  EXPECT_EQ(bad, 1);
  ASSERT_EQ(cases.size(), 4u);
  EXPECT_EQ(cases[1].answers, (std::vector<std::string>{"company", "business"}));
  const FirstTranslationResult result = CheckFirstTranslations(setPath, cases);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.checked[0], 2);
  EXPECT_EQ(result.found[0], 1);  // "missing" is not there
  EXPECT_EQ(result.right[0], 1);
  EXPECT_EQ(result.checked[1], 2);
  EXPECT_EQ(result.found[1], 2);
  EXPECT_EQ(result.right[1], 1);  // "ubytovat": the verb "house" is rare
  EXPECT_EQ(result.topThree[1], 2);  // "house" is its second row
  EXPECT_EQ(result.misses, (std::vector<std::string>{"EN missing: (not found) (not nic)",
                                                     "CZ ubytovat: accommodate (not house; row 2)"}));

  // The Czech homograph order: every "firma" record, strongest first.
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", setPath, 1, 0));
  ASSERT_EQ(engine.FindTyped("firma"), 1);
  std::vector<std::string> shown;
  for (int row = 0; row < 4; ++row) {
    vokra::WordPair pair;
    ASSERT_TRUE(engine.ReadPair(&pair));
    shown.push_back(TrimRight(pair.translation));
    engine.Skip(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"business", "company", "house", "firm"}));
}

}  // namespace
}  // namespace vokra::make
