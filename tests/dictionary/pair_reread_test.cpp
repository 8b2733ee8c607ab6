// Pairs read again: the engine keeps the pairs a word list decoded, and a
// pair must still come out as its record holds it now, after another open
// of the set (another process, here a second engine) changed the record or
// the continuation chunk it names.
#include <gtest/gtest.h>

#include "dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "text/alphabet.h"

namespace vokra {
namespace {

using test::AddPair;
using test::CreateSet;
using test::EngineEnvironment;
using test::ScratchDir;
using test::TrimmedRight;

class PairReread : public ::testing::Test {
 protected:
  ScratchDir dir_;
  EngineEnvironment env_{dir_.path()};
};

// The whole pair of a record as the word list reads it, the record loaded
// again from the file (Skip(0) re-reads the current record).
WordPair Row(CDictEngine& engine, long record) {
  engine.GoRecord(record);
  engine.Skip(0);
  WordPair pair;
  engine.ReadPair(&pair);
  for (std::string* text : {&pair.headword, &pair.translation, &pair.type, &pair.label})
    *text = TrimmedRight(*text);
  return pair;
}

TEST_F(PairReread, ChangesByAnotherOpenOfTheSetAreSeen) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine reader;
  ASSERT_TRUE(reader.OpenSet("EN", path, 0, 0));
  const long first = AddPair(reader, "house", "d\xF9m", "n", "");
  const long second = AddPair(reader, "a headword longer than twenty", "dlouh\xE9 heslo", "n", "");
  ASSERT_GT(first, 1);
  ASSERT_GT(second, first);

  CDictEngine writer;
  ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
  struct Case {
    const char* what;
    long record;
    std::string headword, translation, type;
  };
  const std::vector<Case> cases = {
      {"texts of a short pair", first, "home", "domov", "n"},
      {"only the capital flag", first, "Home", "domov", "n"},
      {"only the type", first, "Home", "domov", "adj"},
      {"a short pair becomes long", first, "home sweet home, my castle", "domov", "n"},
      {"a long pair becomes short", second, "head", "heslo", "n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Row(reader, c.record);  // read (and kept) before the change
    writer.GoRecord(c.record);
    ASSERT_EQ(writer.WritePair(c.headword, c.translation, c.type, ""), 0);
    const WordPair pair = Row(reader, c.record);
    EXPECT_EQ(pair.headword, c.headword);
    EXPECT_EQ(pair.translation, c.translation);
    EXPECT_EQ(pair.type, c.type);
  }
}

TEST_F(PairReread, AChunkRewrittenInPlaceIsSeen) {
  // The record keeps its bytes (the same pointer) while the text of its
  // chunk changes: the pair must not come from what was decoded before.
  const std::string path = CreateSet(dir_.path());
  CDictEngine reader;
  ASSERT_TRUE(reader.OpenSet("EN", path, 0, 0));
  const long record = AddPair(reader, "a headword longer than twenty", "x", "n", "");
  ASSERT_GT(record, 1);
  ASSERT_EQ(Row(reader, record).headword, "a headword longer than twenty");

  DbContext context;
  context.init();
  DbTable part;
  ASSERT_EQ(part.open(context, path.substr(0, path.size() - 4) + "2.DBF"), 0);
  DbField column(part, "PART");
  std::string stored = "an twenty", changed = "on twenty";  // the rest, as alphabet codes
  EncodeKey(stored, true);
  EncodeKey(changed, true);
  std::string text;
  size_t rest = std::string::npos;
  for (long r = 2; r <= part.recCount() && rest == std::string::npos; ++r) {
    ASSERT_EQ(part.go(r), 0);
    text = column.str();
    rest = text.find(stored);
  }
  ASSERT_NE(rest, std::string::npos);
  text.replace(rest, changed.size(), changed);
  ASSERT_EQ(LockedWrite(part, [&] { return column.assign(text); }), 0);
  part.close();

  EXPECT_EQ(Row(reader, record).headword, "a headword longer thon twenty");
}

}  // namespace
}  // namespace vokra
