// The phrase search over the grammar file and the text corpus: word starts,
// prefixes, relaxation of keys, links, the second pass and the hit limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "corpus_test_files.h"
#include "dictionary/phrase/phrase_search.h"
#include "platform/pump.h"
#include "support/fixtures.h"
#include "text/language.h"

namespace vokra {
namespace {

constexpr int kEnglish = 2;  // ENCZ.DBF: corpus ENCZ.TCX, parallel CZEN.TCX

class CorpusSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguageNumber(0);
    context.dataFolder = dir.path();
    context.cache = &cache;
  }
  void Corpus(const std::vector<std::string>& english, const std::vector<std::string>& czech = {},
              const std::vector<std::string>& grammar = {}) {
    test::WriteBytes(dir / "ENCZ.TCX", test::Records(english));
    test::WriteBytes(dir / "CZEN.TCX", test::Records(czech, &czechOffsets));
    test::WriteBytes(dir / "ENCZ.GRM", test::Records(grammar));
  }
  // The texts of the first items found for a query typed on the foreign side.
  std::vector<std::string> Find(const std::string& query, int direction = 0) {
    HitDraftList sink;
    PhraseSearch(nullptr, context, direction, kEnglish, query, 0, sink);
    blocks = sink.blocks;
    std::vector<std::string> texts;
    for (const auto& block : blocks) texts.push_back(block.items.at(0).text);
    return texts;
  }

  test::ScratchDir dir;
  CorpusFileCache cache;
  CorpusContext context;
  std::vector<std::int64_t> czechOffsets;
  std::vector<HitBlockDraft> blocks;
};

using Texts = std::vector<std::string>;

TEST_F(CorpusSearch, WordStartsPrefixesAndTrailingSpace) {
  Corpus({"a lighthouse", "my house.", "two houses", "the housemate"});
  // Whole-word ends first (a record end ends a word too), then prefixes.
  EXPECT_EQ(Find("*ouse"), (Texts{"a lighthouse", "my house.", "two houses", "the housemate"}));
  EXPECT_EQ(Find("ouse"), Texts{});
  EXPECT_EQ(Find("house"), (Texts{"my house.", "two houses", "the housemate"}));
  EXPECT_EQ(Find("house "), (Texts{"my house."}));
  const auto mark = blocks.at(0).items.at(0).FirstMark();
  EXPECT_EQ(mark[0], 3);
  EXPECT_EQ(mark[1], 5);
}

TEST_F(CorpusSearch, LongerKeysAreShortenedWhileNothingIsFound) {
  Corpus({"a big red bus.", "the big dog", "two houses"});
  // Three words not found: two words, then (with the second word required
  // anywhere in the record) one.
  EXPECT_EQ(Find("big red car"), (Texts{"a big red bus."}));
  EXPECT_EQ(Find("big dog runs"), (Texts{"the big dog"}));
  EXPECT_EQ(Find("big bus"), (Texts{"a big red bus."}));
  EXPECT_EQ(Find("big cat"), (Texts{"a big red bus.", "the big dog"}));
  // One word: five characters and more lose up to two characters.
  EXPECT_EQ(Find("housez"), (Texts{"two houses"}));
  EXPECT_EQ(Find("houzzz"), Texts{});
  EXPECT_EQ(Find("houx"), Texts{});  // four characters: not shortened
}

TEST_F(CorpusSearch, LinksLineBreaksAndSecondPass) {
  Corpus({"", ""}, {"velky dum", "pes"});
  Corpus({"House" + test::Link(czechOffsets[0]) + " stands.", "one\r\nhouse" + test::Link(999999),
          "a house" + test::Link(czechOffsets[1])},
         {"velky dum", "pes"});
  const Texts texts = Find("house");
  ASSERT_EQ(texts.size(), 3u);
  // First pass finds the lower-case word; the second the sentence start.
  EXPECT_EQ(texts[0], "one \x07  \x0a house");
  EXPECT_EQ(texts[1], "a house ");
  EXPECT_EQ(texts[2], "House  stands.");
  ASSERT_EQ(blocks[1].items.size(), 2u);
  EXPECT_EQ(blocks[1].items[1].text, "pes");
  EXPECT_EQ(blocks[1].items[1].starts[0], 7);
  EXPECT_EQ(blocks[2].items.at(1).text, "velky dum");
  EXPECT_EQ(blocks[0].items.size(), 1u);  // the link past the end was dropped
  EXPECT_EQ(blocks[0].items[0].group, kGroupLinked);
}

TEST_F(CorpusSearch, GrammarRecordsWithTheForeignSideTyped) {
  Corpus({"two houses here"}, {}, {"houses [house] pl.", "mice [mouse]"});
  Find("houses");
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].items[0].text, "houses [house] pl.");
  EXPECT_EQ(blocks[0].items[0].group, kGroupGrammar);
  EXPECT_EQ(blocks[1].items[0].text, "two houses here");
  // The home side typed: no grammar look-up, and the swapped corpus.
  Find("houses", 1);
  EXPECT_TRUE(blocks.empty());
}

TEST_F(CorpusSearch, HitLimitNoDuplicatesAndEscape) {
  std::vector<std::string> many;
  for (int i = 0; i < 80; ++i) many.push_back(i % 2 ? "house house house" : "House");
  Corpus(many);
  EXPECT_EQ(Find("house").size(), 50u);
  Corpus({"house house", "a House house"});
  EXPECT_EQ(Find("house"), (Texts{"house house", "a House house"}));

  CountdownPump pump(0);
  context.pump = &pump;
  EXPECT_EQ(Find("house"), Texts{});
}

TEST_F(CorpusSearch, HostileFilesStayBounded) {
  // A link at itself and past the end, a record without an end for
  // megabytes, a missing parallel corpus.
  std::string huge(2'500'000, 'x');
  huge += " house ";
  Corpus({"a house" + test::Link(0) + test::Link(0xFFFFFE), huge + std::string(1'500'000, 'y')});
  std::filesystem::remove(dir / "CZEN.TCX");
  const Texts texts = Find("house");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "a house");
  EXPECT_LE(texts[1].size(), 6000u);
}

}  // namespace
}  // namespace vokra
