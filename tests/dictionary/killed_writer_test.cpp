// A process editing a set is killed in the middle of a change: the next open
// of a writable set rebuilds an index the writer left half updated (telling
// its progress) and goes on, and every look-up agrees with the table; a
// read-only set keeps refusing such an index.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/dbf/dbf_file.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::AddPair;
using test::CreateSet;
using test::CurrentHeadword;
using test::EngineEnvironment;
using test::ScratchDir;
using test::SetShape;
using test::TrimmedRight;

constexpr int kMsgIndexMissing = 18;

std::string Word(std::mt19937& random, size_t length) {
  std::string word;
  for (size_t i = 0; i < length; ++i) word += static_cast<char>('a' + random() % 26);
  return word;
}

// Writes pairs with new headwords and translations over random records
// until it is killed; some texts are long enough for the continuation table.
[[noreturn]] void EditForever(const std::string& path, long pairs, unsigned seed) {
  CDictEngine engine;
  if (!engine.OpenSet("EN", path, 0, 0)) ::_exit(2);
  std::mt19937 random(seed);
  for (;;) {
    engine.GoRecord(2 + static_cast<long>(random() % pairs));
    const std::string headword = Word(random, 3 + random() % 24);
    const std::string translation = Word(random, 3 + random() % 30);
    if (engine.WritePair(headword, translation, "n", "") < 0) ::_exit(3);
  }
}

// Every index of the set holds each record's key exactly once.
void ExpectIndexesAgreeWithTable(const std::string& dbf, const std::vector<std::string>& indexes) {
  std::unique_ptr<DbfFile> table;
  ASSERT_EQ(DbfFile::open(dbf, {true, false}, &table), 0);
  for (const std::string& cdx : indexes) {
    DbfRecordSource records(*table);
    std::unique_ptr<CdxIndex> index;
    CdxOpenOptions readOnly;
    readOnly.readOnly = true;
    ASSERT_EQ(CdxIndex::open(cdx, &table->layout(), readOnly, &index), 0) << cdx;
    std::string fault;
    EXPECT_EQ(index->check(&records, nullptr, &fault), 0) << cdx << ": " << fault;
  }
}

// Looks every pair up by its headword, in both directions.
void ExpectEveryLookupFindsItsPair(CDictEngine& engine) {
  const long count = engine.RecordCount();
  for (int direction = 0; direction < 2; ++direction) {
    if (engine.Direction() != direction) {
      ASSERT_TRUE(engine.ToggleDirection());
    }
    for (long record = 2; record <= count; ++record) {
      engine.GoRecord(record);
      const std::string headword = CurrentHeadword(engine);
      ASSERT_FALSE(headword.empty()) << "record " << record;
      ASSERT_EQ(engine.FindTyped(headword), 1) << "direction " << direction << ", " << headword;
      ASSERT_EQ(CurrentHeadword(engine), headword);
    }
  }
}

class KilledWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShape shape;
    path_ = CreateSet(dir_.path(), shape);
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path_, 0, 0));
    std::mt19937 random(3);
    for (long i = 0; i < kPairs; ++i) ASSERT_GT(AddPair(engine, Word(random, 8), Word(random, 8), "n"), 1);
  }
  std::string Index(const char* name) const { return (dir_.path() / name).string(); }

  static constexpr long kPairs = 400;
  ScratchDir dir_;
  EngineEnvironment env_{dir_.path()};
  std::string path_;
};

TEST_F(KilledWriter, NextOpenRebuildsAHalfUpdatedIndexAndEveryLookupAgrees) {
  std::mt19937 timing(7);
  int rebuilt = 0;
  for (unsigned round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) EditForever(path_, kPairs, round + 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + timing() % 120));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);

    const bool halfUpdated =
        CdxIndex::leftInterrupted(Index("ENCZ.CDX")) || CdxIndex::leftInterrupted(Index("CZEN.CDX"));
    std::vector<int> told;
    CDictEngine engine;
    engine.SetRebuildProgress([&](int percent) { told.push_back(percent); });
    ASSERT_TRUE(engine.OpenSet("EN", path_, 0, 0));
    EXPECT_TRUE(env_.Messages().empty());
    EXPECT_EQ(!told.empty(), halfUpdated) << "progress is told exactly when an index is rebuilt";
    if (halfUpdated) {
      ++rebuilt;
      EXPECT_EQ(told.back(), 100);
    }
    EXPECT_FALSE(CdxIndex::leftInterrupted(Index("ENCZ.CDX")));
    EXPECT_FALSE(CdxIndex::leftInterrupted(Index("CZEN.CDX")));
    ExpectEveryLookupFindsItsPair(engine);
    engine.CloseSet();
    ExpectIndexesAgreeWithTable(path_, {Index("ENCZ.CDX"), Index("CZEN.CDX")});
  }
  std::printf("a killed writer left an index half updated in %d of 8 rounds\n", rebuilt);
}

// The same state made for certain: a writer marks the reverse index as
// being changed and dies.
TEST_F(KilledWriter, ReadOnlySetKeepsRefusingAHalfUpdatedIndex) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::unique_ptr<CdxIndex> index;
    if (CdxIndex::open(Index("CZEN.CDX"), nullptr, {}, &index) != 0 || index->beginChange() != 0) ::_exit(1);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(CdxIndex::leftInterrupted(Index("CZEN.CDX")));

  // Without its continuation table the set is read-only.
  const auto continuation = dir_.path() / "ENCZ2.DBF", aside = dir_.path() / "aside.DBF";
  std::filesystem::rename(continuation, aside);
  {
    CDictEngine engine;
    EXPECT_FALSE(engine.OpenSet("EN", path_, 0, 0));
    EXPECT_EQ(env_.Messages(), std::vector<int>{kMsgIndexMissing});
    EXPECT_TRUE(CdxIndex::leftInterrupted(Index("CZEN.CDX")));
  }
  std::filesystem::rename(aside, continuation);
  env_.sink.entries.clear();
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path_, 1, 0));
  EXPECT_TRUE(env_.Messages().empty());
  EXPECT_FALSE(CdxIndex::leftInterrupted(Index("CZEN.CDX")));
  ExpectEveryLookupFindsItsPair(engine);
}

}  // namespace
}  // namespace vokra
