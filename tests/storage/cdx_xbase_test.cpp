// Indexes we write must read right in independent software: the Perl module
// XBase::Index (package libdbd-xbase-perl) walks every tag of a file we
// created and updated, and the order must equal ours. Skipped without it.
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

bool PerlXBaseInstalled() { return std::system("perl -MXBase -MXBase::Index -e 1 >/dev/null 2>&1") == 0; }

// The ID column of every row, in the tag's order, as XBase::Index reads it.
std::vector<long> PerlOrder(const std::filesystem::path& dir, const std::string& dbf, const std::string& cdx,
                            const std::string& tag, std::string* output) {
  const std::filesystem::path script = dir / "order.pl";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(
        "use XBase;\n"
        "my ($dbf, $cdx, $tag) = @ARGV;\n"
        "my $t = XBase->new(name => $dbf, ignorememo => 1) or die XBase->errstr;\n"
        "my $c = $t->prepare_select_with_index([$cdx, $tag], 'ID') or die $t->errstr;\n"
        "while (my @r = $c->fetch) { print $r[0], \"\\n\" }\n",
        f);
    std::fclose(f);
  }
  std::string command = "perl '" + script.string() + "' '" + dbf + "' '" + cdx + "' '" + tag + "' 2>&1";
  std::vector<long> ids;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return ids;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    ids.push_back(std::atol(line));
    if (output->size() < 2000) *output += line;
  }
  pclose(pipe);
  return ids;
}

TEST(CdxXBaseIndex, TagsWeWriteWalkTheSameInXBaseIndex) {
  if (!PerlXBaseInstalled()) GTEST_SKIP() << "XBase::Index (libdbd-xbase-perl) not installed";
  test::ScratchDir dir;
  const std::string dbf = (dir / "words.dbf").string(), cdx = (dir / "words.cdx").string();
  std::vector<FieldDescriptor> columns(4);
  columns[0].name = "ID", columns[0].type = 'N', columns[0].length = 8;
  columns[1].name = "ANGL", columns[1].type = 'C', columns[1].length = 20;
  columns[2].name = "CSKY", columns[2].type = 'C', columns[2].length = 40;
  columns[3].name = "CENA", columns[3].type = 'N', columns[3].length = 12, columns[3].decimals = 2;
  std::unique_ptr<DbfFile> table;
  ASSERT_EQ(DbfFile::create(dbf, columns, 0xC8, &table), 0);

  std::mt19937 random(5);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto word = [&](int max) {
    std::string w;
    for (int i = pick(0, max); i > 0; --i) w += static_cast<char>(pick(0, 7) == 0 ? pick(0xC0, 0xFE) : pick('a', 'f'));
    return w;
  };
  auto row = [&](long id) {
    std::string r = table->blankRecord();
    const RecordLayout& l = table->layout();
    auto put = [&](int column, std::string text, bool right) {
      const FieldDescriptor& f = l.field(column);
      text = text.substr(0, f.length);
      if (right) text.insert(0, f.length - text.size(), ' ');
      else text.resize(f.length, ' ');
      r.replace(f.offset, f.length, text);
    };
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", pick(-99999, 99999) / 100.0);
    put(1, std::to_string(id), true);
    put(2, word(20), false);
    put(3, word(40), false);
    put(4, price, true);
    return r;
  };
  for (long id = 1; id <= 3000; ++id) {
    long recno;
    ASSERT_EQ(table->append(row(id), &recno), 0);
  }
  ASSERT_EQ(table->flush(), 0);
  DbfRecordSource records(*table);
  std::unique_ptr<CdxIndex> index;
  ASSERT_EQ(CdxIndex::create(cdx, {{"ANGL", "ANGL", "", false, false},
                                   {"CSKY", "CSKY", "", false, false},
                                   {"CENA", "CENA", "", false, false}},
                             table->layout(), records, &index),
            0)
      << index->faultText();
  // Then change a third of the rows through the index, as an editor would.
  std::string before, after, oldKey, newKey;
  for (long recno = 1; recno <= 3000; recno += 3) {
    ASSERT_EQ(table->readRecord(recno, &before), 0);
    after = row(recno);
    ASSERT_EQ(table->writeRecord(recno, after), 0);
    for (int t = 0; t < index->tagCount(); ++t) {
      CdxTag& tag = index->tag(t);
      ASSERT_TRUE(tag.keyFor(before, &oldKey) && tag.keyFor(after, &newKey));
      ASSERT_EQ(tag.remove(oldKey, recno), 0);
      ASSERT_EQ(tag.insert(newKey, recno), 0);
    }
  }
  ASSERT_EQ(index->close(), 0);
  ASSERT_EQ(table->flush(), 0);

  ASSERT_EQ(CdxIndex::open(cdx, &table->layout(), {}, &index), 0);
  for (int t = 0; t < index->tagCount(); ++t) {
    std::vector<long> ours;
    CdxTag::Cursor c = index->tag(t).cursor();
    for (int r = c.first(); r == 0; r = c.next()) ours.push_back(c.recno());  // ID == record number
    ASSERT_EQ(ours.size(), 3000u);
    std::string output;
    EXPECT_EQ(PerlOrder(dir.path(), dbf, cdx, index->tag(t).name(), &output), ours) << index->tag(t).name() << "\n" << output;
  }
}

}  // namespace
}  // namespace vokra
