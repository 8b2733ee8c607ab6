// Appends under the append lock are gathered in memory and written in
// blocks: the appending handle reads them back at once, other handles and
// processes see them only together with a header count that covers them, and
// a failed write loses nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "dbf_test_support.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "storage/dbf/dbf_value.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::ScratchDir;

// 208-byte records: a number and a wide text, so that a few thousand
// records pass the size at which gathered records are written.
std::vector<FieldDescriptor> Columns() { return {{"N", 'N', 7, 0, 0, 0}, {"T", 'C', 200, 0, 0, 0}}; }

std::string Row(const DbfFile& file, long n, const std::string& text = "") {
  std::string record = file.blankRecord();
  AssignFieldText(file.layout().field(1), std::to_string(n), &record);
  AssignFieldText(file.layout().field(2), text.empty() ? "row " + std::to_string(n) : text, &record);
  return record;
}

long Number(const DbfFile& file, const std::string& record) {
  return std::strtol(FieldText(file.layout().field(1), record).c_str(), nullptr, 10);
}

std::unique_ptr<DbfFile> Open(const std::filesystem::path& path, bool readOnly = false) {
  std::unique_ptr<DbfFile> file;
  EXPECT_EQ(DbfFile::open(path.string(), DbfOpenOptions{readOnly, false}, &file), 0);
  return file;
}

// Every record 1..count through a sequential reader, each holding its number.
void ExpectSequence(const DbfFile& file, long count, std::size_t bufferSize) {
  DbfSequentialReader reader(file, bufferSize);
  long expected = 0;
  while (const char* bytes = reader.next()) {
    ++expected;
    ASSERT_EQ(Number(file, std::string(bytes, std::size_t(file.recordLength()))), expected);
  }
  EXPECT_FALSE(reader.failed());
  EXPECT_EQ(expected, count) << "buffer " << bufferSize;
}

TEST(DbfBulkAppend, GatheredRecordsReadBackBeforeAndAfterTheFlush) {
  ScratchDir dir;
  const auto path = dir / "bulk.dbf";
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::create(path.string(), Columns(), 0, &file), 0);
  long recno = 0;
  for (long n = 1; n <= 2; ++n) ASSERT_EQ(file->append(Row(*file, n), &recno), 0);
  std::unique_ptr<DbfFile> other = Open(path);

  const long kCount = 6002;  // about 1.2 MB: part reaches the file before the flush
  ASSERT_EQ(file->lockAppend(1), 0);
  for (long n = 3; n <= kCount; ++n) {
    ASSERT_EQ(file->append(Row(*file, n), &recno), 0);
    ASSERT_EQ(recno, n);
  }
  ASSERT_EQ(file->writeRecord(kCount - 1, Row(*file, kCount - 1, "changed while gathered")), 0);
  ASSERT_EQ(file->writeRecord(10, Row(*file, 10, "changed in the file")), 0);

  auto expectRecords = [&](const DbfFile& f, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(f.recordCount(), kCount);
    std::string record;
    for (long n : {1L, 2L, 3L, 10L, 3000L, kCount - 1, kCount}) {
      ASSERT_EQ(f.readRecord(n, &record), 0) << n;
      EXPECT_EQ(Number(f, record), n);
    }
    ASSERT_EQ(f.readRecord(kCount - 1, &record), 0);
    EXPECT_EQ(FieldText(f.layout().field(2), record).substr(0, 22), "changed while gathered");
    ASSERT_EQ(f.readRecord(10, &record), 0);
    EXPECT_EQ(FieldText(f.layout().field(2), record).substr(0, 19), "changed in the file");
    EXPECT_EQ(f.readRecord(kCount + 1, &record), kErrStructure);
    for (std::size_t buffer : {std::size_t(100), std::size_t(32768)}) ExpectSequence(f, kCount, buffer);
    std::string block(std::size_t(f.recordLength()) * 4, '\0');
    ASSERT_EQ(f.readRecords(kCount - 3, 4, block.data()), 0);
    EXPECT_EQ(Number(f, block.substr(0, std::size_t(f.recordLength()))), kCount - 3);
    EXPECT_EQ(f.readRecords(kCount - 3, 5, block.data()), kErrStructure);
  };
  expectRecords(*file, "gathered, read cache off");
  file->setReadCache(true);
  expectRecords(*file, "gathered, read cache on");

  // Nothing of the series is counted for others yet, although part of it is
  // already in the file.
  ASSERT_EQ(other->refresh(), 0);
  EXPECT_EQ(other->recordCount(), 2);

  ASSERT_EQ(file->flush(), 0);
  expectRecords(*file, "flushed, read cache on");
  file->setReadCache(false);
  ASSERT_EQ(other->refresh(), 0);
  expectRecords(*other, "another handle after the flush");

  // Unlocked, an append reaches the file and the header at once.
  ASSERT_EQ(file->unlockAppend(), 0);
  ASSERT_EQ(file->append(Row(*file, kCount + 1), &recno), 0);
  ASSERT_EQ(other->refresh(), 0);
  EXPECT_EQ(other->recordCount(), kCount + 1);
  file.reset();
  const auto size = std::filesystem::file_size(path);
  std::unique_ptr<DbfFile> reopened = Open(path, true);
  EXPECT_EQ(size, std::uintmax_t(reopened->headerLength()) + std::uintmax_t(kCount + 1) * 208 + 1);
  ExpectSequence(*reopened, kCount + 1, 32768);
}

// Runs body in a child process; its exit status is the result.
TEST(DbfBulkAppend, AnotherProcessNeverSeesACountBeyondTheWrittenRecords) {
  ScratchDir dir;
  const auto path = dir / "shared.dbf";
  {
    std::unique_ptr<DbfFile> file;
    ASSERT_EQ(DbfFile::create(path.string(), Columns(), 0, &file), 0);
  }
  const long kCount = 30000;
  const pid_t writer = ::fork();
  if (writer == 0) {
    std::unique_ptr<DbfFile> file;
    if (DbfFile::open(path.string(), {}, &file) != 0 || file->lockAppend(1) != 0) ::_exit(1);
    long recno = 0;
    for (long n = 1; n <= kCount; ++n) {
      if (file->append(Row(*file, n), &recno) != 0) ::_exit(2);
      if (n % 1000 == 0 && file->flush() != 0) ::_exit(3);  // the series shown in parts
    }
    ::_exit(file->unlockAppend() == 0 ? 0 : 4);
  }
  // Reading while the other process appends: every counted record is whole.
  std::unique_ptr<DbfFile> reader = Open(path, true);
  std::string record;
  long seen = 0, looks = 0;
  int status = 0;
  while (::waitpid(writer, &status, WNOHANG) == 0) {
    ASSERT_EQ(reader->refresh(), 0);
    const long count = reader->recordCount();
    ASSERT_GE(count, seen);
    seen = count;
    ++looks;
    if (count == 0) continue;
    ASSERT_EQ(reader->readRecord(count, &record), 0);
    ASSERT_EQ(Number(*reader, record), count);
  }
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(reader->refresh(), 0);
  EXPECT_EQ(reader->recordCount(), kCount);
  ExpectSequence(*reader, kCount, 32768);
  EXPECT_GT(looks, 0);
}

TEST(DbfBulkAppend, AFailedWriteKeepsTheGatheredRecordsAndTheLock) {
  ScratchDir dir;
  const auto path = dir / "full.dbf";
  {
    std::unique_ptr<DbfFile> file;
    ASSERT_EQ(DbfFile::create(path.string(), Columns(), 0, &file), 0);
  }
  // A file size limit stands for a full disk; the child lifts it again.
  const int result = test::InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    std::unique_ptr<DbfFile> file, other;
    if (DbfFile::open(path.string(), {}, &file) != 0 || DbfFile::open(path.string(), {}, &other) != 0) return 1;
    if (file->lockAppend(1) != 0) return 2;
    long recno = 0;
    for (long n = 1; n <= 100; ++n)
      if (file->append(Row(*file, n), &recno) != 0) return 3;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = std::uintmax_t(file->headerLength()) + 50 * 208;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    if (file->unlockAppend() != kErrWrite) return 5;
    // Nothing lost, nothing counted for others, and no other writer may
    // append over the records still to be written.
    std::string record;
    if (file->recordCount() != 100 || file->readRecord(100, &record) != 0 || Number(*file, record) != 100)
      return 6;
    if (other->refresh() != 0 || other->recordCount() != 0) return 7;
    if (other->lockAppend(1) != kLockedByOther) return 8;
    limit.rlim_cur = unlimited;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 9;
    if (file->unlockAppend() != 0) return 10;
    if (other->refresh() != 0 || other->recordCount() != 100) return 11;
    if (other->readRecord(100, &record) != 0 || Number(*other, record) != 100) return 12;
    return 0;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace vokra
