// Two handles on one table, as two processes sharing it have: what one
// appends survives the other's record writes.
#include <gtest/gtest.h>

#include "storage/dbf/dbf_file.h"
#include "storage/dbf/dbf_value.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

std::string Record(const DbfFile& file, const std::string& text) {
  std::string record = file.blankRecord();
  AssignFieldText(file.layout().field(1), text, &record);
  return record;
}

TEST(DbfSharedWriters, ARecordWriteKeepsTheCountAnotherHandleAppended) {
  test::ScratchDir dir;
  const std::string path = (dir / "shared.dbf").string();
  std::unique_ptr<DbfFile> writer, appender;
  {
    ASSERT_EQ(DbfFile::create(path, {{"T", 'C', 10, 0, 0, 0}}, 0, &writer), 0);
    long recno = 0;
    ASSERT_EQ(writer->append(Record(*writer, "first"), &recno), 0);
    writer.reset();
  }
  ASSERT_EQ(DbfFile::open(path, {}, &writer), 0);
  ASSERT_EQ(DbfFile::open(path, {}, &appender), 0);

  long recno = 0;
  ASSERT_EQ(appender->lockAppend(1), 0);
  ASSERT_EQ(appender->append(Record(*appender, "second"), &recno), 0);
  ASSERT_EQ(appender->unlockAppend(), 0);
  EXPECT_EQ(recno, 2);

  // The writer still counts one record; changing it must not shrink the table.
  ASSERT_EQ(writer->recordCount(), 1);
  ASSERT_EQ(writer->writeRecord(1, Record(*writer, "changed")), 0);
  ASSERT_EQ(writer->flush(), 0);

  std::unique_ptr<DbfFile> reader;
  ASSERT_EQ(DbfFile::open(path, DbfOpenOptions{true, false}, &reader), 0);
  ASSERT_EQ(reader->recordCount(), 2);
  std::string record;
  ASSERT_EQ(reader->readRecord(1, &record), 0);
  EXPECT_EQ(FieldText(reader->layout().field(1), record), "changed   ");
  ASSERT_EQ(reader->readRecord(2, &record), 0);
  EXPECT_EQ(FieldText(reader->layout().field(1), record), "second    ");
}

}  // namespace
}  // namespace vokra
