// A found record becomes a display block: cleaning, the mark, links
// resolved into annotations, groups.
#include <gtest/gtest.h>

#include "dictionary/corpus/corpus_record.h"

namespace vokra {
namespace {

ParallelRecordReader Parallel() {
  return [](std::int64_t offset, std::string* text) {
    if (offset != 10) return false;
    *text = LinkedRecordText(std::string("  velky\x03\x01\x01\x01 dum\x01" "next"));
    return true;
  };
}

TEST(CorpusRecord, CleansMarksAndResolvesLinks) {
  const CaseFold fold;
  // Carriage return and line feed before the key shift the mark; the link
  // (value 11 = offset 10) becomes an annotation at its place.
  const std::string record = "a\r\nbig house\x03" "11\x04 ok\x02";
  HitBlockDraft block = CorpusRecordToBlock(record, 7, " house ", kCorpusTextFile, Parallel(), fold);
  ASSERT_EQ(block.items.size(), 2u);
  const HitItemDraft& first = block.items[0];
  EXPECT_EQ(first.text, "a \x07  \x0a big house  ok");
  EXPECT_EQ(first.FirstMark()[0], 11);
  EXPECT_EQ(first.FirstMark()[1], 5);
  EXPECT_EQ(first.group, kGroupLinked);
  EXPECT_EQ(block.items[1].text, "velky dum");
  EXPECT_EQ(block.items[1].starts[0], 16);

  // An unresolvable link is removed; the block still counts as linked.
  block = CorpusRecordToBlock("x house\x03" "99\x04y", 2, "house", kCorpusTextFile, Parallel(), fold);
  ASSERT_EQ(block.items.size(), 1u);
  EXPECT_EQ(block.items[0].text, "x housey");
  EXPECT_EQ(block.items[0].group, kGroupLinked);

  // Without links: group 3; grammar records: group 1. A key not standing
  // as a word keeps the matcher's position (a prefix inside a word).
  block = CorpusRecordToBlock("lighthouses", 5, "house", kCorpusTextFile, Parallel(), fold);
  EXPECT_EQ(block.items[0].group, kGroupPlain);
  EXPECT_EQ(block.items[0].FirstMark()[0], 5);
  block = CorpusRecordToBlock("houses [house]", 0, "houses [", kCorpusGrammarFile, Parallel(), fold);
  EXPECT_EQ(block.items[0].group, kGroupGrammar);
  EXPECT_EQ(block.items[0].FirstMark()[1], 8);

  // Hostile: malformed link text and an offset of 0 are dropped quietly.
  block = CorpusRecordToBlock(std::string("a\x03" "12x b\x03" "0\x04"), 0, "a", kCorpusTextFile,
                              Parallel(), fold);
  EXPECT_EQ(block.items.size(), 1u);
  EXPECT_EQ(block.items[0].text, "a12x b");
}

}  // namespace
}  // namespace vokra
