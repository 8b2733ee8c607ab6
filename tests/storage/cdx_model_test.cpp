// Randomized model test of index maintenance: thousands of appends, key
// changes, deletes and recalls applied to the table, its index and an
// in-memory ordered model; after each batch every tag must walk exactly the
// model's entries in order and seeks must agree. Runs with key lengths 1 to
// 100, numeric and compound keys, descending, unique and filtered tags, with
// duplicate-heavy and mostly unique keys, deep enough for several levels.
#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "cdx_test_support.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using Entry = std::pair<std::string, std::uint32_t>;

struct TagModel {
  CdxTag* tag = nullptr;
  std::set<Entry> entries;

  bool holdsKey(const std::string& key) const {
    auto it = entries.lower_bound({key, 0});
    return it != entries.end() && it->first == key;
  }
  // The tag's entries in its own order.
  std::vector<Entry> logical() const {
    std::vector<Entry> out(entries.begin(), entries.end());
    if (tag->descending()) std::reverse(out.begin(), out.end());
    return out;
  }
};

class Generator {
 public:
  Generator(unsigned seed, bool duplicateHeavy) : random_(seed), duplicateHeavy_(duplicateHeavy) {}
  std::string text(int width) {
    static const std::string few = "ab ";
    std::string out;
    int length = duplicateHeavy_ ? pick(0, std::min(3, width)) : pick(0, width);
    for (int i = 0; i < length; ++i) {
      if (duplicateHeavy_)
        out += few[pick(0, 2)];
      else
        out += static_cast<char>(pick(0, 9) == 0 ? pick(0x80, 0xFF) : pick('a', 'z'));
    }
    return out;
  }
  std::string number() { return std::to_string(duplicateHeavy_ ? pick(-3, 3) : pick(-999999, 999999)); }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

 private:
  std::mt19937 random_;
  bool duplicateHeavy_;
};

class CdxModel : public ::testing::TestWithParam<bool> {
 protected:
  CdxModel()
      : records_({{"K1", 'C', 1}, {"K20", 'C', 20}, {"K50", 'C', 50}, {"K100", 'C', 100}, {"N", 'N', 10}}),
        generate_(GetParam() ? 7u : 11u, GetParam()) {}

  std::vector<std::string> randomRow() {
    return {generate_.text(1), generate_.text(20), generate_.text(50), generate_.text(100), generate_.number()};
  }

  // Applies one record change (old bytes empty for an append) to every tag
  // and its model.
  void follow(const std::string& before, const std::string& after, std::uint32_t recno) {
    for (TagModel& m : models_) {
      std::string oldKey, newKey;
      bool hadKey = !before.empty() && m.tag->keyFor(before, &oldKey);
      bool hasKey = m.tag->keyFor(after, &newKey);
      if (hadKey && hasKey && oldKey == newKey) continue;
      if (hadKey) {
        bool held = m.entries.erase({oldKey, recno}) > 0;
        ASSERT_EQ(m.tag->remove(oldKey, recno, &records_), held ? 0 : kCdxKeyMissing) << m.tag->name();
        if (held && m.tag->unique()) promote(m, oldKey, recno);
      }
      if (hasKey) {
        if (m.tag->unique() && m.holdsKey(newKey)) {
          ASSERT_EQ(m.tag->insert(newKey, recno), kCdxKeyExists) << m.tag->name();
        } else {
          ASSERT_EQ(m.tag->insert(newKey, recno), 0) << m.tag->name();
          m.entries.insert({newKey, recno});
        }
      }
    }
  }

  // A unique tag gives a removed key to the lowest other record holding it.
  void promote(TagModel& m, const std::string& key, std::uint32_t removed) {
    std::string other;
    for (long r = 1; r <= records_.count(); ++r) {
      if (r != static_cast<long>(removed) && m.tag->keyFor(records_.rows[r - 1], &other) && other == key) {
        m.entries.insert({key, static_cast<std::uint32_t>(r)});
        return;
      }
    }
  }

  void verify(const char* when) {
    for (TagModel& m : models_) {
      std::vector<Entry> expected = m.logical();
      CdxTag::Cursor c = m.tag->cursor();
      size_t i = 0;
      int result;
      for (result = c.first(); result == 0; result = c.next(), ++i) {
        ASSERT_LT(i, expected.size()) << when << " " << m.tag->name();
        ASSERT_EQ(c.key(), expected[i].first) << when << " " << m.tag->name() << " at " << i;
        ASSERT_EQ(c.recno(), expected[i].second) << when << " " << m.tag->name() << " at " << i;
      }
      ASSERT_EQ(result, kSeekEof) << when << " " << m.tag->name();
      ASSERT_EQ(i, expected.size()) << when << " " << m.tag->name();
      // Backwards too, from the last key.
      i = expected.size();
      for (result = c.last(); result == 0; result = c.prev()) {
        ASSERT_GT(i, 0u);
        --i;
        ASSERT_EQ(c.recno(), expected[i].second) << when << " " << m.tag->name() << " back at " << i;
      }
      ASSERT_EQ(i, 0u) << when << " " << m.tag->name();
      for (int s = 0; s < 20; ++s) checkSeek(m, expected);
      checkPositions(m, expected);
    }
  }

  // Positions run from 0.0 at the first key to 1.0 at the last, never
  // backwards; going to a position and reading it back stays close.
  void checkPositions(TagModel& m, const std::vector<Entry>& expected) {
    if (expected.size() < 2) return;
    CdxTag::Cursor c = m.tag->cursor();
    double previous = -1;
    for (int r = c.first(); r == 0; r = c.next()) {
      double p = c.position();
      ASSERT_GE(p, previous - 1e-9) << m.tag->name();
      previous = p;
    }
    ASSERT_NEAR(previous, 1.0, 1e-9) << m.tag->name();
    ASSERT_EQ(c.goPosition(0.0), 0);
    ASSERT_EQ(c.recno(), expected.front().second) << m.tag->name();
    ASSERT_NEAR(c.position(), 0.0, 1e-9);
    ASSERT_EQ(c.goPosition(1.0), 0);
    ASSERT_EQ(c.recno(), expected.back().second) << m.tag->name();
    ASSERT_EQ(c.goPosition(0.5), 0);
    ASSERT_NEAR(c.position(), 0.5, 0.25) << m.tag->name();
  }

  void checkSeek(TagModel& m, const std::vector<Entry>& expected) {
    std::string key;
    if (!expected.empty() && generate_.pick(0, 1)) {
      key = expected[generate_.pick(0, static_cast<int>(expected.size()) - 1)].first;
      if (m.tag->keyType() == 'C') key.resize(generate_.pick(1, static_cast<int>(key.size())));
    } else {
      key = m.tag->keyType() == 'C' ? generate_.text(m.tag->keyLength()) : m.tag->seekKey(generate_.number());
      if (key.empty()) key = "a";
    }
    bool descending = m.tag->descending();
    auto wanted = std::find_if(expected.begin(), expected.end(), [&](const Entry& e) {
      int c = e.first.compare(0, key.size(), key);
      return descending ? c <= 0 : c >= 0;
    });
    CdxTag::Cursor c = m.tag->cursor();
    int result = c.seek(key);
    if (wanted == expected.end()) {
      ASSERT_EQ(result, kSeekEof) << m.tag->name();
      return;
    }
    ASSERT_EQ(result, wanted->first.compare(0, key.size(), key) == 0 ? kSeekFound : kSeekAfter) << m.tag->name();
    ASSERT_EQ(c.recno(), wanted->second) << m.tag->name();
  }

  test::ScratchDir dir_;
  test::MemoryRecords records_;
  Generator generate_;
  std::unique_ptr<CdxIndex> index_;
  std::vector<TagModel> models_;
};

TEST_P(CdxModel, RandomChangesKeepEveryTagEqualToTheModel) {
  const std::vector<CdxTagDefinition> tags = {
      {"T1", "K1", "", false, false},
      {"T20", "K20", "", false, false},
      {"T50D", "K50", "", true, false},
      {"T100", "K100", "", false, false},
      {"TUNIQUE", "K20", "", false, true},
      {"TFOR", "UPPER(K50)", ".NOT. DELETED()", false, false},
      {"TNUM", "N", "", false, false},
      {"TMIX", "K1+STR(N,10)", "", true, false},
  };
  for (int i = 0; i < 600; ++i) records_.append(randomRow());
  const std::string path = (dir_ / "model.cdx").string();
  ASSERT_EQ(CdxIndex::create(path, tags, records_.layout, records_, &index_), 0);
  // The bulk build's contents become the model.
  for (int t = 0; t < index_->tagCount(); ++t) {
    TagModel m;
    m.tag = &index_->tag(t);
    for (long r = 1; r <= records_.count(); ++r) {
      std::string key;
      if (!m.tag->keyFor(records_.rows[r - 1], &key)) continue;
      if (m.tag->unique() && m.holdsKey(key)) continue;
      m.entries.insert({key, static_cast<std::uint32_t>(r)});
    }
    models_.push_back(std::move(m));
  }
  verify("after create");

  const int steps = 4000;
  for (int step = 1; step <= steps; ++step) {
    int op = generate_.pick(0, 99);
    if (op < 35) {
      records_.append(randomRow());
      follow("", records_.rows.back(), static_cast<std::uint32_t>(records_.count()));
    } else {
      long recno = generate_.pick(1, static_cast<int>(records_.count()));
      std::string before = records_.rows[recno - 1];
      if (op < 80) {
        int column = generate_.pick(1, 5);
        records_.set(recno, column, column == 5 ? generate_.number() : randomRow()[column - 1]);
      } else {
        records_.rows[recno - 1][0] = op < 90 ? '*' : ' ';
      }
      follow(before, records_.rows[recno - 1], static_cast<std::uint32_t>(recno));
    }
    if (HasFatalFailure()) return;
    if (step % 500 == 0) {
      verify("during changes");
      if (HasFatalFailure()) return;
    }
    if (step % 1500 == 0) {
      ASSERT_EQ(index_->flush(), 0);
      std::string fault;
      ASSERT_EQ(index_->check(&records_, nullptr, &fault), 0) << fault;
    }
  }

  // Removing most keys exercises merges and the collapse of levels.
  for (long recno = 1; recno <= records_.count(); ++recno) {
    if (generate_.pick(0, 9) < 8) continue;
    std::string before = records_.rows[recno - 1];
    records_.set(recno, 2, generate_.text(20));
    follow(before, records_.rows[recno - 1], static_cast<std::uint32_t>(recno));
  }
  verify("after changes");
  EXPECT_GE(index_->findTag("T100")->levels(), 3);

  // What was written reads back the same and passes the full check.
  ASSERT_EQ(index_->close(), 0);
  ASSERT_EQ(CdxIndex::open(path, &records_.layout, {}, &index_), 0);
  for (int t = 0; t < index_->tagCount(); ++t) models_[t].tag = &index_->tag(t);
  verify("after reopening");
  std::vector<long> counts;
  std::string fault;
  ASSERT_EQ(index_->check(&records_, &counts, &fault), 0) << fault;
  for (size_t t = 0; t < counts.size(); ++t) EXPECT_EQ(counts[t], static_cast<long>(models_[t].entries.size()));
}

INSTANTIATE_TEST_SUITE_P(Keys, CdxModel, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DuplicateHeavy" : "MostlyUnique"; });

}  // namespace
}  // namespace vokra
