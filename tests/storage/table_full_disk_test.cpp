// A table and its index on a disk that fills up: an append either stores the
// record with its keys or nothing at all, says that the disk is full and which
// file did not fit, and once there is room again the next append and the next
// open find table and index in agreement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dbf_test_support.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "storage/file_writes.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

struct Shape {
  const char* what;
  const char* columns;
  int keyLength;  // of column K; the index has one tag on it (none: 0)
};

std::string Key(long n, int length) {
  std::string key = std::to_string(n) + "-";
  key.resize(static_cast<size_t>(length), static_cast<char>('a' + n % 26));
  return key;
}

int Append(DbTable& table, long n, int keyLength) {
  return AppendRecord(table, [&] { return DbField(table, "K").assign(Key(n, keyLength ? keyLength : 10)); });
}

// 0 when the index holds exactly one key for each of the table's records
// and the key of record n is Key(n).
int Agrees(const std::string& dbf, const std::string& cdx, long records, int keyLength) {
  std::unique_ptr<DbfFile> file;
  if (DbfFile::open(dbf, {true, false}, &file) != 0 || file->recordCount() != records) return 30;
  if (keyLength == 0) return 0;
  std::unique_ptr<CdxIndex> index;
  CdxOpenOptions readOnly;
  readOnly.readOnly = true;
  if (CdxIndex::open(cdx, &file->layout(), readOnly, &index) != 0) return 31;
  DbfRecordSource source(*file);
  std::vector<long> keys;
  std::string fault;
  if (index->check(&source, &keys, &fault) != 0 || keys.size() != 1 || keys[0] != records) return 32;
  CdxTag::Cursor cursor = index->tag(0).cursor();
  if (cursor.seek(Key(records, keyLength)) != kSeekFound || cursor.recno() != static_cast<std::uint32_t>(records))
    return 33;
  return 0;
}

TEST(TableFullDisk, AnAppendThatDoesNotFitLeavesNeitherRecordNorKey) {
  const Shape shapes[] = {{"wide records, short keys", "K C 10,P1 C 250,P2 C 250,P3 C 250,P4 C 250,P5 C 250,P6 C 250", 10},
                          {"narrow records, long keys", "K C 200", 200},
                          {"no index", "K C 10,P1 C 250,P2 C 250,P3 C 250,P4 C 250", 0}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    test::ScratchDir dir;
    const std::string folder = (dir / "disk").string();
    const std::string dbf = folder + "/t.dbf", cdx = folder + "/t.cdx", spare = folder + "/spare";
    const int result = test::OnSmallDisk(folder, 160 * 1024, [&] {
      std::ofstream(spare) << std::string(24 * 1024, 'x');
      DbContext context;
      context.init();
      DbTable table;
      DbIndex index;
      if (table.create(context, dbf, shape.columns) != 0) return 9;
      if (shape.keyLength && index.create(table, cdx, "K=K") != 0) return 10;
      long stored = 0;
      int rc = 0;
      while ((rc = Append(table, stored + 1, shape.keyLength)) == 0) ++stored;
      if (rc != kErrDiskFull) return 11;
      if (LastFailedFile() != dbf && LastFailedFile() != cdx) return 12;
      if (stored < 2 || table.recCount() != stored) return 13;
      if (Append(table, stored + 1, shape.keyLength) != kErrDiskFull || table.recCount() != stored) return 14;
      table.close();
      if (int agrees = Agrees(dbf, cdx, stored, shape.keyLength); agrees != 0) return agrees;

      // Room again: the next append takes the next number, with its key.
      std::filesystem::remove(spare);
      if (table.open(context, dbf) != 0 || (shape.keyLength && index.open(table, cdx) != 0)) return 15;
      if (Append(table, stored + 1, shape.keyLength) != 0) return 16;
      table.close();
      return Agrees(dbf, cdx, stored + 1, shape.keyLength);
    });
    if (result == test::kNoSmallDisk) GTEST_SKIP() << "no small disk can be mounted here";
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
}  // namespace vokra
