// The corpus matcher: comparison modes, word starts, the trailing-space
// option, and links skipped as units.
#include <gtest/gtest.h>

#include "dictionary/corpus/corpus_matcher.h"
#include "corpus_test_files.h"

namespace vokra {
namespace {

struct MatchCase {
  const char* name;
  std::string key;
  int options;
  std::string text;
  long expected;  // match start, -1 for none
};

TEST(CorpusMatcher, FindsKeysByMode) {
  const MatchCase cases[] = {
      {"folded, word start after a space", "house", 0, "the HOUSE", 4},
      {"folded, not inside a word", "house", 0, "lighthouse", -1},
      {"folded, after punctuation", "house", 0, "big,house", 4},
      {"folded, at the start of the file", "house", 0, "House", 0},
      {"folded, after a record end", "house", 0, std::string("x\x01") + "house", 2},
      {"folded, after a link", "house", 0, "a" + test::Link(5) + "house", 5},
      {"folded, byte 255 never matches", std::string("a\xff"), 0, std::string(" a\xff"), -1},
      {"exact, leading space asks for a word start", " house", kMatchCaseSensitive, "a house",
       2},
      {"exact, case matters", " house", kMatchCaseSensitive, "a House", -1},
      {"exact, record start is a word start", " house", kMatchCaseSensitive,
       std::string("ab\x01") + "house", 3},
      {"exact, no word start needed without the space", "ouse", kMatchCaseSensitive, "a house",
       3},
      {"exact, leading space not satisfied inside a word", " ouse", kMatchCaseSensitive,
       "a house", -1},
      {"trailing space: punctuation accepted with 0x80", " house ",
       kMatchCaseSensitive | kMatchSpaceOrPunct, "my house.", 3},
      {"trailing space: a letter is not", " house ", kMatchCaseSensitive | kMatchSpaceOrPunct,
       "my houses", -1},
      {"trailing space: literal without 0x80", " house ", kMatchCaseSensitive, "my house.", -1},
      {"link value bytes are never matched", "on", kMatchCaseSensitive, "x" + test::Link(0x6E6E) + "y",
       -1},
      {"a link value byte 1 is not a record end", " on", kMatchCaseSensitive,
       "x" + test::Link(0x100) + "on", 5},
      {"key with a record byte never matches", std::string("a\x01"), kMatchCaseSensitive,
       std::string("a\x01"), -1},
  };
  const CaseFold fold;
  for (const auto& c : cases) {
    CorpusMatcher matcher(c.key, c.options, fold);
    const MatchScan scan = matcher.Scan(c.text, 0, c.text.size(), true);
    EXPECT_EQ(scan.found ? static_cast<long>(scan.matchStart) : -1L, c.expected) << c.name;
  }
}

TEST(CorpusMatcher, KnowsTheRecordStartAndResumesAligned) {
  const CaseFold fold;
  CorpusMatcher matcher(" dog", kMatchCaseSensitive, fold);
  const std::string text = test::Records({"a cat", "the dog barks"});
  MatchScan scan = matcher.Scan(text, 0, text.size(), true);
  ASSERT_TRUE(scan.found);
  EXPECT_TRUE(scan.recordStartKnown);
  EXPECT_EQ(scan.recordStart, 6u);
  EXPECT_EQ(scan.matchEnd, 13u);

  // A scan limit inside a link resumes at the link, so that the next scan
  // skips it whole and sees the word start after it.
  const std::string linked = "ab" + test::Link(1) + "cd";
  CorpusMatcher none("zz", kMatchCaseSensitive, fold);
  scan = none.Scan(linked, 0, 3, true);
  EXPECT_FALSE(scan.found);
  EXPECT_EQ(scan.resume, 2u);
  CorpusMatcher after(" cd", kMatchCaseSensitive, fold);
  scan = after.Scan(linked, 2, linked.size(), false);
  ASSERT_TRUE(scan.found);
  EXPECT_EQ(scan.matchStart, 6u);
}

}  // namespace
}  // namespace vokra
