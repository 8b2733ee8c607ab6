// Reading through the table handles: record order, tag order over indexes
// written by other xBase software, seeks as that software found them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "dbf_test_support.h"
#include "platform/message_sink.h"
#include "storage/db_table.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::Column;
using test::FileBytes;

struct OpenTable {
  DbContext context;
  DbTable table;
  DbIndex index;
};

// Opens TABLE.dbf with TABLE.cdx read-only from a fixture folder.
void OpenFixture(const std::filesystem::path& dir, const std::string& name, OpenTable* t) {
  t->context.init();
  t->context.readOnly = true;
  ASSERT_EQ(t->table.open(t->context, (dir / (name + ".dbf")).string()), 0);
  ASSERT_EQ(t->index.open(t->table, (dir / (name + ".cdx")).string()), 0);
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string Unhex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

TEST(TableReadTest, RecordOrderMovesAndEnds) {
  VOKRA_REQUIRE_FIXTURE(dir, "xbase/fox/n10");
  OpenTable t;
  OpenFixture(dir, "words", &t);
  DbTable& table = t.table;
  EXPECT_EQ(table.recCount(), 10);
  EXPECT_EQ(table.recNo(), 1);  // an open table stands on its first record
  EXPECT_EQ(Column(table, "ANGL"), "mouse");
  EXPECT_EQ(table.top(), 0);
  EXPECT_EQ(table.skip(-1), kBof);
  EXPECT_TRUE(table.bof());
  EXPECT_EQ(table.recNo(), 1);
  EXPECT_EQ(table.skip(9), 0);
  EXPECT_EQ(table.recNo(), 10);
  EXPECT_DOUBLE_EQ(table.position(), 1.0);
  EXPECT_EQ(table.skip(), kEof);
  EXPECT_TRUE(table.eof());
  EXPECT_EQ(table.recNo(), 11);
  EXPECT_EQ(Column(table, "ANGL"), "");  // the end position reads blank
  EXPECT_EQ(table.skip(-1), 0);
  EXPECT_EQ(table.recNo(), 10);
  EXPECT_EQ(table.go(2), 0);
  EXPECT_EQ(Column(table, "ANGL"), "take");
  EXPECT_EQ(table.go(0), kErrStructure);
  EXPECT_EQ(table.go(11), kErrStructure);
  EXPECT_EQ(table.recNo(), 2);
  EXPECT_EQ(table.positionSet(0.5), 0);
  EXPECT_EQ(table.recNo(), 6);
  EXPECT_EQ(table.bottom(), 0);
  EXPECT_EQ(table.recNo(), 10);
  EXPECT_EQ(table.seek("mouse"), kErrStructure);  // no tag selected
}

TEST(TableReadTest, ColumnHandles) {
  VOKRA_REQUIRE_FIXTURE(dir, "xbase/fox/n10");
  OpenTable t;
  OpenFixture(dir, "nums", &t);
  EXPECT_LE(t.table.fieldNumber("TRANSL"), 0);
  EXPECT_EQ(t.table.fieldNumber("cena"), 2);
  DbField missing(t.table, "TRANSL");
  EXPECT_FALSE(missing.valid());
  EXPECT_STREQ(missing.str(), "");
  DbField cislo(t.table, 1), cena(t.table, "CENA");
  EXPECT_EQ(cena.type(), 'N');
  EXPECT_EQ(cena.len(), 12);
  EXPECT_EQ(cena.decimals(), 2);
  EXPECT_STREQ(cislo.str(), "        -6");
  EXPECT_EQ(cislo.asLong(), -6);
  EXPECT_STREQ(cena.str(), "    -5340.37");
  EXPECT_EQ(cena.assign("1"), kErrReadOnly);  // read-only: the buffer stays as it was
  EXPECT_STREQ(cena.str(), "    -5340.37");
  DbField empty;
  EXPECT_STREQ(empty.str(), "");
}

// Every tag walks its keys in order, forwards and backwards, and each key is
// its record's column value; the walk covers every record once.
TEST(TableReadTest, TagOrderWalksEveryRecordInKeyOrder) {
  VOKRA_REQUIRE_FIXTURE(root, "xbase");
  for (const char* flavour : {"fox", "vfp"}) {
    for (const char* size : {"n10", "n5000"}) {
      for (const char* name : {"words", "wordsinc", "nums"}) {
        SCOPED_TRACE(std::string(flavour) + "/" + size + "/" + name);
        OpenTable t;
        OpenFixture(root / flavour / size, name, &t);
        DbTable& table = t.table;
        int tags = 0;
        for (DbTag tag = DbTag::first(table); !tag.empty(); tag = tag.next()) {
          ++tags;
          table.tagSelect(tag);
          DbField field(table, tag.expression());
          ASSERT_TRUE(field.valid()) << tag.expression();
          const bool numeric = field.type() == 'N';
          std::vector<long> forward;
          std::string previous;
          double previousValue = -1e300;
          for (int rc = table.top(); rc == 0 && !table.eof(); rc = table.skip()) {
            forward.push_back(table.recNo());
            const std::string text = field.str();
            if (numeric) {
              const double value = std::stod(text);
              ASSERT_GE(value, previousValue) << "record " << table.recNo();
              previousValue = value;
            } else {
              ASSERT_GE(text, previous) << "record " << table.recNo();
              previous = text;
            }
          }
          ASSERT_EQ(static_cast<long>(forward.size()), table.recCount());
          std::vector<long> backward;
          for (int rc = table.bottom(); rc == 0 && !table.bof(); rc = table.skip(-1))
            backward.push_back(table.recNo());
          std::reverse(backward.begin(), backward.end());
          EXPECT_EQ(backward, forward);
          std::sort(forward.begin(), forward.end());
          for (std::size_t i = 0; i < forward.size(); ++i) ASSERT_EQ(forward[i], long(i) + 1);
        }
        EXPECT_EQ(tags, 2);
      }
    }
  }
}

// gen.log holds what the writing software found for a list of seeks:
// "SEEK TAG <label> [HEXKEY] found=T|F recno=N" and "=VALUE" for numbers.
TEST(TableReadTest, SeeksFindWhatOtherSoftwareFound) {
  VOKRA_REQUIRE_FIXTURE(root, "xbase");
  const std::regex line(R"(^SEEK (\w+)\s+.*?(?:\[([0-9A-F]*)\]|=(\S+))\s+found=([TF]) recno=(\d+))");
  int checked = 0;
  for (const char* flavour : {"fox", "vfp"}) {
    for (const char* size : {"n10", "n5000"}) {
      std::ifstream log(root / flavour / size / "gen.log");
      std::string text, table = "words";
      OpenTable words, nums;
      OpenFixture(root / flavour / size, "words", &words);
      OpenFixture(root / flavour / size, "nums", &nums);
      while (std::getline(log, text)) {
        if (text == "wordsinc:") table = "wordsinc";
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        const bool numeric = m[3].matched;
        if (table == "wordsinc" && !numeric) continue;  // seeks of the bulk-built words table only
        SCOPED_TRACE(std::string(flavour) + "/" + size + ": " + text);
        OpenTable& t = numeric ? nums : words;
        DbTag tag = DbTag::first(t.table);
        while (!tag.empty() && tag.name() != m[1].str()) tag = tag.next();
        ASSERT_FALSE(tag.empty());
        t.table.tagSelect(tag);
        const std::string key = numeric ? m[3].str() : Unhex(m[2].str());
        const int rc = t.table.seek(key);
        if (m[4] == "T") {
          EXPECT_EQ(rc, kSeekFound);
          EXPECT_EQ(t.table.recNo(), std::stol(m[5]));
        } else if (!key.empty()) {
          EXPECT_NE(rc, kSeekFound) << Hex(key);
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 40);
}

TEST(TableReadTest, SeekResultsAndPartialKeys) {
  VOKRA_REQUIRE_FIXTURE(dir, "xbase/fox/n5000");
  OpenTable t;
  OpenFixture(dir, "words", &t);
  DbTable& table = t.table;
  DbTag angl = DbTag::first(table);
  ASSERT_EQ(angl.name(), "ANGL");
  table.tagSelect(angl);
  ASSERT_EQ(table.bottom(), 0);
  const std::string last = Column(table, "ANGL");
  ASSERT_EQ(table.positionSet(0.5), 0);
  const std::string first = Column(table, "ANGL");
  ASSERT_GE(first.size(), 2u);
  ASSERT_NE(first[0], ' ');
  // The first of equal keys comes first: equal keys run in record order.
  while (table.skip(-1) == 0 && Column(table, "ANGL") == first) {
  }
  if (Column(table, "ANGL") != first) table.skip();
  const long firstRecno = table.recNo();
  table.top();
  EXPECT_EQ(table.seek(first), kSeekFound);
  EXPECT_EQ(table.recNo(), firstRecno);
  EXPECT_EQ(table.seek(first.substr(0, 1)), kSeekFound);
  EXPECT_EQ(Column(table, "ANGL").substr(0, 1), first.substr(0, 1));
  EXPECT_LE(Column(table, "ANGL"), first);
  EXPECT_EQ(table.seek(last + "\xff"), kSeekEof);
  EXPECT_TRUE(table.eof());
  // A key no record has (text longer than the key is cut, so stay inside it).
  EXPECT_EQ(table.seek(first.substr(0, std::min<std::size_t>(first.size(), 19)) + "\xff"), kSeekAfter);
  EXPECT_GT(Column(table, "ANGL"), first);
  EXPECT_GT(table.position(), 0.0);
  EXPECT_EQ(table.positionSet(0.0), 0);
  EXPECT_EQ(table.positionSet(1.0), 0);
  EXPECT_EQ(Column(table, "ANGL"), last);
  table.tagSelect(DbTag());
  EXPECT_EQ(table.top(), 0);
  EXPECT_EQ(table.recNo(), 1);
}

// Index files too short to hold a header (an empty file among them) are
// refused as damaged, never read past their end.
TEST(TableReadTest, ShortIndexFilesAreRefused) {
  test::ScratchDir dir;
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.create(context, (dir / "t.dbf").string(), "ANGL C 20"), 0);
  for (size_t length : {size_t(0), size_t(6), size_t(700)}) {
    const auto path = dir / ("short" + std::to_string(length) + ".cdx");
    test::WriteBytes(path, std::string(length, '\0'));
    DbIndex index;
    EXPECT_EQ(index.open(table, path.string()), kErrData) << length;
  }
}

TEST(TableReadTest, OpenErrorsAndTheirMessages) {
  RecordingMessageSink sink;
  SetMessages(&sink);
  DbContext context;
  context.init();
  DbTable table;
  EXPECT_EQ(table.open(context, "/nonexistent/table.dbf"), kErrOpen);
  EXPECT_FALSE(table.isOpen());
  EXPECT_TRUE(ReportOpenError(context));
  EXPECT_EQ(context.errorCode, 0);
  EXPECT_FALSE(ReportOpenError(context));  // nothing to report any more
  DbIndex index;
  EXPECT_EQ(index.open(table, "/nonexistent/table.cdx"), kErrStructure);  // empty table handle
  context.errorCode = kErrData;
  EXPECT_TRUE(ReportOpenError(context));
  context.errorCode = kErrOpen;
  EXPECT_TRUE(ReportOpenError(context, 18));
  SetMessages(nullptr);
  ASSERT_EQ(sink.entries.size(), 3u);
  EXPECT_EQ(sink.entries[0].number, 15);
  EXPECT_EQ(sink.entries[1].number, 16);
  EXPECT_EQ(sink.entries[2].number, 18);
}

TEST(TableReadTest, ReadOnlyOpenWritesNothing) {
  VOKRA_REQUIRE_FIXTURE(dir, "xbase/fox/n5000");
  const std::string dbf = FileBytes(dir / "wordsinc.dbf"), cdx = FileBytes(dir / "wordsinc.cdx");
  {
    OpenTable t;
    OpenFixture(dir, "wordsinc", &t);
    t.table.tagSelect(DbTag::first(t.table));
    for (int rc = t.table.top(); rc == 0; rc = t.table.skip()) {
    }
    EXPECT_EQ(t.table.deleteRecord(), kErrReadOnly);
    EXPECT_EQ(t.table.appendStart(), kErrReadOnly);
    EXPECT_EQ(t.table.flush(), 0);
    t.table.close();
  }
  EXPECT_EQ(FileBytes(dir / "wordsinc.dbf"), dbf);
  EXPECT_EQ(FileBytes(dir / "wordsinc.cdx"), cdx);
}

}  // namespace
}  // namespace vokra
