#include "dictionary/forms/cor_grm.h"

#include <gtest/gtest.h>

#include "platform/message_sink.h"
#include "support/fixtures.h"
#include "word_form_fixtures.h"

namespace vokra {
namespace {

TEST(GrammarListTest, SplitsTextLines) {
  struct Case {
    std::string line, key, value;
  } cases[] = {
      {"house\\1234", "house", "1234"},
      {"  two words  \\  77  ", "two words", "77"},
      {"no backslash", "no backslash", ""},
      {"a\\b\\c", "a", "b\\c"},
      {"\\5", "", "5"},
      {std::string(60, 'k') + "\\" + std::string(70, 'v'), std::string(49, 'k'), std::string(49, 'v')},
  };
  for (const auto& c : cases) {
    std::string key, value;
    CCorGrm::SplitLine(c.line, &key, &value);
    EXPECT_EQ(key, c.key) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

TEST(GrammarListTest, TextSourceIsSortedAndSearched) {
  test::ScratchDir dir;
  // Unsorted, mixed line ends, an empty line, a line without a backslash,
  // bytes above 0x7F (sorted as unsigned bytes), a last line without end.
  test::WriteFile(dir / "GRAMEN.EN",
                  "zebra\\30\r\nhouse\\10\n\napple\\20\r\xE8" "aj\\40\rbare\nyak\\50");
  CCorGrm grammar;
  ASSERT_TRUE(grammar.LoadGrammarText((dir / "GRAMEN.EN").string()));
  EXPECT_TRUE(grammar.TextLoaded());
  EXPECT_EQ(grammar.Count(), 6u);
  struct Case {
    std::string word;
    int status;
    std::string value;
  } cases[] = {
      {"apple", kGrammarTextHit, "20"}, {"house", kGrammarTextHit, "10"},
      {"zebra", kGrammarTextHit, "30"}, {"\xE8" "aj", kGrammarTextHit, "40"},
      {"bare", kGrammarTextHit, ""},    {"yak", kGrammarTextHit, "50"},
      {"hous", kGrammarTextMiss, ""},   {"House", kGrammarTextMiss, ""},
      {"", kGrammarTextMiss, ""},
  };
  for (const auto& c : cases) {
    std::string value = "stale", label = "stale";
    EXPECT_EQ(grammar.LookupGrammar(c.word, &value, &label), c.status) << c.word;
    EXPECT_EQ(value, c.value) << c.word;
    EXPECT_EQ(label, "");
  }
  for (std::size_t i = 2; i <= grammar.Count(); ++i)
    EXPECT_LE(grammar.CompareRecords(grammar.At(i - 1), grammar.At(i)), 0);

  grammar.CloseGrammar();
  std::string value, label;
  EXPECT_EQ(grammar.LookupGrammar("apple", &value, &label), kGrammarNoSource);
  EXPECT_FALSE(grammar.LoadGrammarText((dir / "MISSING").string()));
  EXPECT_EQ(grammar.LookupGrammar("apple", &value, &label), kGrammarNoSource);
}

TEST(GrammarListTest, ShuffledListWithSharedPrefixesIsSortedWhole) {
  // Keys that agree in their first eight bytes and differ later, plus keys
  // shorter than eight bytes, in a scrambled order.
  std::vector<std::string> keys;
  for (int i = 0; i < 600; ++i) keys.push_back("samepref" + std::to_string((i * 7919) % 600));
  for (int i = 0; i < 50; ++i) keys.push_back(std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i));
  std::string lines;
  for (const auto& k : keys) lines += k + "\\" + k.substr(k.size() - 2) + "\n";
  test::ScratchDir dir;
  test::WriteFile(dir / "G.EN", lines);
  CCorGrm grammar;
  ASSERT_TRUE(grammar.LoadGrammarText((dir / "G.EN").string()));
  ASSERT_EQ(grammar.Count(), keys.size());
  for (std::size_t i = 2; i <= grammar.Count(); ++i)
    ASSERT_LT(grammar.CompareRecords(grammar.At(i - 1), grammar.At(i)), 0) << i;
  for (const auto& k : keys) {
    std::string value, label;
    ASSERT_EQ(grammar.LookupGrammar(k, &value, &label), kGrammarTextHit) << k;
    EXPECT_EQ(value, k.substr(k.size() - 2));
  }
}

TEST(GrammarListTest, ANewLoadClearsAnEarlierAbort) {
  test::ScratchDir dir;
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "w" + std::to_string(i) + "\\" + std::to_string(i) + "\n";
  test::WriteFile(dir / "G.EN", lines);
  CCorGrm grammar;
  grammar.RequestAbort();  // a new load starts afresh
  ASSERT_TRUE(grammar.LoadGrammarText((dir / "G.EN").string()));
  EXPECT_EQ(grammar.Count(), 1000u);
}

TEST(GrammarListTest, FileWithoutBackslashesOrLineEnds) {
  test::ScratchDir dir;
  test::WriteFile(dir / "G.EN", std::string(1 << 20, 'q'));
  CCorGrm grammar;
  ASSERT_TRUE(grammar.LoadGrammarText((dir / "G.EN").string()));
  ASSERT_EQ(grammar.Count(), 1u);
  std::string value, label;
  EXPECT_EQ(grammar.LookupGrammar(std::string(49, 'q'), &value, &label), kGrammarTextHit);
  EXPECT_EQ(value, "");
}

TEST(GrammarListTest, TableSource) {
  test::ScratchDir dir;
  test::MakeTable(dir / "GRAMEN.DBF", dir / "GRAMEN.CDX", "ORIG C 20,GRAM C 5,SOUND C 10",
                  {{"house", "AAAAA", "  snd  "}, {"houses", "BBBBB", ""}, {"mouse", "CCCCC", ""}});
  DbContext context;
  CCorGrm grammar;
  ASSERT_TRUE(grammar.OpenGrammar(context, (dir / "GRAMEN.DBF").string(), (dir / "GRAMEN.CDX").string()));
  EXPECT_FALSE(context.readOnly);  // restored after the open
  struct Case {
    std::string word;
    int status;
    std::string value, label;
  } cases[] = {
      {"house", kGrammarTableHit, "AAAAA", "snd"},
      {"mouse", kGrammarTableHit, "CCCCC", ""},
      {"hous", kGrammarTableMiss, "", ""},    // a prefix is found by the seek but is no hit
      {"mousetrap", kGrammarTableMiss, "", ""},
      {"zzz", kGrammarTableMiss, "", ""},     // past the end
  };
  for (const auto& c : cases) {
    std::string value, label;
    EXPECT_EQ(grammar.LookupGrammar(c.word, &value, &label), c.status) << c.word;
    EXPECT_EQ(value, c.value) << c.word;
    EXPECT_EQ(label, c.label) << c.word;
  }
}

TEST(GrammarListTest, TableWithoutRequiredColumnsIsRefused) {
  test::ScratchDir dir;
  test::MakeTable(dir / "G1.DBF", dir / "G1.CDX", "ORIG C 20,SOUND C 5", {{"a", "b"}});
  test::MakeTable(dir / "G2.DBF", dir / "G2.CDX", "WORD C 20,GRAM C 5", {{"a", "b"}}, "WORD");
  DbContext context;
  CCorGrm grammar;
  EXPECT_FALSE(grammar.OpenGrammar(context, (dir / "G1.DBF").string(), (dir / "G1.CDX").string()));
  EXPECT_FALSE(grammar.OpenGrammar(context, (dir / "G2.DBF").string(), (dir / "G2.CDX").string()));
  EXPECT_EQ(grammar.DamagedTable(), (dir / "G2.DBF").string()) << "a table without the columns is no grammar list";
  EXPECT_FALSE(grammar.OpenGrammar(context, (dir / "NO.DBF").string(), (dir / "NO.CDX").string()));
  EXPECT_EQ(grammar.DamagedTable(), "") << "a missing table is no damage";
  EXPECT_FALSE(grammar.TableOpen());
  std::string value, label;
  EXPECT_EQ(grammar.LookupGrammar("a", &value, &label), kGrammarNoSource);
}

TEST(GrammarListTest, ADamagedTableOrIndexIsNamedWithoutAMessageBox) {
  test::ScratchDir dir;
  RecordingMessageSink sink;
  SetMessages(&sink);
  DbContext context;
  CCorGrm grammar;
  test::MakeTable(dir / "G.DBF", dir / "G.CDX", "ORIG C 20,GRAM C 5", {{"a", "b"}});
  test::WriteFile(dir / "G.CDX", "not an index");
  EXPECT_FALSE(grammar.OpenGrammar(context, (dir / "G.DBF").string(), (dir / "G.CDX").string()));
  EXPECT_EQ(grammar.DamagedTable(), (dir / "G.CDX").string());
  test::WriteFile(dir / "G.DBF", std::string(300, '\x5A'));
  EXPECT_FALSE(grammar.OpenGrammar(context, (dir / "G.DBF").string(), (dir / "G.CDX").string()));
  EXPECT_EQ(grammar.DamagedTable(), (dir / "G.DBF").string());
  SetMessages(nullptr);
  EXPECT_TRUE(sink.entries.empty());
  EXPECT_EQ(context.errorCode, 0);
}

}  // namespace
}  // namespace vokra
