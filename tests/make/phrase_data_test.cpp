// The phrase data made from multi-word pairs: which pairs feed it, the
// parallel corpora with their links, the synonym groups of the thesaurus,
// and the whole step read back through the program's own readers.
#include "phrase_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "corpus_writer.h"
#include "dictionary/corpus/corpus_record.h"
#include "dictionary/phrase/phrase_search.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "phrase_pairs.h"
#include "support/fixtures.h"
#include "synonym_writer.h"
#include "text/codepage.h"
#include "text/language.h"

namespace vokra::make {
namespace {

constexpr int kEnglish = 2;

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

TEST(PhrasePairs, SeveralWordsOnEitherSideInCodePage1250) {
  const struct {
    const char* text;
    bool several;
  } cases[] = {
      {"piece of cake", true}, {"dog", false},           {"pes (zvíře)", false},
      {"vzdát se (čeho)", true}, {"(a b) c", false},     {"  ", false},
      {"", false},             {"x(y)z", true},          {"unclosed (a b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasSeveralWords(c.text), c.several) << c.text;

  const std::vector<WordPair> pairs = {
      {"dog", "pes (zvíře)", "N", ""},
      {"piece of cake", "hračka", "N", "fráz"},
      {"abandon", "vzdát se", "V", ""},
      {"abandon", "vzdát se", "N", ""},        // the same texts again
      {"big\x01 deal", "velká věc\x02", "", ""},  // separator bytes blanked
  };
  const std::vector<SentencePair> sentences = MultiWordSentencePairs(pairs);
  ASSERT_EQ(sentences.size(), 3u);
  EXPECT_EQ(sentences[0].foreign, "piece of cake");
  EXPECT_EQ(sentences[0].home, Cp("hračka"));
  EXPECT_EQ(sentences[1].home, Cp("vzdát se"));
  EXPECT_EQ(sentences[2].foreign, "big  deal");
  EXPECT_EQ(sentences[2].home, Cp("velká věc"));
}

TEST(CorpusWriter, RecordsLinkToTheirTranslations) {
  const std::vector<SentencePair> pairs = {
      {"piece of cake", Cp("hračka")}, {"piece of cake", Cp("snadná věc")}, {"a\x01b", "x"}};
  ParallelCorpora corpora;
  std::string error;
  ASSERT_TRUE(BuildParallelCorpora(pairs, &corpora, &error));
  EXPECT_EQ(corpora.records, 2);  // the pair with a record end in it is left out
  // The second English record (at 19) links to the second Czech one (offset
  // 12, value 13).
  EXPECT_EQ(corpora.foreign.substr(19), std::string("piece of cake \x03\x0d\x00\x00\x01", 19));
  EXPECT_EQ(LinkedRecordText(std::string_view(corpora.home).substr(12)), Cp("snadná věc"));
  EXPECT_EQ(LinkedRecordText(std::string_view(corpora.foreign).substr(0)), "piece of cake");

  // A corpus that links could not address is refused, not written wrong.
  const std::string huge(8'400'000, 'a');
  EXPECT_FALSE(BuildParallelCorpora({{huge, "x"}, {huge, "y"}}, &corpora, &error));
  EXPECT_NE(error.find("larger than links can address"), std::string::npos);
}

TEST(SynonymWriter, ThesaurusGroupsKeptByHeadwords) {
  std::vector<SynonymGroup> groups;
  std::string error;
  ASSERT_TRUE(ParseThesaurusGroups(
      "UTF-8\n"
      "hračka|2\n"
      "(podst. jm.)|maličkost|drobnost|stíhací letadlo\n"
      "|hračička\n"
      "pes|5\n"                      // count past the end: read what is there
      "(podst. jm.)|čokl\n"
      "broken line without a count\n"
      "dům|1\n"
      "|stavení||budova\r\n",
      &groups, &error))
      << error;
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0], (SynonymGroup{"hračka", "maličkost", "drobnost", "stíhací letadlo"}));
  EXPECT_EQ(groups[3], (SynonymGroup{"dům", "stavení", "budova"}));

  EXPECT_FALSE(ParseThesaurusGroups("ISO8859-2\nx|1\n|y\n", &groups, &error));
  EXPECT_NE(error.find("not UTF-8"), std::string::npos);

  const std::vector<SynonymGroup> kept = KeepHeadwordGroups(
      {{"hračka", "maličkost", "drobnost", "stíhací letadlo"},
       {"hračička", "hračka"},                 // one headword only
       {"maličkost", "hračka"},                // the first group again
       {"dům", "budova", "dům", "stavení"}},
      {"hračka", "maličkost", "dům", "stavení", "stíhací letadlo"});
  EXPECT_EQ(kept, (std::vector<SynonymGroup>{{"hračka", "maličkost"}, {"dům", "stavení"}}));
}

class PhraseDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir / "th.dat", std::ios::binary) << "UTF-8\n"
                                                       "hračka|2\n"
                                                       "(podst. jm.)|maličkost|drobnost\n"
                                                       "(podst. jm.)|hračička\n"
                                                       "pes|1\n"
                                                       "(podst. jm.)|čokl\n";
  }
  void TearDown() override { SetLanguageNumber(0); }

  PhraseDataResult Write() {
    return WritePhraseData(dir.path(), "ENCZ.DBF", pairs, (dir / "th.dat").string());
  }
  std::vector<PhraseResult> Search(int direction, const std::string& query) {
    DbContext context;
    context.init();
    PhraseTableSet tables(context);
    tables.SetFolder(dir.path());
    tables.Open(kEnglish);
    std::vector<PhraseResult> results;
    EXPECT_EQ(tables.Search(direction, query, &results), 1);
    return results;
  }
  std::vector<HitBlockDraft> CorpusSearch(int direction, const std::string& query) {
    CorpusFileCache cache;
    CorpusContext context;
    context.dataFolder = dir.path();
    context.cache = &cache;
    HitDraftList sink;
    PhraseSearch(nullptr, context, direction, kEnglish, query, 0, sink);
    return sink.blocks;
  }

  test::ScratchDir dir;
  const std::vector<WordPair> pairs = {
      {"piece of cake", "hračka", "N", ""},
      {"a mere trifle", "pouhá maličkost", "N", ""},
      {"toy", "hračka", "N", ""},
      {"trifle", "maličkost", "N", ""},
      {"dog", "pes (zvíře)", "N", ""},
      {"give up", "vzdát se", "V", ""},
  };
};

TEST_F(PhraseDataTest, WrittenFilesAreFoundByTheProgramsReaders) {
  for (int run = 0; run < 2; ++run) {  // a second run replaces the first
    const PhraseDataResult result = Write();
    ASSERT_EQ(result.error, "") << run;
    EXPECT_EQ(result.sentencePairs, 3);
    EXPECT_EQ(result.corpusRecords, 3);
    EXPECT_EQ(result.thesaurusGroups, 3);
    EXPECT_EQ(result.synonymGroups, 1);  // hračka, maličkost
    EXPECT_EQ(result.synonymRows, 2);
    EXPECT_EQ(result.phrasesSearched, 3);
    EXPECT_EQ(result.files.size(), 12u);
    for (const std::string& file : result.files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }

  const auto english = Search(0, "piece of cake");
  ASSERT_EQ(english.size(), 1u);
  EXPECT_EQ(english[0].home, Cp("hračka"));
  EXPECT_GE(english[0].score, 50000);

  // The Czech word finds its own pair first, then a synonym's pair.
  const auto czech = Search(1, Cp("hračka"));
  ASSERT_EQ(czech.size(), 2u);
  EXPECT_EQ(czech[0].foreign, "piece of cake");
  EXPECT_EQ(czech[0].synonymFlags, 0);
  EXPECT_EQ(czech[1].foreign, "a mere trifle");
  EXPECT_EQ(czech[1].synonymFlags, 1);

  EXPECT_TRUE(Search(0, "dog").empty());  // a one-word pair is no phrase

  // The corpus search (the route without phrase tables).
  const auto blocks = CorpusSearch(0, "piece of cake");
  ASSERT_EQ(blocks.size(), 1u);
  ASSERT_EQ(blocks[0].items.size(), 2u);
  EXPECT_EQ(blocks[0].items[0].text.substr(0, 14), "piece of cake ");
  EXPECT_EQ(blocks[0].items[0].FirstMark(), (std::array<int, 2>{0, 13}));
  EXPECT_EQ(blocks[0].items[1].text, Cp("hračka"));
  EXPECT_EQ(blocks[0].items[1].starts[0], 14);

  const auto back = CorpusSearch(1, Cp("maličkost"));
  ASSERT_EQ(back.size(), 1u);
  ASSERT_EQ(back[0].items.size(), 2u);
  EXPECT_EQ(back[0].items[0].text.substr(0, 16), Cp("pouhá maličkost "));
  EXPECT_EQ(back[0].items[1].text, "a mere trifle");
}

TEST_F(PhraseDataTest, MissingOrForeignThesaurusIsAnError) {
  auto result = WritePhraseData(dir.path(), "ENCZ.DBF", pairs, (dir / "none.dat").string());
  EXPECT_NE(result.error.find("cannot read"), std::string::npos);
  result = WritePhraseData(dir.path(), "X", pairs, (dir / "th.dat").string());
  EXPECT_NE(result.error, "");
}

}  // namespace
}  // namespace vokra::make
