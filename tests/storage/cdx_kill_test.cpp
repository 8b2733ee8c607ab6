// A process killed (SIGKILL) in the middle of a long series of key updates:
// the table's records stay intact, and its index is either consistent or
// reported damaged at open (never a wrong answer); re-indexing repairs it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/dbf/dbf_file.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

constexpr long kRecords = 3000;

std::string Word(std::mt19937& random) {
  std::string w = "w" + std::to_string(random() % 1000000);
  w.resize(20, ' ');
  return w;
}

// The child: updates keys until it is killed, saving every 20 updates.
[[noreturn]] void UpdateForever(const std::string& dbf, const std::string& cdx, unsigned seed) {
  std::unique_ptr<DbfFile> table;
  std::unique_ptr<CdxIndex> index;
  if (DbfFile::open(dbf, DbfOpenOptions{false, false}, &table) != 0) _exit(2);
  if (CdxIndex::open(cdx, &table->layout(), {}, &index) != 0) _exit(3);
  CdxTag& tag = index->tag(0);
  std::mt19937 random(seed);
  std::string before, after, oldKey, newKey;
  for (long i = 1;; ++i) {
    long recno = static_cast<long>(random() % kRecords) + 1;
    if (table->readRecord(recno, &before) != 0) _exit(4);
    after = before;
    after.replace(1, 20, Word(random));
    if (index->beginChange() != 0 || table->writeRecord(recno, after) != 0) _exit(5);
    tag.keyFor(before, &oldKey);
    tag.keyFor(after, &newKey);
    if (tag.remove(oldKey, recno) != 0 || tag.insert(newKey, recno) != 0) _exit(6);
    if (i % 20 == 0 && (index->flush() != 0 || table->flush() != 0)) _exit(7);
  }
}

TEST(CdxKill, KilledDuringKeyUpdatesLeavesIntactRecordsAndADetectableIndex) {
  test::ScratchDir dir;
  const std::string dbf = (dir / "t.dbf").string(), cdx = (dir / "t.cdx").string();
  {
    std::vector<FieldDescriptor> columns(1);
    columns[0].name = "ANGL", columns[0].type = 'C', columns[0].length = 20;
    std::unique_ptr<DbfFile> table;
    ASSERT_EQ(DbfFile::create(dbf, columns, 0xC8, &table), 0);
    std::mt19937 random(1);
    std::string record = table->blankRecord();
    long recno;
    for (long i = 0; i < kRecords; ++i) {
      record.replace(1, 20, Word(random));
      ASSERT_EQ(table->append(record, &recno), 0);
    }
    ASSERT_EQ(table->flush(), 0);
    DbfRecordSource records(*table);
    std::unique_ptr<CdxIndex> index;
    ASSERT_EQ(CdxIndex::create(cdx, {{"ANGL", "ANGL", "", false, false}}, table->layout(), records, &index), 0);
  }
  std::mt19937 timing(5);
  int damaged = 0;
  for (unsigned round = 0; round < 6; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) UpdateForever(dbf, cdx, round + 10);
    usleep(20000 + timing() % 150000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

    std::unique_ptr<DbfFile> table;
    ASSERT_EQ(DbfFile::open(dbf, DbfOpenOptions{true, false}, &table), 0);
    ASSERT_EQ(table->recordCount(), kRecords);
    std::string record;
    for (long r = 1; r <= kRecords; ++r) {
      ASSERT_EQ(table->readRecord(r, &record), 0);
      ASSERT_EQ(record[0], ' ');
      ASSERT_EQ(record[1], 'w') << "record " << r;
    }
    DbfRecordSource records(*table);
    std::unique_ptr<CdxIndex> index;
    CdxOpenOptions readOnly;
    readOnly.readOnly = true;
    int opened = CdxIndex::open(cdx, &table->layout(), readOnly, &index);
    std::string fault;
    if (opened == 0) {
      EXPECT_EQ(index->check(&records, nullptr, &fault), 0) << "round " << round << ": " << fault;
      continue;
    }
    ASSERT_EQ(opened, kErrData);
    ++damaged;
    CdxOpenOptions repair;
    repair.acceptInterrupted = true;
    ASSERT_EQ(CdxIndex::open(cdx, &table->layout(), repair, &index), 0);
    ASSERT_EQ(index->reindex(records), 0) << index->faultText();
    ASSERT_EQ(index->close(), 0);
    ASSERT_EQ(CdxIndex::open(cdx, &table->layout(), readOnly, &index), 0);
    EXPECT_EQ(index->check(&records, nullptr, &fault), 0) << fault;
  }
  std::printf("interrupted updates detected in %d of 6 rounds\n", damaged);
}

}  // namespace
}  // namespace vokra
