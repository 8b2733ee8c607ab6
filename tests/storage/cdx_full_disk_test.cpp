// An index whose file cannot grow (a full disk): the key changes made in
// memory are written by a later flush once there is room again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "dbf_test_support.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

// Long keys that share no leading bytes: two fill a leaf, so appends keep
// adding nodes at the end of the index file.
std::string LongKey(long n) { return std::to_string(n) + std::string(180, static_cast<char>('a' + n % 26)); }

int AppendKey(DbTable& table, long n) {
  return AppendRecord(table, [&] { return DbField(table, "K").assign(LongKey(n)); });
}

TEST(CdxFullDisk, NodesAFailedFlushLeftAreWrittenByTheNext) {
  test::ScratchDir dir;
  const std::string dbf = (dir / "t.dbf").string(), cdx = (dir / "t.cdx").string();
  const int result = test::InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    DbContext context;
    context.init();
    DbTable table;
    if (table.create(context, dbf, "K C 200") != 0) return 1;
    for (long n = 1; n <= 4; ++n)
      if (AppendKey(table, n) != 0) return 2;
    DbIndex index;
    if (index.create(table, cdx, "K=K") != 0) return 3;

    // The index file may not grow; the table (smaller) still can for a while.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = std::filesystem::file_size(cdx);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    int rc = 0;
    long n = 5;
    for (; rc == 0 && n < 40; ++n) rc = AppendKey(table, n);
    if (rc != kErrWrite) return 5;

    limit.rlim_cur = unlimited;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 6;
    if (index.flush() != 0) return 7;
    table.close();

    // Every record that reached the table has its key, read from the file.
    std::unique_ptr<DbfFile> file;
    if (DbfFile::open(dbf, {true, false}, &file) != 0) return 8;
    std::unique_ptr<CdxIndex> written;
    if (CdxIndex::open(cdx, &file->layout(), CdxOpenOptions{true, false}, &written) != 0) return 9;
    DbfRecordSource records(*file);
    std::vector<long> keys;
    std::string fault;
    if (written->check(&records, &keys, &fault) != 0) return 10;
    return file->recordCount() >= n - 1 ? 0 : 11;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace vokra
