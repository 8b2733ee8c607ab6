// Writing through the table handles: column conventions, locked writes and
// appends, and every open index following every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>

#include "dbf_test_support.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::Column;
using test::FileBytes;
using test::ScratchDir;

TEST(TableWriteTest, AssignCutsAtTheWidthAndStrCutsAt256) {
  ScratchDir dir;
  const auto path = dir / "wide.dbf";
  {
    // A 300-byte character column keeps the high byte of its width in the
    // decimals byte, as some writers do.
    std::unique_ptr<DbfFile> file;
    ASSERT_EQ(DbfFile::create(path.string(), {{"SHORT", 'C', 20, 0, 0, 0}, {"WIDE", 'C', 44, 0, 0, 0}},
                              0xC8, &file),
              0);
  }
  std::string bytes = FileBytes(path);
  bytes[32 + 32 + 17] = 1;  // WIDE: 44 + 256
  bytes[10] = static_cast<char>(321 & 0xFF);
  bytes[11] = static_cast<char>(321 >> 8);
  test::WriteBytes(path, bytes);

  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.open(context, path.string()), 0);
  DbField shortField(table, "SHORT"), wide(table, "WIDE");
  EXPECT_EQ(wide.len(), 300);
  int assigned = 0;
  ASSERT_EQ(AppendRecord(table,
                         [&] {
                           assigned = shortField.assign(std::string(30, 'x'));
                           return wide.assign(std::string(300, 'w'));
                         }),
            0);
  EXPECT_EQ(assigned, -1);
  EXPECT_EQ(std::string(shortField.str()), std::string(20, 'x'));
  EXPECT_EQ(std::string(wide.str()), std::string(256, 'w'));
  EXPECT_EQ(table.recCount(), 1);
  table.close();
  ASSERT_EQ(table.open(context, path.string()), 0);
  EXPECT_EQ(std::string(DbField(table, "SHORT").str()), std::string(20, 'x'));
  EXPECT_EQ(wide.str(), std::string());  // a handle of the closed table reads nothing
}

TEST(TableWriteTest, CaseInsensitiveNamesAndCreateFromAColumnList) {
  ScratchDir dir;
  DbContext context;
  context.init();
  DbTable table;
  EXPECT_EQ(table.create(context, (dir / "Bad.dbf").string(), "A X 3"), kErrStructure);
  ASSERT_EQ(table.create(context, (dir / "Lesson.DBF").string(), "WORD C 20, NUM N 6.1, DAY D 8, OK L 1"), 0);
  EXPECT_TRUE(table.eof());
  EXPECT_EQ(table.fieldCount(), 4);
  EXPECT_EQ(DbField(table, "NUM").decimals(), 1);
  table.close();
  ASSERT_EQ(table.open(context, (dir / "lesson.dbf").string()), 0);  // the name as another case
  EXPECT_EQ(table.recCount(), 0);
  EXPECT_EQ(table.top(), kEof);
  EXPECT_TRUE(table.bof() && table.eof());
}

// The expected tag order, built by the test from the records themselves.
struct Model {
  std::map<long, std::tuple<std::string, std::string, long>> rows;  // ANGL, CSKY, CISLO
  std::vector<std::pair<std::string, long>> order(int column) const {
    std::vector<std::pair<std::string, long>> out;
    for (const auto& [recno, row] : rows) {
      char number[32];
      std::snprintf(number, sizeof number, "%020ld", std::get<2>(row) + 1000000);
      out.emplace_back(column == 0 ? std::get<0>(row) : column == 1 ? std::get<1>(row) : number, recno);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

std::string Padded(std::string s) {
  s.resize(20, ' ');
  return s;
}

void ExpectTagsMatch(DbTable& table, const Model& model) {
  int column = 0;
  for (DbTag tag = DbTag::first(table); !tag.empty(); tag = tag.next(), ++column) {
    SCOPED_TRACE(tag.name());
    table.tagSelect(tag);
    std::vector<std::pair<std::string, long>> walked;
    for (int rc = table.top(); rc == 0 && !table.eof(); rc = table.skip()) {
      const auto& row = model.rows.at(table.recNo());
      if (column == 3) {
        walked.emplace_back(std::get<1>(row), table.recNo());
        continue;
      }
      char number[32];
      std::snprintf(number, sizeof number, "%020ld", std::get<2>(row) + 1000000);
      walked.emplace_back(column == 0 ? std::get<0>(row) : column == 1 ? std::get<1>(row) : number,
                          table.recNo());
      ASSERT_EQ(Padded(Column(table, "ANGL")), std::get<0>(row));
    }
    if (column < 3) {
      ASSERT_EQ(walked, model.order(column));
    } else {
      // Descending: keys from the highest down.
      auto expected = model.order(1);
      ASSERT_EQ(walked.size(), expected.size());
      for (std::size_t i = 0; i < walked.size(); ++i)
        ASSERT_EQ(walked[i].first, expected[expected.size() - 1 - i].first);
    }
  }
  EXPECT_EQ(column, 4);
  table.tagSelect(DbTag());
}

TEST(TableWriteTest, EveryIndexFollowsAppendsKeyChangesAndDeletes) {
  ScratchDir dir;
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.create(context, (dir / "words.dbf").string(), "ANGL C 20,CSKY C 20,CISLO N 8"), 0);
  DbIndex first, second;
  ASSERT_EQ(first.create(table, (dir / "words.cdx").string(), "ANGL=ANGL;CSKY=CSKY"), 0);
  ASSERT_EQ(second.create(table, (dir / "more.cdx").string(), "CISLO=CISLO;CSKYD=CSKY DESCENDING"), 0);

  std::mt19937 random(7);
  const char* words[] = {"", "a", "ab", "abc", "dog", "house", "\x9a" "kola", "\xe8" "aj",
                         "zzzzzzzzzzzzzzzzzzzz", " lead", "in ner"};
  auto word = [&] { return std::string(words[random() % std::size(words)]) + std::to_string(random() % 40); };
  Model model;
  DbField angl(table, "ANGL"), csky(table, "CSKY"), cislo(table, "CISLO");
  for (int step = 0; step < 2500; ++step) {
    const int op = static_cast<int>(random() % 10);
    if (op < 5 || model.rows.empty()) {
      const std::string a = word(), c = word();
      const long n = static_cast<long>(random() % 2000) - 1000;
      ASSERT_EQ(AppendRecord(table, [&] {
                  angl.assign(a);
                  csky.assign(c);
                  return cislo.assign(std::to_string(n));
                }),
                0);
      model.rows[table.recNo()] = {Padded(a), Padded(c), n};
    } else {
      const long recno = 1 + static_cast<long>(random() % model.rows.size());
      // Half the changes happen while a tag is selected, as the editor does.
      table.tagSelect(random() % 2 ? DbTag::first(table) : DbTag());
      ASSERT_EQ(table.go(recno), 0);
      auto& row = model.rows[recno];
      if (op < 8) {
        const std::string a = word();
        ASSERT_GE(LockedWrite(table, [&] { return angl.assign(a); }), -1);  // -1: cut at 20
        std::get<0>(row) = Padded(a);
      } else if (op < 9) {
        const long n = static_cast<long>(random() % 2000) - 1000;
        ASSERT_EQ(LockedWrite(table, [&] { return cislo.assign(std::to_string(n)); }), 0);
        std::get<2>(row) = n;
      } else {
        ASSERT_EQ(LockedWrite(table, [&] { return table.deleted() ? table.recall() : table.deleteRecord(); }), 0);
      }
      if (table.selectedTag().empty()) continue;
      // The selected tag keeps working from the changed record.
      const int rc = table.skip();
      ASSERT_TRUE(rc == 0 || rc == kEof);
    }
    if (step % 500 == 499) ExpectTagsMatch(table, model);
  }
  ExpectTagsMatch(table, model);
  table.close();

  // A fresh open sees the same, and the index structure checks out.
  ASSERT_EQ(table.open(context, (dir / "words.dbf").string()), 0);
  ASSERT_EQ(first.open(table, (dir / "words.cdx").string()), 0);
  ASSERT_EQ(second.open(table, (dir / "more.cdx").string()), 0);
  EXPECT_EQ(table.recCount(), static_cast<long>(model.rows.size()));
  ExpectTagsMatch(table, model);
  for (DbIndex* index : {&first, &second}) {
    std::vector<long> keys;
    std::string fault;
    EXPECT_EQ(index->engine()->check(nullptr, &keys, &fault), 0) << fault;
    for (long k : keys) EXPECT_EQ(k, static_cast<long>(model.rows.size()));
  }
}

TEST(TableWriteTest, ClosingAnIndexLeavesRecordOrder) {
  ScratchDir dir;
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.create(context, (dir / "t.dbf").string(), "K C 4"), 0);
  for (const char* k : {"d", "c", "b", "a"})
    ASSERT_EQ(AppendRecord(table, [&] { return DbField(table, "K").assign(k); }), 0);
  DbIndex index;
  ASSERT_EQ(index.create(table, (dir / "t.cdx").string(), "K=K"), 0);
  DbTag tag = DbTag::first(table);
  table.tagSelect(tag);
  ASSERT_EQ(table.top(), 0);
  EXPECT_EQ(table.recNo(), 4);
  EXPECT_EQ(index.reindex(), 0);
  EXPECT_EQ(table.seek("c"), kSeekFound);
  EXPECT_EQ(table.recNo(), 2);
  index.close();
  EXPECT_TRUE(DbTag::first(table).empty());
  EXPECT_TRUE(table.selectedTag().empty());
  EXPECT_EQ(tag.name(), "");  // a tag of a closed index is dead, not dangling
  table.tagSelect(tag);
  EXPECT_EQ(table.top(), 0);
  EXPECT_EQ(table.recNo(), 1);
  // Changes without the index open do not touch it.
  ASSERT_EQ(LockedWrite(table, [&] { return DbField(table, "K").assign("z"); }), 0);
}

}  // namespace
}  // namespace vokra
