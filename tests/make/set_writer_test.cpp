#include "set_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a table after its header's last-update date.
std::string AfterDate(const std::string& path) {
  const std::string bytes = FileBytes(path);
  return bytes.size() < 4 ? bytes : bytes.substr(4);
}

// The pairs written through the engine's editing path, one appended record
// at a time, as a user's edits store them: the records a set writer must
// give (apart from the homograph order, which editing does not set).
void WriteThroughEditing(const std::string& setPath, const std::vector<WordPair>& pairs) {
  ASSERT_EQ(WriteDictionarySet(setPath, {}, {}, nullptr).error, "");
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", setPath, 0, 0));
  DbTable& main = engine.MainTable();
  for (const WordPair& pair : pairs) {
    ASSERT_EQ(AppendRecord(main, {}), 0);
    if (engine.WritePair(FromUtf8(pair.english, CodePage::Cp1250), FromUtf8(pair.czech, CodePage::Cp1250),
                         FromUtf8(pair.type, CodePage::Cp1250), FromUtf8(pair.label, CodePage::Cp1250)) != 0) {
      main.deleteRecord();
      engine.AdjustDeletedCount(1);
    }
  }
  engine.CloseSet();
}

TEST(SetWriter, WritesTheRecordsOfTheEditingPathInBulk) {
  const std::string longCzech(300, 'x');  // its rest cannot be one chunk: refused
  std::vector<WordPair> pairs = {
      {"house", "dům", "n", ""},
      {"London", "Londýn", "n", "city"},
      {"chess", "Chrudim", "", ""},
      {"a very long English headword indeed", "velmi dlouhé české heslo opravdu", "", "label"},
      {"take (sth.) over", "převzít (co) pod svou správu", "v", ""},
      {"zámek", "zámek", "n", ""},
      {"castle", "zámek", "n", ""},
      {"lock", "zámek", "n", ""},
      {"broken", longCzech, "", ""},
      {"a very long English headword indeed", "jiné dlouhé české heslo tady", "", ""},  // shares a rest
      {"   leading blanks", "mezery  ", "", ""},
  };
  // Enough long rests to fill continuation records and start new ones.
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    pairs.push_back({"headword that runs past its column, number " + n, "heslo přes sloupec, číslo " + n, "", ""});
  }
  const std::vector<double> strengths = [&] {
    std::vector<double> s(pairs.size(), 0.5);
    s[5] = 0.2, s[6] = 0.9, s[7] = 0.2;  // zámek: castle, then the first 0.2, then lock
    return s;
  }();

  test::ScratchDir bulk, edited;
  const std::string bulkSet = (bulk / "ENCZ.DBF").string(), editedSet = (edited / "ENCZ.DBF").string();
  const SetWriteResult result = WriteDictionarySet(bulkSet, pairs, strengths, nullptr);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.pairs, static_cast<long>(pairs.size()) - 1);
  EXPECT_EQ(result.refused, 1);
  WriteThroughEditing(editedSet, pairs);

  // The continuation tables (rests and the deleted-pair counter) agree byte
  // for byte, and more than one record of rests was written.
  EXPECT_EQ(AfterDate((bulk / "ENCZ2.DBF").string()), AfterDate((edited / "ENCZ2.DBF").string()));
  DbContext context;
  context.init();
  DbTable part;
  ASSERT_EQ(part.open(context, (bulk / "ENCZ2.DBF").string()), 0);
  EXPECT_GT(part.recCount(), 4);
  part.close();

  // Every main record agrees apart from CIND, which holds the homograph order.
  DbTable a, b;
  ASSERT_EQ(a.open(context, bulkSet), 0);
  ASSERT_EQ(b.open(context, editedSet), 0);
  ASSERT_EQ(a.recCount(), b.recCount());
  DbField cindA(a, "CIND"), cindB(b, "CIND");
  std::string orders;
  for (long r = 1; r <= a.recCount(); ++r) {
    ASSERT_EQ(a.go(r), 0);
    ASSERT_EQ(b.go(r), 0);
    EXPECT_EQ(a.deleted(), b.deleted()) << r;
    cindA.assign(std::string(cindB.view()));
    EXPECT_EQ(a.record(), b.record()) << "record " << r;
    a.discardChange();
    if (r >= 7 && r <= 9) orders += std::string(cindA.view());
  }
  EXPECT_EQ(orders, "! \"");  // castle 1st, zámek 2nd, lock 3rd: chr(31 + k)
  a.close();
  b.close();

  // The indexes were built and the set reads back what was written.
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", bulkSet, 0, 0));
  ASSERT_EQ(engine.FindTyped("a very long English"), 1);
  WordPair read;
  ASSERT_TRUE(engine.ReadPair(&read.english, &read.czech, &read.type, &read.label));
  EXPECT_EQ(TrimRight(ToUtf8(read.english, CodePage::Cp1250)), "a very long English headword indeed");
  EXPECT_EQ(TrimRight(ToUtf8(read.czech, CodePage::Cp1250)), "velmi dlouhé české heslo opravdu");
}

}  // namespace
}  // namespace vokra::make
