#include "dictionary/forms/grm_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(GrmFileTest, EntriesFromOffsets) {
  const std::string file = "\x01went [go] x\x01houses [house]\x01" "a [" + std::string(200, 'z');
  struct Case {
    std::int64_t offset;
    std::string entry;
  } cases[] = {
      {1, "[go"},
      {6, "[go"},  // the offset may point at the "[" itself
      {12, "[house"},
      {static_cast<std::int64_t>(file.find("a [")), "[" + std::string(120, 'z')},  // no "]": 121 bytes
      {0, ""},                                                                      // byte 0
      {static_cast<std::int64_t>(file.size() - 1), ""},                            // last byte
      {static_cast<std::int64_t>(file.size() + 10), ""},
  };
  test::ScratchDir dir;
  const auto path = dir / "ENCZ.GRM";
  std::ofstream(path, std::ios::binary) << file;
  for (const auto& c : cases) {
    EXPECT_EQ(GrmEntryAt(file, c.offset), c.entry) << c.offset;
    EXPECT_EQ(ReadGrmEntry(path, c.offset), c.entry) << c.offset;
  }
}

TEST(GrmFileTest, EntryWithoutClosingBracketRunsToTheEnd) {
  const std::string file = "x abc [de";
  EXPECT_EQ(GrmEntryAt(file, 1), "[de");
  EXPECT_EQ(GrmEntryAt("x no bracket at all", 1), "");
  // A "[" past a whole read block is still found.
  test::ScratchDir dir;
  const std::string big = "x" + std::string(10000, ' ') + "[far]  ";
  std::ofstream(dir / "BIG.GRM", std::ios::binary) << big;
  EXPECT_EQ(ReadGrmEntry(dir / "BIG.GRM", 1), "[far");
  EXPECT_EQ(ReadGrmEntry(dir / "NONE.GRM", 1), "");
}

TEST(GrmFileTest, OffsetsAndNames) {
  EXPECT_EQ(ParseGrmOffset("1234"), 1234);
  EXPECT_EQ(ParseGrmOffset("  17 "), 17);
  for (const char* bad : {"", "   ", "12a", "-5", "1 2", "9999999999999999"})
    EXPECT_EQ(ParseGrmOffset(bad), -1) << bad;

  EXPECT_EQ(GrmFileName("ENCZ.DBF", 0), "ENCZ.GRM");
  EXPECT_EQ(GrmFileName("ENCZ.DBF", 1), "CZEN.GRM");
  EXPECT_EQ(GrmFileName("A.B.DBF", 0), "A.B.GRM");
  EXPECT_EQ(GrmFileName("ENCZ", 0), "");
  EXPECT_EQ(GrmFileName(".DBF", 0), "");
}

}  // namespace
}  // namespace vokra
