#include "storage/record_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vokra {
namespace {

// Records of 8 bytes: a 4-byte tag area and a 4-character key.
constexpr size_t kSize = 8;

std::string Key(const unsigned char* record) {
  return std::string(reinterpret_cast<const char*>(record) + 4, 4);
}

std::vector<unsigned char> Record(const std::string& key, uint32_t tag = 0) {
  std::vector<unsigned char> r(kSize, 0);
  std::memcpy(r.data(), &tag, 4);
  std::memcpy(r.data() + 4, key.data(), std::min<size_t>(4, key.size()));
  return r;
}

std::vector<std::string> Keys(const CRecordStore& store) {
  std::vector<std::string> keys;
  for (size_t i = 1; i <= store.Count(); ++i) keys.push_back(Key(store.At(i)));
  return keys;
}

// A derived store that counts hook calls and orders by key only.
class CountingStore : public CRecordStore {
 public:
  CountingStore() : CRecordStore(kSize, 0x54414721) {}
  void ReleaseRecord(unsigned char* record) override { released.push_back(Key(record)); }
  void RecordCopied(unsigned char*) override { ++copied; }
  int CompareRecords(const unsigned char* a, const unsigned char* b) const override {
    return std::memcmp(a, b, 4);  // already past the tag
  }
  std::vector<std::string> released;
  int copied = 0;
};

void Fill(CRecordStore& store, const std::vector<std::string>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(store.Append(Record(keys[i], static_cast<uint32_t>(i)).data()));
  }
}

TEST(RecordStore, AddsInsertsAndDeletes) {
  CountingStore store;
  EXPECT_FALSE(store.IsModified());
  Fill(store, {"bbbb", "dddd"});
  EXPECT_TRUE(store.IsModified());
  EXPECT_TRUE(store.InsertAt(Record("aaaa").data(), 1));
  EXPECT_TRUE(store.InsertAt(Record("cccc").data(), 3));
  EXPECT_TRUE(store.InsertAt(Record("eeee").data(), 5));  // Count + 1 appends
  EXPECT_FALSE(store.InsertAt(Record("xxxx").data(), 7));
  EXPECT_FALSE(store.InsertAt(Record("xxxx").data(), 0));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"aaaa", "bbbb", "cccc", "dddd", "eeee"}));

  EXPECT_EQ(store.At(0), nullptr);
  EXPECT_EQ(store.At(store.Count() + 1), nullptr);

  EXPECT_FALSE(store.DeleteRange(2, 1));
  EXPECT_FALSE(store.DeleteRange(0, 5));
  EXPECT_FALSE(store.DeleteRange(4, 6));
  EXPECT_EQ(store.Count(), 5u);
  EXPECT_TRUE(store.released.empty());

  EXPECT_TRUE(store.DeleteRange(2, 3));
  EXPECT_EQ(store.released, (std::vector<std::string>{"bbbb", "cccc"}));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"aaaa", "dddd", "eeee"}));
  store.Clear();
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_EQ(store.released.size(), 5u);
}

TEST(RecordStore, GrowsPastManyStepsAndStamps) {
  CRecordStore store(kSize);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(store.AppendStamped(Record("kkkk").data()));
  EXPECT_EQ(store.Count(), 1000u);
  EXPECT_EQ(store.SequenceNumber(), 1000u);
  for (uint32_t i : {1u, 21u, 22u, 1000u}) {
    uint32_t stamp;
    std::memcpy(&stamp, store.At(i), 4);
    EXPECT_EQ(stamp, i);
  }
  CRecordStore tiny(0);  // size 0 is taken as 1
  EXPECT_EQ(tiny.RecordSize(), 1u);
  const unsigned char byte = 0xAB;
  EXPECT_TRUE(tiny.AppendStamped(&byte));
  EXPECT_EQ(*tiny.At(1), 1);
}

TEST(RecordStore, BothSortsGiveTheSameOrder) {
  std::mt19937 random(7);
  for (size_t n : {0u, 1u, 2u, 3u, 20u, 21u, 257u, 2000u}) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < n; ++i) {
      std::string k(4, 'a');
      for (char& c : k) c = static_cast<char>('a' + random() % 3);  // many duplicates
      keys.push_back(k);
    }
    CountingStore shell, quick;
    Fill(shell, keys);
    Fill(quick, keys);
    shell.Sort();
    quick.SortQuick();
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Keys(shell), sorted) << n;
    EXPECT_EQ(Keys(quick), sorted) << n;
  }
  // Already sorted and reversed input, and an explicit comparison.
  CRecordStore store(kSize);
  Fill(store, {"aaaa", "bbbb", "cccc", "dddd"});
  store.Sort([](const unsigned char* a, const unsigned char* b) {
    return -std::memcmp(a + 4, b + 4, 4);
  });
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"dddd", "cccc", "bbbb", "aaaa"}));
  store.SortQuick();
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"aaaa", "bbbb", "cccc", "dddd"}));
}

TEST(RecordStore, SortSurvivesAnInconsistentComparison) {
  CRecordStore store(kSize);
  Fill(store, std::vector<std::string>(500, "abcd"));
  std::mt19937 random(3);
  auto coin = [&](const unsigned char*, const unsigned char*) {
    return static_cast<int>(random() % 3) - 1;
  };
  store.SortQuick(coin);
  store.Sort(coin);
  EXPECT_EQ(store.Count(), 500u);
}

TEST(RecordStore, FindFirstReturnsTheFirstOfEqualRecords) {
  CountingStore store;
  Fill(store, {"bbbb", "dddd", "dddd", "dddd", "ffff", "hhhh", "hhhh"});
  struct Case {
    std::string key;
    size_t position;
  };
  const Case cases[] = {{"aaaa", 0}, {"bbbb", 1}, {"cccc", 0}, {"dddd", 2},
                        {"eeee", 0}, {"ffff", 5}, {"hhhh", 6}, {"zzzz", 0}};
  for (const Case& c : cases) {
    // The tag area of the key differs from the records' and must not count.
    EXPECT_EQ(store.FindFirst(Record(c.key, 99).data()), c.position) << c.key;
  }
  EXPECT_EQ(store.FindNextEqual(2), 3u);
  EXPECT_EQ(store.FindNextEqual(3), 4u);
  EXPECT_EQ(store.FindNextEqual(4), 0u);
  EXPECT_EQ(store.FindNextEqual(7), 0u);
  EXPECT_EQ(store.FindNextEqual(0), 0u);

  CountingStore empty;
  EXPECT_EQ(empty.FindFirst(Record("bbbb").data()), 0u);
  CountingStore three;
  Fill(three, {"dddd", "dddd", "dddd"});
  EXPECT_EQ(three.FindFirst(Record("dddd").data()), 1u);
}

TEST(RecordStore, CopiesAndAppendsBetweenStores) {
  CountingStore source, target;
  Fill(source, {"aaaa", "bbbb"});
  Fill(target, {"zzzz"});
  EXPECT_TRUE(source.AppendListTo(target));
  EXPECT_EQ(Keys(target), (std::vector<std::string>{"zzzz", "aaaa", "bbbb"}));
  EXPECT_EQ(target.copied, 2);
  EXPECT_TRUE(source.CopyListTo(target));
  EXPECT_EQ(Keys(target), (std::vector<std::string>{"aaaa", "bbbb"}));
  EXPECT_EQ(target.released.size(), 3u);
  EXPECT_EQ(target.copied, 4);

  EXPECT_TRUE(source.AppendListTo(source));
  EXPECT_EQ(Keys(source), (std::vector<std::string>{"aaaa", "bbbb", "aaaa", "bbbb"}));

  CRecordStore otherSize(kSize + 1), untagged(kSize);
  EXPECT_FALSE(source.CopyListTo(otherSize));
  EXPECT_FALSE(source.AppendListTo(untagged));
  EXPECT_EQ(untagged.Count(), 0u);
}

TEST(RecordStore, AllocationFailureLeavesTheListUnchanged) {
  // Records so large that no list of them can be sized: every add fails.
  CRecordStore huge(std::numeric_limits<size_t>::max() / 4);
  const unsigned char record[1] = {0};
  EXPECT_FALSE(huge.Append(record));
  EXPECT_FALSE(huge.AppendStamped(record));
  EXPECT_FALSE(huge.InsertAt(record, 1));
  EXPECT_EQ(huge.Count(), 0u);
  EXPECT_EQ(huge.SequenceNumber(), 0u);
  EXPECT_FALSE(huge.IsModified());
}

TEST(RecordStore, ListsAreSeparate) {
  CRecordStore store(kSize);
  Fill(store, {"aaaa"});
  ASSERT_TRUE(store.SelectList(2));
  EXPECT_EQ(store.ListCount(), 3u);
  EXPECT_EQ(store.Count(), 0u);
  Fill(store, {"bbbb", "cccc"});
  ASSERT_TRUE(store.SelectList(0));
  EXPECT_EQ(Keys(store), (std::vector<std::string>{"aaaa"}));
  store.ClearAllLists();
  ASSERT_TRUE(store.SelectList(2));
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_FALSE(store.SelectList(static_cast<size_t>(-1)));
}

}  // namespace
}  // namespace vokra
