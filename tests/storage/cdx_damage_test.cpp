// Damaged index files: every kind of damage gives an error result (at open,
// while walking or from the check), never a crash, a hang or an endless walk;
// and a file opened for reading is never written.
#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "cdx_test_support.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteAll(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::uint32_t Le32(const Bytes& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint32_t Be32(const Bytes& b, size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
void PutLe32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
void PutBe32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + 3 - i] = (v >> (8 * i)) & 0xFF;
}

class CdxDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937 random(3);
    for (int i = 0; i < 2000; ++i) {
      std::string w;
      for (int n = random() % 20 + 1; n > 0; --n) w += static_cast<char>('a' + random() % 26);
      records_.append({w});
    }
    std::unique_ptr<CdxIndex> index;
    ASSERT_EQ(CdxIndex::create(path_, {{"K20", "K20", "", false, false}}, records_.layout, records_, &index), 0);
    ASSERT_EQ(index->findTag("K20")->levels(), 3);
    index.reset();
    good_ = ReadAll(path_);
    tagHeader_ = 1024;
    root_ = Le32(good_, tagHeader_);
    middle_ = Be32(good_, root_ + 12 + 20 + 4);
    leaf_ = Be32(good_, middle_ + 12 + 20 + 4);
  }

  // Some error must surface: at open, from a walk, or from the check.
  void ExpectNoticed(const std::string& what, const Bytes& damaged) {
    WriteAll(path_, damaged);
    std::unique_ptr<CdxIndex> index;
    CdxOpenOptions options;
    options.readOnly = true;
    int opened = CdxIndex::open(path_, &records_.layout, options, &index);
    if (opened != 0) {
      EXPECT_EQ(opened, kErrData) << what;
      return;
    }
    bool noticed = false;
    for (int t = 0; t < index->tagCount(); ++t) {
      CdxTag& tag = index->tag(t);
      noticed |= tag.countKeys() < 0;
      CdxTag::Cursor c = tag.cursor();
      int steps = 0, result;
      for (result = c.last(); result == 0 && steps < 100000; result = c.prev()) ++steps;
      noticed |= result < 0;
      EXPECT_LT(steps, 100000) << what;
      c.seek("m");
      c.goPosition(0.7);
    }
    std::string fault;
    noticed |= index->check(&records_, nullptr, &fault) != 0;
    EXPECT_TRUE(noticed) << what;
  }

  test::ScratchDir dir_;
  const std::string path_ = (dir_ / "k.cdx").string();
  test::MemoryRecords records_{{{"K20", 'C', 20}}};
  Bytes good_;
  size_t tagHeader_ = 0;
  std::uint32_t root_ = 0, middle_ = 0, leaf_ = 0;  // the root, its first child, the first leaf
};

TEST_F(CdxDamage, EveryKindOfDamageIsNoticed) {
  const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> cases = {
      {"truncated inside the header", [](Bytes& b) { b.resize(700); }},
      {"truncated in the middle", [](Bytes& b) { b.resize(b.size() / 2); }},
      {"directory root outside the file", [](Bytes& b) { PutLe32(b, 0, 0x7FFFFE00); }},
      {"tag root outside the file", [&](Bytes& b) { PutLe32(b, tagHeader_, 0x7FFFFE00); }},
      {"tag root not on a node boundary", [&](Bytes& b) { PutLe32(b, tagHeader_, root_ + 7); }},
      {"key length beyond 240", [&](Bytes& b) { b[tagHeader_ + 12] = 0xF4, b[tagHeader_ + 13] = 0x01; }},
      {"leaf linked to itself", [&](Bytes& b) { PutLe32(b, leaf_ + 8, leaf_); }},
      {"leaf linked back to itself", [&](Bytes& b) { PutLe32(b, leaf_ + 4, leaf_); }},
      {"interior node pointing at the root", [&](Bytes& b) { PutBe32(b, root_ + 12 + 20 + 4, root_); }},
      {"leaf with 0 bytes per entry", [&](Bytes& b) { b[leaf_ + 23] = 0; }},
      {"leaf with 40 record bits", [&](Bytes& b) { b[leaf_ + 20] = 40; }},
      {"leaf with 65535 keys", [&](Bytes& b) { b[leaf_ + 2] = 0xFF, b[leaf_ + 3] = 0xFF; }},
      {"leaf counts beyond the key length", [&](Bytes& b) { b[leaf_ + 24 + 2] |= 0xF8; }},
      {"interior node with 500 keys", [&](Bytes& b) { b[root_ + 2] = 0xF4, b[root_ + 3] = 0x01; }},
      {"not an index node", [&](Bytes& b) { b[leaf_] = 0x77; }},
  };
  for (const auto& [what, damage] : cases) {
    Bytes damaged = good_;
    damage(damaged);
    ExpectNoticed(what, damaged);
  }
}

// A node field that a writer relies on, changed alone in a file that is
// otherwise sound: the check names the node. A leaf whose free-space field
// promises more room than its keys leave reads well, but a writer trusting
// the field would write a new key over the keys already there.
TEST_F(CdxDamage, TheCheckNamesTheNodeOfEveryDamagedField) {
  auto add16 = [](Bytes& b, size_t at, int delta) {
    const int v = (b[at] | (b[at + 1] << 8)) + delta;
    b[at] = v & 0xFF, b[at + 1] = (v >> 8) & 0xFF;
  };
  const std::uint32_t leaf = leaf_, root = root_, parent = middle_;
  const std::vector<std::tuple<std::string, std::uint32_t, std::function<void(Bytes&)>>> cases = {
      {"leaf free space one byte more", leaf, [&](Bytes& b) { add16(b, leaf + 12, 1); }},
      {"leaf free space one byte less", leaf, [&](Bytes& b) { add16(b, leaf + 12, -1); }},
      {"leaf free space zero", leaf, [&](Bytes& b) { b[leaf + 12] = b[leaf + 13] = 0; }},
      // The parent's entry no longer matches the leaf's last key.
      {"leaf key count one less", parent, [&](Bytes& b) { add16(b, leaf + 2, -1); }},
      {"leaf key count one more", leaf, [&](Bytes& b) { add16(b, leaf + 2, 1); }},
      {"leaf record-number mask", leaf, [&](Bytes& b) { b[leaf + 14] ^= 0x01; }},
      {"leaf duplicate mask", leaf, [&](Bytes& b) { b[leaf + 18] >>= 1; }},
      {"leaf trailing mask", leaf, [&](Bytes& b) { b[leaf + 19] >>= 1; }},
      {"leaf duplicate bits and mask narrowed together", leaf,
       [&](Bytes& b) { b[leaf + 21] -= 1, b[leaf + 18] >>= 1; }},
      {"leaf trailing bits and mask narrowed together", leaf,
       [&](Bytes& b) { b[leaf + 22] -= 1, b[leaf + 19] >>= 1; }},
      {"leaf record bits and mask narrowed together", leaf,
       [&](Bytes& b) { b[leaf + 20] -= 1, PutLe32(b, leaf + 14, Le32(b, leaf + 14) >> 1); }},
      {"leaf bytes per entry", leaf, [&](Bytes& b) { b[leaf + 23] += 1; }},
      {"leaf left sibling", leaf, [&](Bytes& b) { PutLe32(b, leaf + 4, Le32(b, leaf + 8)); }},
      {"leaf right sibling", leaf, [&](Bytes& b) { PutLe32(b, leaf + 8, 0xFFFFFFFF); }},
      {"leaf typed as an interior node", leaf, [&](Bytes& b) { b[leaf] = 0; }},
      {"leaf typed as the root", leaf, [&](Bytes& b) { b[leaf] = 3; }},
      {"root with a left sibling", root, [&](Bytes& b) { PutLe32(b, root + 4, leaf); }},
      {"root with a right sibling", root, [&](Bytes& b) { PutLe32(b, root + 8, leaf); }},
      {"interior root without entries", root, [&](Bytes& b) { b[root + 2] = b[root + 3] = 0; }},
  };
  for (const auto& [what, node, damage] : cases) {
    SCOPED_TRACE(what);
    Bytes damaged = good_;
    damage(damaged);
    WriteAll(path_, damaged);
    std::unique_ptr<CdxIndex> index;
    CdxOpenOptions options;
    options.readOnly = true;
    const int opened = CdxIndex::open(path_, &records_.layout, options, &index);
    if (opened != 0) {
      EXPECT_EQ(opened, kErrData);
      continue;
    }
    std::string fault;
    EXPECT_EQ(index->check(nullptr, nullptr, &fault), kErrData);
    const std::string offset = std::to_string(node);
    EXPECT_TRUE(fault.find("node " + offset) != std::string::npos ||
                fault.find("node at " + offset) != std::string::npos)
        << fault;
  }
  // The sound file passes.
  WriteAll(path_, good_);
  std::unique_ptr<CdxIndex> index;
  ASSERT_EQ(CdxIndex::open(path_, &records_.layout, {}, &index), 0);
  std::string fault;
  EXPECT_EQ(index->check(&records_, nullptr, &fault), 0) << fault;
}

TEST_F(CdxDamage, RandomByteChangesNeverCrashOrHang) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    Bytes damaged = good_;
    for (int n = 0; n < 4; ++n) damaged[random() % damaged.size()] ^= static_cast<unsigned char>(1 + random() % 255);
    WriteAll(path_, damaged);
    std::unique_ptr<CdxIndex> index;
    if (CdxIndex::open(path_, &records_.layout, {}, &index) != 0) continue;
    CdxTag& tag = index->tag(0);
    tag.countKeys();
    tag.insert("newkey", 2001);
    tag.remove("newkey", 2001);
    std::string fault;
    index->check(&records_, nullptr, &fault);
  }
}

TEST_F(CdxDamage, AFileOpenedForReadingIsNeverWritten) {
  std::unique_ptr<CdxIndex> index;
  CdxOpenOptions options;
  options.readOnly = true;
  ASSERT_EQ(CdxIndex::open(path_, &records_.layout, options, &index), 0);
  CdxTag& tag = index->tag(0);
  EXPECT_EQ(tag.insert("zzz", 5), kErrReadOnly);
  CdxTag::Cursor first = tag.cursor();
  ASSERT_EQ(first.first(), 0);
  EXPECT_EQ(tag.remove(first.key(), first.recno()), kErrReadOnly);
  EXPECT_EQ(index->beginChange(), kErrReadOnly);
  EXPECT_EQ(tag.countKeys(), 2000);
  EXPECT_EQ(index->close(), 0);
  EXPECT_EQ(ReadAll(path_), good_);
}

}  // namespace
}  // namespace vokra
