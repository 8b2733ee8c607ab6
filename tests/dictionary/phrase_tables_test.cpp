// The phrase tables: packed numbers, opening the set, the sentence search
// with its expansion, limits and scoring, and the display blocks.
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/phrase/phrase_numbers.h"
#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_table_writer.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "platform/message_sink.h"
#include "support/fixtures.h"
#include "text/language.h"

namespace vokra {
namespace {

constexpr int kEnglish = 2;

TEST(PhraseNumbers, DecodeEncodeAndPostingPlaces) {
  struct Case {
    std::string bytes;
    long value;
  } cases[] = {
      {"\xfe\xfe\x07", 7},
      {std::string("\xfe\x03\x07"), 766},
      {std::string("\x01\x00\x00", 3), 64009},
      {"\xfe\xfe", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodePhraseNumber(c.bytes), c.value);
  for (long v : {0L, 7L, 252L, 253L, 766L, 64008L, 64009L, 253L * 253 * 253 - 1})
    EXPECT_EQ(DecodePhraseNumber(EncodePhraseNumber(v)), v) << v;
  EXPECT_EQ(EncodePhraseNumber(253L * 253 * 253), "");
  EXPECT_EQ(PostingRecord(84), 1);
  EXPECT_EQ(PostingOffset(84), 249);
  EXPECT_EQ(PostingRecord(85), 2);  // the first posting of the second record
  EXPECT_EQ(PostingOffset(85), 0);
}

TEST(PhraseQueryText, NormalisingFindingAndScoring) {
  EXPECT_EQ(NormalisePhraseQuery("  big,(red)  \"car\"!? "), "big red car");
  EXPECT_EQ(FindQueryWord("a big dog", "big"), 2);
  EXPECT_EQ(FindQueryWord("Big dog", "big"), 0);
  EXPECT_EQ(FindQueryWord("the (big) dog", "big"), -1);  // "(" does not start a word
  EXPECT_EQ(FindQueryWord("a-big dog", "big"), 2);
  EXPECT_EQ(FindQueryWord("a bigger dog", "big"), -1);
  EXPECT_EQ(FindQueryWord("a bigger dog", "big*"), 2);
  EXPECT_EQ(FindQueryWord("big dog big", "big", 1), 8);

  const PhraseQuery two = ParsePhraseQuery("big house");
  EXPECT_EQ(ScoreSentence("a big house.", two), 50200);
  EXPECT_EQ(ScoreSentence("big houses here", two), 50000);  // second word shortened
  EXPECT_EQ(ScoreSentence("a house, big", two), 0);
  const PhraseQuery three = ParsePhraseQuery("big dog barks");
  EXPECT_EQ(ScoreSentence("the big dog barks", three), 50201);
  EXPECT_EQ(ScoreSentence("the big dog sleeps", three), 0);
  EXPECT_EQ(ScoreSentence("barks the big dog", three), 1);
  // One word is always in order: also where only a form of it stands, or
  // where it stands next to a bracket.
  const PhraseQuery one = ParsePhraseQuery("dum");
  EXPECT_EQ(ScoreSentence("v dome", one), 200);
  EXPECT_EQ(ScoreSentence("stoji (dum)", one), 50200);
  EXPECT_EQ(ScoreSentence("velky dum stoji", one), 50200);
}

class PhraseTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguageNumber(0);
    context.init();
    tables.SetFolder(dir.path());
    SetMessages(&messages);
  }
  void TearDown() override { SetMessages(nullptr); }

  void Write(const std::vector<SentencePair>& pairs) {
    ASSERT_EQ(WritePhraseTables(context, dir.path(), "EN", pairs), 0);
  }
  void Table(const std::string& name, const std::string& columns,
             const std::vector<std::vector<std::string>>& rows,
             const std::vector<std::pair<std::string, std::string>>& indexes) {
    DbTable table;
    ASSERT_EQ(table.create(context, (dir / name).string(), columns), 0);
    for (const auto& row : rows) {
      ASSERT_EQ(table.appendStart(), 0);
      table.blank();
      for (int i = 0; i < static_cast<int>(row.size()); ++i) DbField(table, i + 1).assign(row[i]);
      ASSERT_EQ(table.append(), 0);
    }
    for (const auto& [file, tags] : indexes) {
      DbIndex index;
      ASSERT_EQ(index.create(table, (dir / file).string(), tags), 0);
      index.close();
    }
    table.close();
  }
  void WordFormsAndSynonyms() {
    Table("COR4EN.DBF", "ORIG C 30,TRANSL C 60",
          {{"dum", "dum*n"}, {"dome", "dum*n6/x"}, {"domu", "dum*n2"}},
          {{"COR4EN.CDX", "ORIG=ORIG"}, {"COR4EN2.CDX", "TRANSL=TRANSL"}});
    Table("SYNON.DBF", "SLOVO C 30,CISLO C 6", {{"dum", "1"}, {"barak", "1"}, {"auto", "2"}},
          {{"SYNON1.CDX", "SLOVO=SLOVO"}, {"SYNON2.CDX", "CISLO=CISLO"}});
  }
  std::vector<PhraseResult> Search(const std::string& query, int direction = 0) {
    std::vector<PhraseResult> results;
    EXPECT_EQ(tables.Search(direction, query, &results), 1);
    return results;
  }
  static std::vector<std::string> Foreign(const std::vector<PhraseResult>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) out.push_back(r.foreign);
    return out;
  }

  test::ScratchDir dir;
  DbContext context;
  PhraseTableSet tables{context};
  RecordingMessageSink messages;
};

using Texts = std::vector<std::string>;

TEST_F(PhraseTablesTest, OpenNeedsTheFiveMainSlots) {
  EXPECT_EQ(tables.Open(kEnglish), 0);
  EXPECT_FALSE(tables.IsOpen());
  std::vector<PhraseResult> results{PhraseResult{}};
  EXPECT_EQ(tables.Search(0, "dog", &results), 0);
  EXPECT_TRUE(results.empty());

  Write({{"a dog", "pes"}});
  EXPECT_EQ(tables.Open(kEnglish), 0);  // word forms and synonyms missing
  EXPECT_TRUE(tables.IsOpen());
  WordFormsAndSynonyms();
  EXPECT_EQ(tables.Open(kEnglish), 1);
  tables.Close();
  EXPECT_FALSE(tables.IsOpen());
  EXPECT_TRUE(tables.DamagedFile().empty());  // missing files are no damage
}

// A damaged table or index is named by DamagedFile() without a message box;
// one of the five main slots turns the phrase search off, the word forms
// only narrow what widens a query.
TEST_F(PhraseTablesTest, ADamagedTableIsNamedQuietly) {
  const struct {
    const char* file;
    bool truncate;  // cut to 40 bytes, else overwritten with garbage
    bool searchable;
  } cases[] = {
      {"ENTCX70.DBF", false, false},
      {"CSENTCX.CDX", false, false},
      {"ENCSTCX2.DBF", true, false},
      {"COR4EN.DBF", true, true},
      {"COR4EN2.CDX", false, true},
  };
  for (const auto& c : cases) {
    tables.Close();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry);
    Write({{"a dog", "pes"}});
    WordFormsAndSynonyms();
    if (c.truncate)
      std::filesystem::resize_file(dir / c.file, 40);
    else
      std::ofstream(dir / c.file, std::ios::binary | std::ios::trunc) << std::string(700, 'Z');
    messages.entries.clear();
    EXPECT_EQ(tables.Open(kEnglish), 0) << c.file;
    EXPECT_EQ(tables.IsOpen(), c.searchable) << c.file;
    EXPECT_EQ(std::filesystem::path(tables.DamagedFile()).filename(), c.file);
    EXPECT_TRUE(messages.entries.empty()) << c.file << ": no message box";
    EXPECT_EQ(context.errorCode, 0) << c.file;
    if (c.searchable) EXPECT_EQ(Search("dog").size(), 1u) << c.file;
  }
}

TEST_F(PhraseTablesTest, TwoWordQueriesIntersectTopUpAndRank) {
  std::vector<SentencePair> pairs = {
      {"the dog sleeps", "pes spi"},
      {"a big dog.", "velky pes"},
      {"the big cat", "velka kocka"},
      {"big and small dog", "velky a maly pes"},
      {"the dog is big", "pes je velky", true},
  };
  Write(pairs);
  ASSERT_EQ(tables.Open(kEnglish), 0);
  ASSERT_TRUE(tables.IsOpen());

  // Both words: the whole phrase first, then the other sentences with both
  // words (bonus 5000), then the first word's other sentences as a top-up.
  auto results = Search("big dog");
  EXPECT_EQ(Foreign(results), (Texts{"a big dog.", "big and small dog", "the dog is big", "the big cat"}));
  EXPECT_EQ(results[0].score, 55200);
  EXPECT_EQ(results[1].score, 5200);
  EXPECT_EQ(results[2].score, 5000);
  EXPECT_EQ(results[3].score, 0);
  EXPECT_EQ(results[2].colour, 23);
  EXPECT_EQ(results[0].home, "velky pes");

  // No sentence with both words: the sentences of the first word.
  EXPECT_EQ(Foreign(Search("cat sleeps")), (Texts{"the big cat"}));
  // A third word only scores: the sentences with the first two words, then
  // the first word's others, where "sleeps" counts one point.
  results = Search("dog big sleeps");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].score, 5000);
  EXPECT_EQ(results[3].foreign, "the dog sleeps");
  EXPECT_EQ(results[3].score, 1);
  // A prefix matches every word with the stem; without "*" only the word.
  EXPECT_EQ(Search("sle*").size(), 1u);
  EXPECT_EQ(Search("sle").size(), 0u);
  // The typed word with its first letter's case switched is searched too.
  EXPECT_EQ(Search("The").size(), 3u);
  // "Display" 0: nothing.
  tables.SetDisplayLimit(0);
  EXPECT_TRUE(Search("dog").empty());
  tables.SetDisplayLimit(2);
  EXPECT_EQ(Search("dog").size(), 2u);
}

TEST_F(PhraseTablesTest, HomeSideWordsWidenThroughFormsAndSynonyms) {
  Write({{"an old shed", "stary barak"}, {"in the house", "v dome"}, {"a big house", "velky dum stoji"}});
  WordFormsAndSynonyms();
  ASSERT_EQ(tables.Open(kEnglish), 1);
  const auto results = Search("dum", 1);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].home, "velky dum stoji");
  EXPECT_EQ(results[1].home, "v dome");
  EXPECT_EQ(results[1].synonymFlags, 0);
  EXPECT_EQ(results[2].home, "stary barak");
  EXPECT_EQ(results[2].synonymFlags, 1);

  HitDraftList sink;
  tables.BuildHitBlocks(1, results, "dum", sink);
  ASSERT_EQ(sink.blocks.size(), 3u);
  const HitItemDraft& typed = sink.blocks[2].items[0];
  EXPECT_EQ(typed.text, "      stary barak");
  EXPECT_EQ(typed.starts[0], 12);  // the synonym through which it matched
  EXPECT_EQ(typed.lengths[0], 5);
  EXPECT_EQ(typed.codes[0], kHitCodeSynonym);
  const HitItemDraft& other = sink.blocks[2].items[1];
  EXPECT_EQ(other.text, "an old shed");
  EXPECT_EQ(other.starts[0], static_cast<int>(typed.text.size()));
  EXPECT_EQ(sink.blocks[1].items[0].starts[0], 8);  // "dome", the form
}

TEST_F(PhraseTablesTest, OneWordHomeQueryScoresFormAndBracketHitsInOrder) {
  Write({{"in the house", "v dome"}, {"it stands", "stoji (dum)"}, {"a big house", "velky dum stoji"}});
  WordFormsAndSynonyms();
  ASSERT_EQ(tables.Open(kEnglish), 1);
  const auto results = Search("dum", 1);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].home, "stoji (dum)");
  EXPECT_EQ(results[0].score, 50200);
  EXPECT_EQ(results[1].home, "velky dum stoji");
  EXPECT_EQ(results[1].score, 50200);
  EXPECT_EQ(results[2].home, "v dome");
  EXPECT_EQ(results[2].score, 200);
}

TEST_F(PhraseTablesTest, FewerThanTwentyWithBothWordsAreToppedUp) {
  std::vector<SentencePair> pairs;
  for (int i = 0; i < 30; ++i) pairs.push_back({"red box " + std::to_string(i), "x"});
  for (int i = 0; i < 5; ++i) pairs.push_back({"red cup " + std::to_string(i), "y"});
  Write(pairs);
  ASSERT_EQ(tables.Open(kEnglish), 0);
  auto results = Search("red cup");
  ASSERT_EQ(results.size(), 35u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(results[i].foreign.substr(0, 7), "red cup");
  tables.SetDisplayLimit(10);
  EXPECT_EQ(Search("red cup").size(), 10u);
}

TEST_F(PhraseTablesTest, DamagedTablesGiveNoResultsNotCrashes) {
  Write({{"a dog", "pes"}, {"the dog", "pes"}});
  // A word whose postings start past the end of the postings table, and one
  // pointing at a sentence past the end of the sentence table.
  {
    DbTable words;
    ASSERT_EQ(words.open(context, (dir / "ENCSTCX.DBF").string()), 0);
    DbIndex index;
    ASSERT_EQ(index.open(words, (dir / "ENCSTCX.CDX").string()), 0);
    words.tagSelect(DbTag::first(words));
    ASSERT_EQ(words.seek("the "), kSeekFound);
    DbField(words, "OD").assign(EncodePhraseNumber(500));
    words.flush();
    ASSERT_EQ(words.seek("a "), kSeekFound);
    DbField(words, "POCET").assign(EncodePhraseNumber(40000));
    words.flush();
    words.close();
    DbTable postings;
    ASSERT_EQ(postings.open(context, (dir / "ENCSTCX2.DBF").string()), 0);
    postings.go(1);
    std::string veta = DbField(postings, "VETA").str();
    veta.replace(0, 3, EncodePhraseNumber(99999));
    DbField(postings, "VETA").assign(veta);
    postings.flush();
    postings.close();
  }
  // The last sentence loses its end byte.
  {
    DbTable sentences;
    ASSERT_EQ(sentences.open(context, (dir / "ENTCX70.DBF").string()), 0);
    sentences.go(sentences.recCount());
    DbField(sentences, "VETA").assign("the dog\x01pes without end");
    sentences.flush();
    sentences.close();
  }
  ASSERT_EQ(tables.Open(kEnglish), 0);
  EXPECT_TRUE(Search("the").empty());  // postings past the end of their table
  // A sentence past the end gives nothing; a count running past the word's
  // postings reads on into the next words' (both sentences), then stops.
  EXPECT_EQ(Search("a").size(), 2u);
  const auto dogs = Search("dog");
  ASSERT_EQ(dogs.size(), 2u);
  EXPECT_EQ(dogs[1].home.substr(0, 15), "pes without end");
}

}  // namespace
}  // namespace vokra
