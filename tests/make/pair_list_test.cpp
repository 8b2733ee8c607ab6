#include "pair_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "progress_bar.h"
#include "support/fixtures.h"

namespace vokra::make {
namespace {

TEST(PairList, ReadsPairsWithOptionalTypeAndLabel) {
  test::ScratchDir dir;
  const auto path = (dir / "pairs.txt").string();
  std::ofstream(path) << "# own words\n\ndog\tpes\tN\ncat\tkočka\r\nrun\tběžet\tV\tf\n";
  std::vector<WordPair> pairs;
  std::string error;
  ASSERT_TRUE(ReadPairList(path, &pairs, &error)) << error;
  const std::vector<WordPair> expected = {
      {"dog", "pes", "N", ""}, {"cat", "kočka", "", ""}, {"run", "běžet", "V", "f"}};
  EXPECT_EQ(pairs, expected);
}

TEST(PairList, RefusesTheFirstLineThatIsNoPairAndNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"dog\n", ":1: expected"},
      {"dog\tpes\nonly\n", ":2: expected"},
      {"\tpes\n", ":1: empty"},
      {"dog\t\n", ":1: empty"},
      {"dog\tpes\tNN\n", ":1: the word type"},
      {"dog\tpes\tN\tf\textra\n", ":1: expected"},
      {"# nothing\n", "no pairs"},
  };
  test::ScratchDir dir;
  const auto path = (dir / "pairs.txt").string();
  for (const auto& [text, message] : cases) {
    std::ofstream(path, std::ios::trunc) << text;
    std::vector<WordPair> pairs = {{"kept", "kept", "", ""}};
    std::string error;
    EXPECT_FALSE(ReadPairList(path, &pairs, &error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << " gave " << error;
    EXPECT_EQ(pairs.size(), 1u) << "a refused list returns nothing";
  }
  std::string error;
  std::vector<WordPair> pairs;
  EXPECT_FALSE(ReadPairList((dir / "absent.txt").string(), &pairs, &error));
}

// Lines that are not UTF-8 or hold control characters are named and left
// out; the rest of the list is read.
TEST(PairList, SkipsLinesOfBrokenTextAndNamesThem) {
  test::ScratchDir dir;
  const auto path = (dir / "pairs.txt").string();
  std::ofstream(path) << "dog\tpes\n"
                         "\xFF\xFE" "cat\tkočka\n"       // not UTF-8
                         "c\xC3t\tkočka\n"                // a broken sequence
                         "\xC0\xAFslash\tlomítko\n"       // overlong
                         "bell\x07\tzvonek\n"             // C0
                         "del\tmazat\x7F\n"               // DEL
                         "csi\xC2\x9B\tescape\n"          // C1
                         "run\tběžet\tV\n";
  std::vector<WordPair> pairs;
  std::vector<std::string> skipped;
  std::string error;
  ASSERT_TRUE(ReadPairList(path, &pairs, &error, &skipped)) << error;
  const std::vector<WordPair> expected = {{"dog", "pes", "", ""}, {"run", "běžet", "V", ""}};
  EXPECT_EQ(pairs, expected);
  const std::vector<std::string> named = {
      path + ":2: not UTF-8; skipped",           path + ":3: not UTF-8; skipped",
      path + ":4: not UTF-8; skipped",           path + ":5: a control character; skipped",
      path + ":6: a control character; skipped", path + ":7: a control character; skipped"};
  EXPECT_EQ(skipped, named);
}

TEST(ProgressLines, StepsProgressAndSummaryAreLinesOnStdout) {
  testing::internal::CaptureStdout();
  ProgressBar progress(ProgressBar::Style::kLines, 2);
  progress.Begin("reading", 0);
  progress.Advance(5);  // unknown size: nothing to report
  progress.End("10 pairs");
  progress.Begin("writing", 200);
  progress.Advance(1);  // still 0 %
  progress.Advance(2);
  progress.Advance(3);  // still 1 %
  progress.Advance(250);
  progress.End("200 written");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "step\t1\t2\treading\nprogress\t0\t0\ndone\t10 pairs\n"
            "step\t2\t2\twriting\nprogress\t0\t200\nprogress\t2\t200\nprogress\t200\t200\n"
            "done\t200 written\n");
}

}  // namespace
}  // namespace vokra::make
