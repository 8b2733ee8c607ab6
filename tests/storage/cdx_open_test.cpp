// Opening an index: the deny-write rule between opens (TRNLAN=off), and
// files that are not indexes at all.
#include <fstream>

#include <gtest/gtest.h>

#include "cdx_test_support.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(CdxOpen, DenyWriteExcludesWritersBothWays) {
  test::ScratchDir dir;
  const std::string path = (dir / "a.cdx").string();
  test::MemoryRecords records({{"K", 'C', 8}});
  records.append({"one"});
  std::unique_ptr<CdxIndex> created;
  ASSERT_EQ(CdxIndex::create(path, {{"K", "K", "", false, false}}, records.layout, records, &created), 0);
  created.reset();

  const CdxOpenOptions writer{false, false}, reader{true, false}, denyingReader{true, true};
  const struct {
    CdxOpenOptions first, second;
    int expected;
  } cases[] = {
      {writer, writer, 0},
      {writer, denyingReader, kErrOpen},
      {denyingReader, writer, kErrOpen},
      {denyingReader, reader, 0},
      {reader, denyingReader, 0},
      {denyingReader, denyingReader, 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CdxIndex> first, second;
    ASSERT_EQ(CdxIndex::open(path, &records.layout, c.first, &first), 0);
    EXPECT_EQ(CdxIndex::open(path, &records.layout, c.second, &second), c.expected)
        << c.first.readOnly << c.first.denyWrite << " then " << c.second.readOnly << c.second.denyWrite;
  }
}

TEST(CdxOpen, MissingAndForeignFiles) {
  test::ScratchDir dir;
  std::unique_ptr<CdxIndex> index;
  EXPECT_EQ(CdxIndex::open((dir / "none.cdx").string(), nullptr, {}, &index), kErrOpen);
  EXPECT_EQ(index, nullptr);
  for (const std::string& content : {std::string(), std::string("not an index"), std::string(4096, '\0')}) {
    std::ofstream((dir / "x.cdx").string(), std::ios::binary) << content;
    EXPECT_EQ(CdxIndex::open((dir / "x.cdx").string(), nullptr, {}, &index), kErrData) << content.size();
  }
}

}  // namespace
}  // namespace vokra
