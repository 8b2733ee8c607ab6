#include "pair_cleaning.h"

#include <gtest/gtest.h>

namespace vokra::make {
namespace {

// Each row: the pair as the source gives it, and as the cleaning leaves it.
TEST(PairCleaning, StepsTidyOnePair) {
  const struct {
    WordPair in;
    WordPair out;
  } cases[] = {
      // glosses leave the headword; a note joins the label after the field
      {{"word", "slovo (jednotka informace)", "N", "it"}, {"word", "slovo", "N", "it; jednotka informace"}},
      {{"open", "otevřít (soubor)", "V", ""}, {"open", "otevřít", "V", "soubor"}},
      {{"a blackout (TV)", "úmyslné nevysílání TV", "", ""}, {"a blackout", "úmyslné nevysílání TV", "", "TV"}},
      {{"x", "amoniak (volný) (hydrochemie)", "", ""}, {"x", "amoniak", "", "volný; hydrochemie"}},
      // a gloss in the middle belongs to the phrase
      {{"x", "absolutní (smrtelná) letální dávka", "", ""}, {"x", "absolutní (smrtelná) letální dávka", "", ""}},
      // an essay keeps its first clause, or goes
      {{"crash course", "kolizní kurz (dráha na které dojde ke srážce, např. dvě lodi jsou na kolizním kurzu)", "", ""},
       {"crash course", "kolizní kurz", "", "dráha na které dojde ke srážce"}},
      {{"Be", "Beryllium (Vdechování prachu nebo výparů berylia může způsobit závažné nemoci plic.)", "", ""},
       {"Be", "Beryllium", "", ""}},
      // markup, escapes, cross references, field marks
      {{"abaci", "počítadla ({en abacus})", "P", ""}, {"abaci", "počítadla", "P", ""}},
      {{"trice", "okamžik (viz {in a trice})", "N", ""}, {"trice", "okamžik", "N", "viz in a trice"}},
      {{"qualm", "slabost ({cz nevolnost})", "N", ""}, {"qualm", "slabost", "N", "nevolnost"}},
      {{"abscissa", "úsečka ([mat.])", "N", ""}, {"abscissa", "úsečka", "N", "mat"}},
      {{"don\\'t", "ne", "", ""}, {"don't", "ne", "", ""}},
      {{"x", "ER<SUB>d</SUB> riziko", "", ""}, {"x", "ERd riziko", "", ""}},
      // the acute accent as an apostrophe
      {{"baker´s", "pekařství", "", ""}, {"baker's", "pekařství", "", ""}},
      // control characters and brackets without a partner
      {{"dog\t", "pes\x01(", "N", ""}, {"dog", "pes", "N", ""}},
      {{"x)", "a [b", "", ""}, {"x", "a b", "", ""}},
  };
  for (const auto& c : cases) {
    WordPair pair = c.in;
    ReplaceControlCharacters(&pair);
    ASSERT_TRUE(FitsCodePage(&pair)) << c.in.czech;
    AcuteToApostrophe(&pair);
    RemoveMarkup(&pair);
    RemoveUnbalancedBrackets(&pair);
    MoveGlossesToLabel(&pair);
    EXPECT_EQ(pair, c.out) << c.in.english << " | " << c.in.czech;
  }
}

TEST(PairCleaning, SeveralTranslationsBecomeSeveralPairs) {
  auto czechOf = [](const WordPair& pair) {
    std::vector<std::string> czech;
    for (const WordPair& one : SplitTranslations(pair)) czech.push_back(one.czech);
    return czech;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(czechOf({"lose", "prodělat, prohrát, ztratit", "V", ""}), (V{"prodělat", "prohrát", "ztratit"}));
  EXPECT_EQ(czechOf({"a", "sto; stovka", "", ""}), (V{"sto", "stovka"}));
  // a clause, a decimal comma, a list on both sides, a long part: one pair
  EXPECT_EQ(czechOf({"x", "opilec, který toho moc nesnese", "", ""}), (V{"opilec, který toho moc nesnese"}));
  EXPECT_EQ(czechOf({"x", "1,5 litru", "", ""}), (V{"1,5 litru"}));
  EXPECT_EQ(czechOf({"bias, aggregation", "zkreslení, agregace", "", ""}), (V{"zkreslení, agregace"}));
  EXPECT_EQ(czechOf({"x", "dělat něco nezvykle intenzivně, moci", "", ""}),
            (V{"dělat něco nezvykle intenzivně, moci"}));
  EXPECT_EQ(SplitTranslations({"lose", "prohrát, ztratit", "V", "sport"})[1],
            (WordPair{"lose", "ztratit", "V", "sport"}));
}

TEST(PairCleaning, LongTextsAreCutAtAClause) {
  EXPECT_EQ(FirstClauseWithin("krátký", 10), "krátký");
  EXPECT_EQ(FirstClauseWithin("první část, druhá část, třetí část", 25), "první část, druhá část");
  EXPECT_EQ(FirstClauseWithin("jedno dlouhé slovo bez hranice", 10), "");

  WordPair gloss = {"barnburner", "narážka na bajku o muži, který spálil stodolu, aby se zbavil všech krys", "N", ""};
  EXPECT_TRUE(CutExplanation(&gloss));
  EXPECT_EQ(gloss.czech, "narážka na bajku o muži, který spálil stodolu");
  // a sentence translated as a sentence stays whole
  WordPair sentence = {"I am lost and have no money please help",
                       "Ztratil jsem se a nemám oblečení, pas ani peníze. Prosím pomozte mi!", "", ""};
  EXPECT_FALSE(CutExplanation(&sentence));
}

TEST(PairCleaning, WholeListDropsJunkAndHandlesArticles) {
  std::vector<WordPair> pairs = {
      {"-", "-", "", ""},
      {"ampersand", "&", "", ""},
      {"a cold", "rýma", "N", ""},
      {"cold", "studený", "A", ""},
      {"to go", "jít", "", ""},
      {"to date", "dosud", "D", ""},      // not a verb, "date" is no headword here
      {"a bed of roses", "na růžích ustláno", "", ""},  // a real phrase
      {"a few", "několik", "", ""},       // means something else than "few"
      {"few", "málo", "", ""},
      {"dog", "pes, pejsek", "N", ""},
      {"dog", "pes", "N", ""},            // a duplicate once split
      {"dog", "pes", "", ""},             // an untyped copy
      {"cat", "kočka\xc2\xa0", "N", ""},  // a no-break space is a blank
      {"x", "\xe2\x82\xac", "", ""},      // the euro sign does too, but is no letter
      {"y", "\xe4\xb8\xad", "", ""},      // a Chinese character does not
      {"z", std::string(10000, 'a'), "", ""},
  };
  const auto counts = CleanWordPairs(&pairs);
  std::vector<std::string> shown;
  for (const WordPair& pair : pairs) shown.push_back(pair.english + "=" + pair.czech);
  EXPECT_EQ(shown, (std::vector<std::string>{"cold=rýma", "cold=studený", "go=jít", "to date=dosud",
                                             "a bed of roses=na růžích ustláno", "a few=několik",
                                             "few=málo", "dog=pes", "dog=pejsek", "cat=kočka"}));
  auto count = [&](const std::string& prefix) {
    for (const CleaningCount& c : counts)
      if (c.step.rfind(prefix, 0) == 0) return c.rows;
    return -1L;
  };
  EXPECT_EQ(count("dropped: a character outside"), 2);
  EXPECT_EQ(count("rows without letters"), 3);
  EXPECT_EQ(count("control characters"), 1);
  EXPECT_EQ(count("leading articles"), 2);
  EXPECT_EQ(count("fields of several"), 1);
  EXPECT_EQ(count("exact duplicates"), 2);
}

}  // namespace
}  // namespace vokra::make
