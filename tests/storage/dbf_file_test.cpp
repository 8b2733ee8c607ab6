// The DBF reader and writer on files of other xBase software, on files of
// our own, and on damaged files.
#include "storage/dbf/dbf_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dbf_test_support.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_value.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::FileBytes;
using test::ScratchDir;
using test::WriteBytes;

std::unique_ptr<DbfFile> OpenReadOnly(const std::filesystem::path& path) {
  std::unique_ptr<DbfFile> file;
  EXPECT_EQ(DbfFile::open(path.string(), DbfOpenOptions{true, false}, &file), 0) << path;
  return file;
}

std::string Trimmed(const DbfFile& file, const std::string& record, const char* column) {
  std::string text = FieldText(file.layout().field(file.layout().find(column)), record);
  text.erase(0, text.find_first_not_of(' '));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(DbfFileTest, ReadsBothFlavoursOfOtherSoftwareAlike) {
  VOKRA_REQUIRE_FIXTURE(root, "xbase");
  for (const char* size : {"n10", "n5000"}) {
    for (const char* table : {"words", "wordsinc", "nums"}) {
      SCOPED_TRACE(std::string(size) + "/" + table);
      const std::string name = std::string(size) + "/" + table + ".dbf";
      const std::string foxBefore = FileBytes(root / "fox" / name);
      auto fox = OpenReadOnly(root / "fox" / name);
      auto vfp = OpenReadOnly(root / "vfp" / name);
      ASSERT_TRUE(fox && vfp);
      EXPECT_EQ(fox->version(), 0x03);
      EXPECT_EQ(vfp->version(), 0x30);
      EXPECT_TRUE(vfp->isVisualFoxPro());
      EXPECT_EQ(fox->recordCount(), std::string(size) == "n10" ? 10 : 5000);
      ASSERT_EQ(fox->recordCount(), vfp->recordCount());
      ASSERT_EQ(fox->layout().fields.size(), vfp->layout().fields.size());
      for (std::size_t i = 0; i < fox->layout().fields.size(); ++i) {
        const FieldDescriptor& a = fox->layout().fields[i];
        const FieldDescriptor& b = vfp->layout().fields[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.decimals, b.decimals);
        EXPECT_EQ(a.offset, b.offset);
      }
      std::string r1, r2;
      for (long n = 1; n <= fox->recordCount(); ++n) {
        ASSERT_EQ(fox->readRecord(n, &r1), 0);
        ASSERT_EQ(vfp->readRecord(n, &r2), 0);
        ASSERT_EQ(r1, r2) << "record " << n;
      }
      EXPECT_EQ(fox->readRecord(fox->recordCount() + 1, &r1), kErrStructure);
      EXPECT_EQ(fox->readRecord(0, &r1), kErrStructure);
      fox.reset();
      EXPECT_EQ(FileBytes(root / "fox" / name), foxBefore);
    }
  }
}

TEST(DbfFileTest, FixtureColumnsAndValues) {
  VOKRA_REQUIRE_FIXTURE(dir, "xbase/fox/n10");
  auto words = OpenReadOnly(dir / "words.dbf");
  ASSERT_TRUE(words);
  ASSERT_EQ(words->layout().fields.size(), 2u);
  EXPECT_EQ(words->layout().fields[0].name, "ANGL");
  EXPECT_EQ(words->layout().fields[0].type, 'C');
  EXPECT_EQ(words->layout().fields[0].length, 20);
  EXPECT_EQ(words->layout().fields[1].offset, 21);
  EXPECT_EQ(words->recordLength(), 41);
  std::string record;
  ASSERT_EQ(words->readRecord(1, &record), 0);
  EXPECT_EQ(Trimmed(*words, record, "ANGL"), "mouse");
  ASSERT_EQ(words->readRecord(2, &record), 0);
  EXPECT_EQ(Trimmed(*words, record, "angl"), "take");

  auto nums = OpenReadOnly(dir / "nums.dbf");
  ASSERT_TRUE(nums);
  const FieldDescriptor& cena = nums->layout().field(2);
  EXPECT_EQ(cena.type, 'N');
  EXPECT_EQ(cena.length, 12);
  EXPECT_EQ(cena.decimals, 2);
  ASSERT_EQ(nums->readRecord(1, &record), 0);
  EXPECT_EQ(Trimmed(*nums, record, "CISLO"), "-6");
  EXPECT_EQ(Trimmed(*nums, record, "CENA"), "-5340.37");
  EXPECT_EQ(FieldLong(nums->layout().field(1), record), -6);
}

// A small valid table to damage.
std::string SmallTable(const ScratchDir& dir) {
  const auto path = dir / "small.dbf";
  std::unique_ptr<DbfFile> file;
  std::vector<FieldDescriptor> columns = {{"NAME", 'C', 10, 0, 0, 0}, {"BORN", 'D', 8, 0, 0, 0}};
  EXPECT_EQ(DbfFile::create(path.string(), columns, 0xC8, &file), 0);
  for (int i = 0; i < 3; ++i) {
    std::string record = file->blankRecord();
    std::memcpy(record.data() + 1, "abc", 3);
    long recno = 0;
    EXPECT_EQ(file->append(record, &recno), 0);
  }
  file.reset();
  return FileBytes(path);
}

TEST(DbfFileTest, DamagedHeadersAreRefusedAndLeftAlone) {
  ScratchDir dir;
  const std::string good = SmallTable(dir);
  ASSERT_EQ(good.size(), 32u + 2 * 32 + 1 + 3 * 19 + 1);
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"empty file", [](std::string& b) { b.clear(); }},
      {"cut inside the header", [](std::string& b) { b.resize(20); }},
      {"cut inside the descriptors", [](std::string& b) { b.resize(60); }},
      {"cut inside the records", [](std::string& b) { b.resize(b.size() - 10); }},
      {"record count beyond the file", [](std::string& b) { b[4] = 4; }},
      {"huge record count", [](std::string& b) { b[7] = '\x7f'; }},
      {"header length beyond the file", [](std::string& b) { b[8] = '\xff'; b[9] = '\x7f'; }},
      {"header length below the minimum", [](std::string& b) { b[8] = 10; b[9] = 0; }},
      {"record length 0", [](std::string& b) { b[10] = 0; b[11] = 0; }},
      {"columns wider than the record", [](std::string& b) { b[10] = 5; }},
      {"date column of 7 bytes", [](std::string& b) { b[32 + 32 + 16] = 7; }},
      {"column of width 0", [](std::string& b) { b[32 + 16] = 0; }},
      {"no header terminator", [](std::string& b) { b[32 + 64] = 'X'; }},
      {"no columns", [](std::string& b) { b[32] = 0x0D; }},
      {"nameless column", [](std::string& b) { std::memset(b.data() + 32, 0, 11); }},
      {"unknown version", [](std::string& b) { b[0] = 0x7A; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(bytes);
    const auto path = dir / "damaged.dbf";
    WriteBytes(path, bytes);
    for (bool readOnly : {true, false}) {
      std::unique_ptr<DbfFile> file;
      EXPECT_EQ(DbfFile::open(path.string(), DbfOpenOptions{readOnly, false}, &file), kErrData);
      EXPECT_EQ(file, nullptr);
    }
    EXPECT_EQ(FileBytes(path), bytes);  // nothing written to a file that failed to open
  }
}

TEST(DbfFileTest, ExtraBytesAfterTheCountedRecordsAreIgnored) {
  // A process that died after writing a record but before the header keeps
  // the header's count; the next append overwrites the stray bytes.
  ScratchDir dir;
  std::string bytes = SmallTable(dir);
  bytes += "!stray record";
  WriteBytes(dir / "small.dbf", bytes);
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::open((dir / "small.dbf").string(), {}, &file), 0);
  EXPECT_EQ(file->recordCount(), 3);
  long recno = 0;
  ASSERT_EQ(file->append(file->blankRecord(), &recno), 0);
  EXPECT_EQ(recno, 4);
  std::string record;
  ASSERT_EQ(file->readRecord(4, &record), 0);
  EXPECT_EQ(record, file->blankRecord());
}

TEST(DbfFileTest, CreatesTablesOtherSoftwareReads) {
  ScratchDir dir;
  std::vector<FieldDescriptor> columns = {
      {"WORD", 'C', 30, 0, 0, 0}, {"COUNT", 'N', 8, 2, 0, 0}, {"SEEN", 'D', 8, 0, 0, 0},
      {"OK", 'L', 1, 0, 0, 0}};
  const auto path = dir / "new.dbf";
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::create(path.string(), columns, 0xC8, &file), 0);
  EXPECT_EQ(DbfFile::create(path.string(), columns, 0xC8, &file), kErrOpen);  // never overwrites
  ASSERT_EQ(DbfFile::open(path.string(), {}, &file), 0);
  EXPECT_EQ(file->recordCount(), 0);
  EXPECT_EQ(file->version(), 0x03);
  EXPECT_EQ(file->codePageMark(), 0xC8);
  EXPECT_EQ(file->headerLength(), 32 + 4 * 32 + 1);
  EXPECT_EQ(file->recordLength(), 1 + 30 + 8 + 8 + 1);
  std::string record = file->blankRecord();
  EXPECT_EQ(record, std::string(48, ' '));
  const RecordLayout& layout = file->layout();
  EXPECT_EQ(AssignFieldText(layout.field(1), "slovo", &record), 0);
  EXPECT_EQ(AssignFieldText(layout.field(2), "3.5", &record), 0);
  EXPECT_EQ(AssignFieldText(layout.field(3), "20240229", &record), 0);
  EXPECT_EQ(AssignFieldText(layout.field(4), "T", &record), 0);
  long recno = 0;
  ASSERT_EQ(file->append(record, &recno), 0);
  EXPECT_EQ(recno, 1);
  record[0] = '*';
  ASSERT_EQ(file->writeRecord(1, record), 0);
  EXPECT_EQ(file->writeRecord(2, record), kErrStructure);
  EXPECT_EQ(file->writeRecord(1, "short"), kErrStructure);
  file.reset();

  const std::string bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), 161u + 48u + 1u);
  EXPECT_EQ(bytes[4], 1);                // count
  EXPECT_EQ(bytes.back(), '\x1a');       // end-of-file mark
  EXPECT_EQ(bytes.substr(161, 48),
            "*slovo                             3.5020240229T");
  ASSERT_EQ(DbfFile::open(path.string(), DbfOpenOptions{true, false}, &file), 0);
  EXPECT_EQ(file->writeRecord(1, record), kErrReadOnly);
  EXPECT_EQ(file->append(record, &recno), kErrReadOnly);
  EXPECT_EQ(file->lockAppend(1), kErrReadOnly);
}

TEST(DbfFileTest, RefusesImpossibleColumnLists) {
  ScratchDir dir;
  const std::vector<std::vector<FieldDescriptor>> bad = {
      {},
      {{"", 'C', 10, 0, 0, 0}},
      {{"ELEVENCHARS", 'C', 10, 0, 0, 0}},
      {{"A", 'C', 0, 0, 0, 0}},
      {{"A", 'C', 255, 0, 0, 0}},
      {{"A", 'N', 21, 0, 0, 0}},
      {{"A", 'N', 4, 3, 0, 0}},
      {{"A", 'X', 4, 0, 0, 0}},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    std::unique_ptr<DbfFile> file;
    EXPECT_EQ(DbfFile::create((dir / ("t" + std::to_string(i) + ".dbf")).string(), bad[i], 0, &file),
              kErrStructure)
        << i;
    EXPECT_FALSE(std::filesystem::exists(dir / ("t" + std::to_string(i) + ".dbf")));
  }
}

TEST(DbfFileTest, SequentialReaderMatchesRecordReads) {
  ScratchDir dir;
  std::vector<FieldDescriptor> columns = {{"N", 'N', 7, 0, 0, 0}};
  std::unique_ptr<DbfFile> file;
  ASSERT_EQ(DbfFile::create((dir / "seq.dbf").string(), columns, 0, &file), 0);
  ASSERT_EQ(file->lockAppend(1), 0);
  for (int i = 1; i <= 1000; ++i) {
    std::string record = file->blankRecord();
    AssignFieldText(file->layout().field(1), std::to_string(i), &record);
    long recno;
    ASSERT_EQ(file->append(record, &recno), 0);
  }
  ASSERT_EQ(file->unlockAppend(), 0);
  // Buffers smaller than a record, not a multiple of it, and the usual size.
  for (std::size_t bufferSize : {std::size_t(3), std::size_t(100), std::size_t(32768)}) {
    for (long from : {1L, 999L, 1000L, 1001L}) {
      DbfSequentialReader reader(*file, bufferSize);
      reader.seekRecord(from);
      long expected = from;
      std::string record;
      while (const char* bytes = reader.next()) {
        ASSERT_EQ(reader.recordNumber(), expected);
        ASSERT_EQ(file->readRecord(expected, &record), 0);
        ASSERT_EQ(std::string(bytes, 8), record);
        ++expected;
      }
      EXPECT_EQ(expected, 1001) << bufferSize << " from " << from;
      EXPECT_FALSE(reader.failed());
    }
  }
}

}  // namespace
}  // namespace vokra
