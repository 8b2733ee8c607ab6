// Tables shared between opens and between processes: record locks, the
// deny-write rule, reading a large table another process holds open, and a
// writer killed in the middle of its work.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

#include "dbf_test_support.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "storage/file_writes.h"
#include "storage/index_rebuild.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::Column;
using test::ScratchDir;

// A one-way signal between processes: one byte through a pipe.
class Signal {
 public:
  Signal() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Signal() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  void send() { (void)!::write(fds_[1], "x", 1); }
  bool wait() {
    char c;
    return ::read(fds_[0], &c, 1) == 1;
  }

 private:
  int fds_[2] = {-1, -1};
};

// Runs body in a child process; its result is the child's exit status.
pid_t Spawn(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MakeTable(const std::filesystem::path& path, long records, DbContext& context, DbTable& table) {
  ASSERT_EQ(table.create(context, path.string(), "ANGL C 20,CSKY C 20"), 0);
  ASSERT_EQ(table.appendStart(), 0);
  for (long i = 1; i <= records; ++i) {
    ASSERT_EQ(table.appendStart(), 0);
    table.blank();
    DbField(table, "ANGL").assign("w" + std::to_string(i));
    DbField(table, "CSKY").assign("r" + std::to_string(i));
    ASSERT_EQ(table.append(), 0);
  }
  ASSERT_EQ(table.unlock(), 0);
}

// A table of `records` records (ANGL w<n>, CSKY r<n>) and its index with
// a tag on each column.
void MakeKeyedTable(const std::filesystem::path& dbf, const std::filesystem::path& cdx, long records) {
  DbContext context;
  context.init();
  DbTable table;
  MakeTable(dbf, records, context, table);
  DbIndex index;
  ASSERT_EQ(index.create(table, cdx.string(), "ANGL=ANGL;CSKY=CSKY"), 0);
}

// t.dbf with three records and t.cdx with one tag on ANGL.
void MakeIndexedTable(const ScratchDir& dir, DbContext& context, DbTable& table, DbIndex& index) {
  context.init();
  MakeTable(dir / "t.dbf", 3, context, table);
  ASSERT_EQ(index.create(table, (dir / "t.cdx").string(), "ANGL=ANGL"), 0);
}

TEST(TableProcessTest, RecordLocksExcludeOtherOpensOfTheFile) {
  ScratchDir dir;
  DbContext context;
  context.init();
  context.lockAttempts = 1;
  DbTable a, b;
  MakeTable(dir / "t.dbf", 5, context, a);
  ASSERT_EQ(b.open(context, (dir / "t.dbf").string()), 0);
  EXPECT_EQ(a.lock(3), 0);
  EXPECT_EQ(a.lock(3), 0);  // again: already held
  EXPECT_EQ(a.lockTest(3), 1);
  EXPECT_EQ(b.lockTest(3), kLockedByOther);
  EXPECT_EQ(b.lock(3), kLockedByOther);
  EXPECT_EQ(b.lock(4), 0);
  EXPECT_EQ(a.lock(4), kLockedByOther);
  EXPECT_EQ(a.lock(6), kErrStructure);  // no such record
  EXPECT_EQ(a.unlock(), 0);
  EXPECT_EQ(b.lockTest(3), 0);
  EXPECT_EQ(b.lock(3), 0);
  // Closing one open drops only its own locks.
  a.close();
  EXPECT_EQ(b.lockTest(3), 1);
}

TEST(TableProcessTest, DenyWriteKeepsOtherWritersOut) {
  ScratchDir dir;
  DbContext shared, denying, reading;
  shared.init();
  denying.init();
  denying.denyWrite = true;
  reading.init();
  reading.readOnly = true;
  DbTable writer, denier, reader;
  MakeTable(dir / "t.dbf", 2, shared, writer);
  const std::string path = (dir / "t.dbf").string();
  EXPECT_EQ(denier.open(denying, path), kErrOpen);  // a writer is there already
  writer.close();
  ASSERT_EQ(denier.open(denying, path), 0);
  EXPECT_EQ(writer.open(shared, path), kErrOpen);  // now writers are refused
  EXPECT_EQ(reader.open(reading, path), 0);       // readers are not
  DbTable second;
  EXPECT_EQ(second.open(denying, path), kErrOpen);
  denier.close();
  EXPECT_EQ(writer.open(shared, path), 0);
}

TEST(TableProcessTest, TrnlanOffMeansDenyWrite) {
  ::setenv("TRNLAN", "OfF", 1);
  DbContext context;
  context.init();
  EXPECT_TRUE(context.denyWrite);
  ::setenv("TRNLAN", "on", 1);
  context.init();
  EXPECT_FALSE(context.denyWrite);
  ::unsetenv("TRNLAN");
  context.init();
  EXPECT_FALSE(context.denyWrite);
  EXPECT_EQ(context.lockAttempts, 5);
  EXPECT_FALSE(context.autoOpenProductionIndex);
}

// Another process holds a record: the locked write is skipped with 50 and
// loses nothing; after the release it goes through.
TEST(TableProcessTest, LockedWriteSkipsARecordAnotherProcessHolds) {
  ScratchDir dir;
  DbContext context;
  DbTable table;
  DbIndex index;
  MakeIndexedTable(dir, context, table, index);
  Signal locked, release, released;
  const pid_t child = Spawn([&] {
    DbContext c;
    c.init();
    DbTable t;
    DbIndex i;
    if (t.open(c, (dir / "t.dbf").string()) != 0 || i.open(t, (dir / "t.cdx").string()) != 0) return 1;
    if (t.go(2) != 0 || t.lock(2) != 0) return 2;
    DbField(t, "ANGL").assign("child");
    locked.send();
    release.wait();
    if (t.unlock() != 0) return 3;
    released.send();
    t.close();
    return 0;
  });
  ASSERT_TRUE(locked.wait());
  ASSERT_EQ(table.go(2), 0);
  bool ran = false;
  context.lockAttempts = 1;
  EXPECT_EQ(LockedWrite(table, [&] {
              ran = true;
              return DbField(table, "ANGL").assign("parent");
            }),
            kLockedByOther);
  EXPECT_FALSE(ran);
  EXPECT_EQ(context.lockAttempts, 1);  // restored after using 5
  release.send();
  ASSERT_TRUE(released.wait());
  EXPECT_EQ(ExitStatus(child), 0);
  ASSERT_EQ(table.go(2), 0);
  EXPECT_EQ(Column(table, "ANGL"), "child");  // the other process's write is there
  EXPECT_EQ(LockedWrite(table, [&] { return DbField(table, "ANGL").assign("parent"); }), 0);
  table.tagSelect(DbTag::first(table));
  EXPECT_EQ(table.seek("parent"), kSeekFound);
  EXPECT_EQ(table.recNo(), 2);
  EXPECT_NE(table.seek("child"), kSeekFound);
  std::vector<long> keys;
  std::string fault;
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::open((dir / "t.dbf").string(), {true, false}, &file), 0);
  DbfRecordSource records(*file);
  EXPECT_EQ(index.engine()->check(&records, &keys, &fault), 0) << fault;
}

// Another open keeps the index's update lock: a key change cannot go
// through, is reported, and is not written later by a move either.
TEST(TableProcessTest, AKeyChangeRefusedForABusyIndexIsDropped) {
  ScratchDir dir;
  DbContext context;
  DbTable table;
  DbIndex index;
  MakeIndexedTable(dir, context, table, index);
  // What another process changing the index holds (the byte the engine locks).
  const int busy = ::open((dir / "t.cdx").c_str(), O_RDWR);
  ASSERT_GE(busy, 0);
  struct flock hold {};
  hold.l_type = F_WRLCK;
  hold.l_whence = SEEK_SET;
  hold.l_start = 0x7FFFFFE0;
  hold.l_len = 1;
  ASSERT_EQ(::fcntl(busy, F_OFD_SETLK, &hold), 0);

  ASSERT_EQ(table.go(2), 0);
  context.lockAttempts = 1;
  EXPECT_EQ(LockedWrite(table, [&] { return DbField(table, "ANGL").assign("changed"); }),
            kLockedByOther);
  EXPECT_EQ(Column(table, "ANGL"), "w2");
  hold.l_type = F_UNLCK;
  ASSERT_EQ(::fcntl(busy, F_OFD_SETLK, &hold), 0);
  ::close(busy);
  ASSERT_EQ(table.go(3), 0);
  ASSERT_EQ(table.go(2), 0);
  EXPECT_EQ(Column(table, "ANGL"), "w2");
  table.tagSelect(DbTag::first(table));
  EXPECT_EQ(table.seek("w2"), kSeekFound);
  EXPECT_NE(table.seek("changed"), kSeekFound);
}

// Two processes change keys of different records of one table at the same
// time: the index they share ends up holding exactly every record's key.
TEST(TableProcessTest, TwoWritersShareOneIndex) {
  ScratchDir dir;
  const long kRecords = 400;
  {
    DbContext context;
    context.init();
    DbTable table;
    MakeTable(dir / "t.dbf", kRecords, context, table);
    DbIndex index;
    ASSERT_EQ(index.create(table, (dir / "t.cdx").string(), "ANGL=ANGL;CSKY=CSKY"), 0);
  }
  // Each writer waits for the shared index as long as a hang would take: a
  // write refused because the other one held the index past the window's
  // half second is dropped whole and made again; any other error fails.
  auto writer = [&](int parity) {
    DbContext c;
    c.init();
    c.lockAttempts = test::kPatienceMs / 100;  // the reads' wait for the index
    DbTable t;
    DbIndex i;
    if (t.open(c, (dir / "t.dbf").string()) != 0 || i.open(t, (dir / "t.cdx").string()) != 0) return 1;
    t.tagSelect(DbTag::first(t));
    for (int round = 0; round < 3; ++round)
      for (long recno = 1 + parity; recno <= kRecords; recno += 2) {
        const std::string key = "p" + std::to_string(parity) + "." + std::to_string(round) + "." +
                                std::to_string(recno);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kPatienceMs);
        int rc = kLockedByOther;
        while (rc == kLockedByOther && std::chrono::steady_clock::now() < deadline) {
          if (t.go(recno) != 0) return 2;
          rc = LockedWrite(t, [&] { return DbField(t, "ANGL").assign(key); });
        }
        if (rc != 0) return 3;
        if (recno % 40 == 1 && t.seek(key) != kSeekFound) return 4;
      }
    t.close();
    return 0;
  };
  const pid_t child = Spawn([&] { return writer(1); });
  EXPECT_EQ(writer(0), 0);
  EXPECT_EQ(ExitStatus(child), 0);

  DbContext context;
  context.init();
  DbTable table;
  DbIndex index;
  ASSERT_EQ(table.open(context, (dir / "t.dbf").string()), 0);
  ASSERT_EQ(index.open(table, (dir / "t.cdx").string()), 0);
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::open((dir / "t.dbf").string(), {true, false}, &file), 0);
  DbfRecordSource records(*file);
  std::vector<long> keys;
  std::string fault;
  EXPECT_EQ(index.engine()->check(&records, &keys, &fault), 0) << fault;
  table.tagSelect(DbTag::first(table));
  for (long recno = 1; recno <= kRecords; ++recno) {
    const std::string key = "p" + std::to_string((recno - 1) % 2) + ".2." + std::to_string(recno);
    ASSERT_EQ(table.seek(key), kSeekFound) << key;
    ASSERT_EQ(table.recNo(), recno);
  }
}

TEST(TableProcessTest, ReadsALargeTableAnotherProcessHoldsOpen) {
  ScratchDir dir;
  const long kRecords = 200000;
  {
    DbContext context;
    context.init();
    DbTable table;
    MakeTable(dir / "big.dbf", kRecords, context, table);
  }
  Signal opened, done;
  const pid_t child = Spawn([&] {
    DbContext c;
    c.init();
    DbTable t;
    if (t.open(c, (dir / "big.dbf").string()) != 0 || t.lock(1) != 0) return 1;
    opened.send();
    done.wait();
    t.close();
    return 0;
  });
  ASSERT_TRUE(opened.wait());
  DbContext context;
  context.init();
  context.readOnly = true;
  DbTable table;
  ASSERT_EQ(table.open(context, (dir / "big.dbf").string()), 0);
  EXPECT_EQ(table.recCount(), kRecords);
  EXPECT_EQ(table.lockTest(1), kLockedByOther);
  DbSequentialReader reader;
  ASSERT_EQ(reader.init(table), 0);
  long count = 0;
  while (const char* record = reader.next()) {
    ++count;
    const std::string expected = "w" + std::to_string(count);
    ASSERT_EQ(std::string(record + 1, expected.size()), expected);
  }
  EXPECT_EQ(count, kRecords);
  ASSERT_EQ(table.go(kRecords), 0);
  EXPECT_EQ(Column(table, "CSKY"), "r" + std::to_string(kRecords));
  done.send();
  EXPECT_EQ(ExitStatus(child), 0);
}

// A writer killed at a random moment of a long series of key updates and
// appends leaves every record whole; its index is either consistent or
// refused as damaged, and rebuilding it makes it consistent.
TEST(TableProcessTest, WriterKilledMidwayLosesNoRecord) {
  ScratchDir dir;
  const auto dbf = dir / "k.dbf", cdx = dir / "k.cdx";
  const long kRecords = 3000;
  MakeKeyedTable(dbf, cdx, kRecords);
  std::mt19937 random(11);
  int rebuiltRounds = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Signal started;
    const pid_t child = Spawn([&] {
      DbContext c;
      c.init();
      DbTable t;
      DbIndex i;
      if (t.open(c, dbf.string()) != 0 || i.open(t, cdx.string()) != 0) return 1;
      std::mt19937 r(static_cast<unsigned>(::getpid()));
      started.send();
      for (long n = 0;; ++n) {
        if (n % 50 == 49) {
          AppendRecord(t, [&] {
            DbField(t, "ANGL").assign("w" + std::to_string(t.recCount() + 1));
            return DbField(t, "CSKY").assign("r" + std::to_string(t.recCount() + 1));
          });
          continue;
        }
        const long recno = 1 + static_cast<long>(r() % kRecords);
        t.go(recno);
        // ANGL always names its record: w<recno>.<version>.
        LockedWrite(t, [&] {
          return DbField(t, "ANGL").assign("w" + std::to_string(recno) + "." + std::to_string(n));
        });
      }
    });
    ASSERT_TRUE(started.wait());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 200));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    ASSERT_GE(table.recCount(), kRecords);
    for (int rc = table.top(); rc == 0 && !table.eof(); rc = table.skip()) {
      const std::string angl = Column(table, "ANGL"), csky = Column(table, "CSKY");
      const std::string own = std::to_string(table.recNo());
      ASSERT_EQ(csky, "r" + own);
      ASSERT_TRUE(angl == "w" + own || angl.rfind("w" + own + ".", 0) == 0) << angl;
      ASSERT_FALSE(table.deleted());
    }
    DbIndex index;
    const int opened = index.open(table, cdx.string());
    std::unique_ptr<DbfFile> file;
    ASSERT_EQ(DbfFile::open(dbf.string(), {true, false}, &file), 0);
    DbfRecordSource records(*file);
    std::vector<long> keys;
    std::string fault;
    if (opened == 0) {
      // Opened: the index agrees with the table (a change cut short is never
      // left unmarked).
      ASSERT_EQ(index.engine()->check(&records, &keys, &fault), 0) << fault;
    } else {
      // Refused: the killed writer's mark is on it, and the repairing open
      // rebuilds it from the table.
      ASSERT_EQ(opened, kErrData);
      ASSERT_TRUE(CdxIndex::leftInterrupted(cdx.string()));
      context.errorCode = 0;
      bool rebuilt = false;
      ASSERT_EQ(OpenIndexRepairing(table, index, cdx.string(), nullptr, &rebuilt), 0);
      EXPECT_TRUE(rebuilt);
      ++rebuiltRounds;
    }
    keys.clear();
    ASSERT_EQ(index.engine()->check(&records, &keys, &fault), 0) << fault;
    for (long k : keys) EXPECT_EQ(k, table.recCount());
    table.close();
  }
  std::printf("the index was left half updated in %d of 6 rounds\n", rebuiltRounds);
}

// An index left half updated: a process marks it as being changed and dies.
void LeaveInterrupted(const std::filesystem::path& cdx) {
  const pid_t child = Spawn([&] {
    std::unique_ptr<CdxIndex> index;
    if (CdxIndex::open(cdx.string(), nullptr, {}, &index) != 0 || index->beginChange() != 0) return 1;
    ::_exit(0);  // no flush: the mark stays
  });
  ASSERT_EQ(ExitStatus(child), 0);
  ASSERT_TRUE(CdxIndex::leftInterrupted(cdx.string()));
}

// Opening such an index: a writable table rebuilds it (telling its progress)
// and opens it; several processes opening it at once rebuild it once; a
// table opened read-only keeps refusing it.
TEST(TableProcessTest, IndexLeftHalfUpdatedIsRebuiltOnceByAWritableOpen) {
  ScratchDir dir;
  const auto dbf = dir / "k.dbf", cdx = dir / "k.cdx";
  MakeKeyedTable(dbf, cdx, 2000);
  {
    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    DbIndex index;
    ASSERT_EQ(index.open(table, cdx.string()), 0);
    table.tagSelect(DbTag::first(table));

    // An open that loaded the index before the writer died builds nothing on
    // its half-written nodes: its next change is refused.
    LeaveInterrupted(cdx);
    ASSERT_EQ(table.go(5), 0);
    EXPECT_EQ(LockedWrite(table, [&] { return DbField(table, "ANGL").assign("changed"); }), kErrData);
    EXPECT_TRUE(CdxIndex::leftInterrupted(cdx.string()));
    table.close();
  }
  {
    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    ASSERT_EQ(table.go(5), 0);
    EXPECT_EQ(Column(table, "ANGL"), "w5") << "the refused change was not written";
  }
  {
    DbContext context;
    context.init();
    context.readOnly = true;
    DbTable table;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    DbIndex index;
    bool rebuilt = true;
    EXPECT_EQ(OpenIndexRepairing(table, index, cdx.string(), nullptr, &rebuilt), kErrData);
    EXPECT_FALSE(rebuilt);
    EXPECT_TRUE(CdxIndex::leftInterrupted(cdx.string())) << "a read-only open changes nothing";
  }
  {
    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    DbIndex index;
    std::vector<int> told;
    bool rebuilt = false;
    ASSERT_EQ(OpenIndexRepairing(table, index, cdx.string(), [&](int percent) { told.push_back(percent); }, &rebuilt), 0);
    EXPECT_TRUE(rebuilt);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), 0);
    EXPECT_EQ(told.back(), 100);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    table.tagSelect(DbTag::first(table));
    ASSERT_EQ(table.seek("w1234"), kSeekFound);
    EXPECT_EQ(table.recNo(), 1234);
  }

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    LeaveInterrupted(cdx);
    Signal go[3];
    std::vector<pid_t> openers;
    for (Signal& signal : go)
      openers.push_back(Spawn([&] {
        DbContext c;
        c.init();
        DbTable t;
        DbIndex i;
        if (!signal.wait() || t.open(c, dbf.string()) != 0) return 10;
        bool rebuilt = false;
        if (OpenIndexRepairing(t, i, cdx.string(), nullptr, &rebuilt) != 0) return 11;
        t.tagSelect(DbTag::first(t));
        if (t.seek("w77") != kSeekFound || t.recNo() != 77) return 12;
        return rebuilt ? 1 : 0;
      }));
    for (Signal& signal : go) signal.send();
    int rebuilds = 0;
    for (pid_t pid : openers) {
      const int status = ExitStatus(pid);
      ASSERT_TRUE(status == 0 || status == 1) << "opener failed with " << status;
      rebuilds += status;
    }
    EXPECT_EQ(rebuilds, 1);
    std::unique_ptr<DbfFile> file;
    ASSERT_EQ(DbfFile::open(dbf.string(), {true, false}, &file), 0);
    DbfRecordSource records(*file);
    std::unique_ptr<CdxIndex> index;
    CdxOpenOptions readOnly;
    readOnly.readOnly = true;
    ASSERT_EQ(CdxIndex::open(cdx.string(), &file->layout(), readOnly, &index), 0);
    std::string fault;
    EXPECT_EQ(index->check(&records, nullptr, &fault), 0) << fault;
  }
}

// The index as a killed rebuild of the old, in-place kind left it: the
// header (and with it the tag list) zeroed, the dead writer's mark kept.
void LeaveHeaderGone(const std::filesystem::path& cdx) {
  LeaveInterrupted(cdx);
  std::string bytes = test::FileBytes(cdx);
  for (size_t i = 0; i < 1024; ++i)
    if (i < 0x1E0 || i >= 0x1E8) bytes[i] = '\0';
  test::WriteBytes(cdx, bytes);
  ASSERT_TRUE(CdxIndex::leftInterrupted(cdx.string()));
}

// Opens the table and its index as the dictionary does (repairing, knowing
// its tags); 0 when the index then agrees with every record.
int OpenRepairedAndCheck(const std::filesystem::path& dbf, const std::filesystem::path& cdx) {
  DbContext context;
  context.init();
  DbTable table;
  DbIndex index;
  if (table.open(context, dbf.string()) != 0) return 20;
  if (OpenIndexRepairing(table, index, cdx.string(), nullptr, nullptr, "ANGL=ANGL;CSKY=CSKY") != 0) return 21;
  std::unique_ptr<DbfFile> file;
  if (DbfFile::open(dbf.string(), {true, false}, &file) != 0) return 22;
  DbfRecordSource records(*file);
  std::vector<long> keys;
  std::string fault;
  if (index.engine()->check(&records, &keys, &fault) != 0 || keys.size() != 2) return 23;
  for (long k : keys)
    if (k != table.recCount()) return 24;
  table.tagSelect(DbTag::first(table));
  return table.seek("w77") == kSeekFound && table.recNo() == 77 ? 0 : 25;
}

// A rebuild killed at each of its writes, syncs and renames: the next open
// finds the old index (still marked, rebuilt again) or the new one, never an
// index it cannot rebuild; nothing the killed rebuilds wrote is left behind.
// An index whose header a killed writer left zeroed is rebuilt from the tags
// the caller knows, and refused without them.
TEST(TableProcessTest, ARebuildKilledAtAnyWriteLeavesAnIndexTheNextOpenRepairs) {
  ScratchDir dir;
  const auto dbf = dir / "k.dbf", cdx = dir / "k.cdx";
  MakeKeyedTable(dbf, cdx, 600);
  const std::string whole = test::FileBytes(cdx);

  LeaveHeaderGone(cdx);
  {
    DbContext context;
    context.init();
    DbTable table;
    DbIndex index;
    ASSERT_EQ(table.open(context, dbf.string()), 0);
    EXPECT_EQ(OpenIndexRepairing(table, index, cdx.string(), nullptr, nullptr), kErrData);
  }
  ASSERT_EQ(OpenRepairedAndCheck(dbf, cdx), 0);

  // How many writes one rebuild makes.
  int writes = 0;
  test::WriteBytes(cdx, whole);
  LeaveInterrupted(cdx);
  SetIndexWriteHook([&] { ++writes; });
  ASSERT_EQ(OpenRepairedAndCheck(dbf, cdx), 0);
  SetIndexWriteHook(nullptr);
  ASSERT_GT(writes, 5);

  for (int killAt = 1; killAt <= writes; ++killAt) {
    SCOPED_TRACE("killed at write " + std::to_string(killAt) + " of " + std::to_string(writes));
    test::WriteBytes(cdx, whole);
    if (killAt % 2) LeaveInterrupted(cdx); else LeaveHeaderGone(cdx);
    const pid_t child = Spawn([&] {
      int count = 0;
      SetIndexWriteHook([&] {
        if (++count == killAt) ::kill(::getpid(), SIGKILL);
      });
      return OpenRepairedAndCheck(dbf, cdx);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the rebuild was not stopped";
    EXPECT_EQ(OpenRepairedAndCheck(dbf, cdx), 0);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().extension(), entry.path().filename() == "k.dbf" ? ".dbf" : ".cdx")
          << entry.path() << " was left behind";
  }
}

}  // namespace
}  // namespace vokra
