// Indexes written by other xBase software: every tag must walk in order with
// the right records, pass the full check, and every seek must find what that
// software found (its own results are in gen.log beside the files).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

struct OpenTable {
  std::unique_ptr<DbfFile> table;
  std::unique_ptr<CdxIndex> index;
};

OpenTable OpenPair(const std::filesystem::path& folder, const std::string& stem) {
  OpenTable t;
  DbfOpenOptions dbfOptions;
  dbfOptions.readOnly = true;
  EXPECT_EQ(DbfFile::open((folder / (stem + ".dbf")).string(), dbfOptions, &t.table), 0);
  if (!t.table) return t;
  CdxOpenOptions options;
  options.readOnly = true;
  EXPECT_EQ(CdxIndex::open((folder / (stem + ".cdx")).string(), &t.table->layout(), options, &t.index), 0);
  return t;
}

std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

std::string RightTrim(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// One "SEEK" line of gen.log.
struct LoggedSeek {
  std::string table, tag, key, line;
  bool found = false;
  long recno = 0;
};

// The seeks of gen.log; keys the log cut short are taken from the record the
// line names ("recN").
std::vector<LoggedSeek> ReadSeeks(const std::filesystem::path& folder, OpenTable& words) {
  std::ifstream log(folder / "gen.log");
  std::vector<LoggedSeek> seeks;
  std::string line, table = "words";
  while (std::getline(log, line)) {
    if (line == "wordsinc:") table = "wordsinc";
    if (line.rfind("SEEK ", 0) != 0) continue;
    LoggedSeek s;
    s.line = line;
    std::istringstream words_(line);
    std::string seekWord, what;
    words_ >> seekWord >> s.tag >> what;
    s.table = (s.tag == "CISLO" || s.tag == "CENA") ? "nums" : table;
    size_t found = line.find("found=");
    s.found = line[found + 6] == 'T';
    s.recno = std::stol(line.substr(line.find("recno=", found) + 6));
    size_t open = line.find('['), equals = line.find(" =");
    if (s.table == "nums") {
      s.key = line.substr(equals + 2, line.find(' ', equals + 2) - equals - 2);
    } else if (open != std::string::npos && line.find(']', open) < found) {
      s.key = FromHex(line.substr(open + 1, line.find(']', open) - open - 1));
    } else if (size_t quote = line.find('\''); quote < found) {
      s.key = line.substr(quote + 1, line.find('\'', quote + 1) - quote - 1);
    } else {
      long recno = std::stol(what.substr(3));
      std::string record;
      EXPECT_EQ(words.table->readRecord(recno, &record), 0);
      int column = words.table->layout().find(s.tag);
      const FieldDescriptor& f = words.table->layout().field(column);
      s.key = RightTrim(record.substr(f.offset, f.length));
    }
    seeks.push_back(s);
  }
  return seeks;
}

class CdxFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(CdxFixture, WalksChecksAndSeeksAsTheWriterDid) {
  VOKRA_REQUIRE_FIXTURE(folder, "xbase/" + GetParam());
  std::map<std::string, OpenTable> tables;
  for (const char* stem : {"words", "wordsinc", "nums"}) tables[stem] = OpenPair(folder, stem);
  for (auto& [stem, t] : tables) {
    ASSERT_TRUE(t.index) << stem;
    DbfRecordSource records(*t.table);
    std::vector<long> keys;
    std::string fault;
    EXPECT_EQ(t.index->check(&records, &keys, &fault), 0) << stem << ": " << fault;
    ASSERT_EQ(keys.size(), 2u);
    for (long k : keys) EXPECT_EQ(k, t.table->recordCount()) << stem;
    for (int i = 0; i < t.index->tagCount(); ++i) EXPECT_EQ(t.index->tag(i).countKeys(), t.table->recordCount());
  }
  EXPECT_EQ(tables["words"].index->tag(0).name(), "ANGL");
  EXPECT_EQ(tables["nums"].index->tag(0).keyType(), 'N');

  std::vector<LoggedSeek> seeks = ReadSeeks(folder, tables["words"]);
  ASSERT_GE(seeks.size(), 20u);
  for (const LoggedSeek& s : seeks) {
    CdxTag* tag = tables[s.table].index->findTag(s.tag);
    ASSERT_NE(tag, nullptr) << s.line;
    CdxTag::Cursor c = tag->cursor();
    int result = c.seek(tag->seekKey(s.key));
    if (s.found) {
      EXPECT_EQ(result, kSeekFound) << s.table << " " << s.line;
      EXPECT_EQ(static_cast<long>(c.recno()), s.recno) << s.table << " " << s.line;
    } else {
      EXPECT_TRUE(result == kSeekAfter || result == kSeekEof) << s.table << " " << s.line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, CdxFixture,
                         ::testing::Values("fox/n10", "fox/n5000", "vfp/n10", "vfp/n5000"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '/') c = '_';
                           return name;
                         });

// One changed byte in a leaf: the check must name a fault; walking and
// seeking must end (never crash or loop).
TEST(CdxFixtureCorrupt, OneChangedLeafByteIsFound) {
  for (const char* which : {"key", "recno"}) {
    VOKRA_REQUIRE_FIXTURE(folder, std::string("xbase/corrupt/") + which);
    OpenTable t = OpenPair(folder, "words");
    ASSERT_TRUE(t.index);
    DbfRecordSource records(*t.table);
    std::string fault;
    EXPECT_EQ(t.index->check(&records, nullptr, &fault), kErrData) << which;
    EXPECT_FALSE(fault.empty());
    for (int i = 0; i < t.index->tagCount(); ++i) {
      long n = t.index->tag(i).countKeys();
      EXPECT_TRUE(n == kErrData || n == t.table->recordCount()) << which << " " << n;
      CdxTag::Cursor c = t.index->tag(i).cursor();
      c.seek("m");
    }
  }
}

}  // namespace
}  // namespace vokra
