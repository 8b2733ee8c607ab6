// The dictionary set: opening in both directions, the files a set needs,
// pairs written and read back, the deleted-pair counter.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "text/language.h"

namespace vokra {
namespace {

using test::AddPair;
using test::CreateSet;
using test::CurrentHeadword;
using test::EngineEnvironment;
using test::ScratchDir;
using test::SetShape;
using test::TrimmedRight;

WordPair Read(CDictEngine& engine) {
  WordPair pair;
  engine.ReadPair(&pair);
  pair.headword = TrimmedRight(pair.headword);
  pair.translation = TrimmedRight(pair.translation);
  pair.type = TrimmedRight(pair.type);
  pair.label = TrimmedRight(pair.label);
  return pair;
}

// The raw PART text of a continuation record.
std::string PartText(const std::string& mainPath, long record) {
  DbContext context;
  context.init();
  DbTable table;
  std::string path = mainPath.substr(0, mainPath.size() - 4) + "2.DBF";
  if (table.open(context, path) != 0 || table.go(record) != 0) return {};
  std::string text = DbField(table, "PART").str();
  table.close();
  return text;
}

long ContinuationRecords(const std::string& mainPath) {
  DbContext context;
  context.init();
  DbTable table;
  if (table.open(context, mainPath.substr(0, mainPath.size() - 4) + "2.DBF") != 0) return -1;
  long count = table.recCount();
  table.close();
  return count;
}

class DictSet : public ::testing::Test {
 protected:
  ScratchDir dir_;
  EngineEnvironment env_{dir_.path()};
};

TEST_F(DictSet, OpensInBothDirectionsAndReadsHeadwordSideFirst) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 'u'));
  EXPECT_EQ(engine.Tag(), 0) << "U is stored as no tag";
  EXPECT_FALSE(engine.IsReadOnly());
  const long record = AddPair(engine, "house", "d\xF9m", "n", "x");
  ASSERT_GT(record, 1);
  engine.GoRecord(record);
  WordPair pair = Read(engine);
  EXPECT_EQ(pair.headword, "house");
  EXPECT_EQ(pair.translation, "d\xF9m");
  EXPECT_EQ(pair.type, "n");
  EXPECT_EQ(pair.label, "") << "the label is written only when enabled (English: TOOLS CLEN)";
  ASSERT_TRUE(engine.ToggleDirection());
  EXPECT_EQ(engine.Direction(), 1);
  engine.GoRecord(record);
  pair = Read(engine);
  EXPECT_EQ(pair.headword, "d\xF9m");
  EXPECT_EQ(pair.translation, "house");
  EXPECT_TRUE(env_.Messages().empty());
  EXPECT_EQ(engine.LanguageNumber(), 2);
  EXPECT_EQ(LanguageNumber(), 2);
}

TEST_F(DictSet, MissingReverseIndexRefusesTheHomeDirection) {
  SetShape shape;
  shape.reverseIndex = false;
  const std::string path = CreateSet(dir_.path(), shape);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  EXPECT_FALSE(engine.ToggleDirection());
  EXPECT_TRUE(engine.IsOpen()) << "a refused switch keeps the set open";
  EXPECT_EQ(engine.Direction(), 0);
  EXPECT_EQ(env_.Messages(), std::vector<int>{18});
  engine.CloseSet();
  EXPECT_FALSE(engine.OpenSet("EN", path, 1, 0));
  EXPECT_FALSE(engine.IsOpen());
  EXPECT_EQ(env_.Messages(), (std::vector<int>{18, 18}));
}

TEST_F(DictSet, FilesThatCannotBeOpenedAreReportedAndLeaveNothingOpen) {
  CDictEngine engine;
  EXPECT_FALSE(engine.OpenSet("EN", (dir_ / "NONE.DBF").string(), 0, 0));
  std::ofstream(dir_ / "BAD.DBF", std::ios::binary) << "not a table at all";
  EXPECT_FALSE(engine.OpenSet("EN", (dir_ / "BAD.DBF").string(), 0, 0));
  SetShape shape;
  shape.forwardIndex = false;
  shape.name = "DECZ";
  EXPECT_FALSE(engine.OpenSet("DE", CreateSet(dir_.path(), shape), 0, 0));
  EXPECT_FALSE(engine.IsOpen());
  EXPECT_EQ(env_.Messages(), (std::vector<int>{15, 16, 18}));
  // Nothing open: every operation is a no-op.
  EXPECT_FALSE(engine.ReadPair(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(engine.FindTyped("house"), 0);
  EXPECT_EQ(engine.Skip(1), 0);
  engine.CloseSet();
}

TEST_F(DictSet, WithoutContinuationTheSetIsReadOnlyAndRefusesTextsItsColumnsCannotHold) {
  SetShape shape;
  shape.continuation = false;
  const std::string path = CreateSet(dir_.path(), shape);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  EXPECT_TRUE(engine.IsReadOnly());
  EXPECT_TRUE(env_.sink.entries.empty()) << "no record points into a continuation table";
  const long record = AddPair(engine, "a headword", "short");
  ASSERT_GT(record, 1);
  engine.GoRecord(record);
  EXPECT_EQ(engine.WritePair("a rather long headword (with a note)", "short", "", ""), kPairTooLong);
  engine.GoRecord(record);
  EXPECT_EQ(Read(engine).headword, "a headword") << "nothing cut, nothing written";
  std::string path2, count;
  engine.EntryCount(&path2, &count);
  EXPECT_EQ(path2, path);
  EXPECT_EQ(count, "1");
}

// A set whose records name texts in a continuation table that is gone: it
// opens read-only, says which file is missing, and refuses every write.
TEST_F(DictSet, AMissingContinuationTableIsNamedAndTheSetOnlyRead) {
  const std::string path = CreateSet(dir_.path());
  const auto Bytes = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    ASSERT_GT(AddPair(engine, "a rather long headword (with a note)", "short"), 1);
    ASSERT_GT(AddPair(engine, "cat", "ko\xE8ka"), 1);
  }
  const std::string continuation = path.substr(0, path.size() - 4) + "2.DBF";
  ASSERT_TRUE(std::filesystem::remove(continuation));
  const std::string before = Bytes(path);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  ASSERT_EQ(env_.sink.entries.size(), 1u);
  EXPECT_EQ(env_.sink.entries[0].number, 460311);
  EXPECT_EQ(env_.sink.entries[0].text, continuation);
  EXPECT_TRUE(engine.IsReadOnly());
  engine.GoRecord(3);
  EXPECT_NE(engine.WritePair("dog", "pes", "", ""), 0);
  EXPECT_NE(AppendRecord(engine.MainTable(), {}), 0);
  engine.CloseSet();
  EXPECT_EQ(Bytes(path), before) << "the main table was not written";
}

// Texts survive a write and a read in both directions: long texts, "("
// tails, capitals, the Czech "Ch", the 20-character edge and the
// 254-character limit.
TEST_F(DictSet, PairsSurviveWriteAndRead) {
  const std::string path = CreateSet(dir_.path());
  struct Case {
    std::string foreign, czech, foreignRead, czechRead;
  };
  // The longest text a set can hold: a 20-character head and a chunk of 221.
  const std::string longest(241, 'k');
  const std::vector<Case> cases = {
      {"house", "d\xF9m", "", ""},
      {"extraordinarily long word", "mimo\xF8\xE1" "dn\xEC dlouh\xE9 slovo", "", ""},
      {"go (went, gone)", "j\xEDt (\x9Al)", "", ""},
      {"exactlytwentyletters", "p\xF8" "esn\xEC dvacet znak\xF9", "", ""},
      {"London", "Lond\xFDn", "", ""},
      {"Chapter", "Chata (na hor\xE1" "ch)", "", ""},
      {"CHAPTER", "CHATA", "", ""},
      {"a very long phrase with blanks in it", "(pozn\xE1mka na za\xE8\xE1tku) a text", "", ""},
      {"abcdefghijklmnopqrs tuv", "devaten\xE1" "ct znak\xF9 a mezera", "", ""},
      {longest, "x", "", ""},
  };
  for (int direction : {0, 1}) {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, direction, 0));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.foreign + " / direction " + std::to_string(direction));
      const std::string& headword = direction == 0 ? c.foreign : c.czech;
      const std::string& translation = direction == 0 ? c.czech : c.foreign;
      const long record = AddPair(engine, headword, translation, "adj");
      ASSERT_GT(record, 1);
      engine.GoRecord(record);
      WordPair pair = Read(engine);
      const std::string& foreignRead = c.foreignRead.empty() ? c.foreign : c.foreignRead;
      const std::string& czechRead = c.czechRead.empty() ? c.czech : c.czechRead;
      EXPECT_EQ(pair.headword, direction == 0 ? foreignRead : czechRead);
      EXPECT_EQ(pair.translation, direction == 0 ? czechRead : foreignRead);
      EXPECT_EQ(pair.type, "adj");
    }
  }
}

TEST_F(DictSet, RewritingTheSameLongTextReusesItsChunk) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const std::string text = "a headword much longer than its column";
  const long first = AddPair(engine, text, "prvn\xED");
  const long afterFirst = ContinuationRecords(path);
  const long second = AddPair(engine, text, "druh\xFD");
  EXPECT_EQ(ContinuationRecords(path), afterFirst);
  engine.GoRecord(first);
  ASSERT_EQ(engine.WritePair(text, "prvn\xED", "", ""), 0);
  EXPECT_EQ(ContinuationRecords(path), afterFirst);
  const std::string part = PartText(path, afterFirst);
  const std::string tail = std::string(text).substr(20);
  EXPECT_EQ(part.find(tail), part.rfind(tail)) << "the chunk is stored once";
  for (long record : {first, second}) {
    engine.GoRecord(record);
    EXPECT_EQ(CurrentHeadword(engine), text);
  }
}

TEST_F(DictSet, ChunksFillRecordsAndMoveOnWhenFull) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  std::vector<std::pair<long, std::string>> written;
  for (int i = 0; i < 40; ++i) {
    std::string text = "headword with a long tail of text number " + std::to_string(1000 + i);
    written.push_back({AddPair(engine, text, "x"), text});
  }
  EXPECT_GT(ContinuationRecords(path), 4) << "tails spill over several records";
  for (const auto& [record, text] : written) {
    engine.GoRecord(record);
    EXPECT_EQ(CurrentHeadword(engine), text);
  }
}

TEST_F(DictSet, TextsThatCannotBeStoredAreRefusedWithoutChange) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long record = AddPair(engine, "keep", "me");
  const long parts = ContinuationRecords(path);
  engine.GoRecord(record);
  // "(" first: the whole text is a tail, longer than one chunk holds.
  EXPECT_EQ(engine.WritePair("(" + std::string(240, 'q') + ")", "x", "", ""), kPairTooLong);
  EXPECT_EQ(engine.WritePair("x", std::string(242, 'q'), "", ""), kPairTooLong);
  EXPECT_EQ(engine.WritePair(std::string(300, 'q'), "x", "", ""), kPairTooLong)
      << "cut to 254 characters, still more than a head and one chunk";
  EXPECT_EQ(ContinuationRecords(path), parts);
  EXPECT_EQ(Read(engine).headword, "keep");
  EXPECT_EQ(Read(engine).translation, "me");
}

TEST_F(DictSet, BrokenPointersAddNothing) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long record = AddPair(engine, "a headword longer than twenty", "x");
  struct Case {
    const char* what;
    std::string pointer;
    char position;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"pointer 0", "  ", '!', "a headword longer th"},
      {"record beyond the table", "\x21\x20", '!', "a headword longer th"},
      {"position beyond PART", "  \x23", static_cast<char>(31 + 230), "a headword longer th"},
      {"length past the record end", "", static_cast<char>(31 + 221), "a headword longer th"},
  };
  DbTable& table = engine.MainTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.GoRecord(record);
    LockedWrite(table, [&] {
      if (!c.pointer.empty()) DbField(table, "RSTA").assign(c.pointer.substr(0, 2));
      return DbField(table, "POZA").assign(std::string(1, c.position));
    });
    engine.GoRecord(record);
    std::string headword;
    ASSERT_TRUE(engine.ReadPair(&headword, nullptr, nullptr, nullptr));
    EXPECT_EQ(TrimmedRight(headword), c.expected);
  }
}

TEST_F(DictSet, DeletedCounterKeepsReservedBytes) {
  SetShape shape;
  shape.header = "7" + std::string(217, ' ') + "WXYZ";
  const std::string path = CreateSet(dir_.path(), shape);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long a = AddPair(engine, "one", "jedna");
  AddPair(engine, "two", "dva");
  std::string count;
  engine.EntryCount(nullptr, &count);
  EXPECT_EQ(count, "0") << "2 pairs, 7 deleted: never below 0";
  engine.GoRecord(a);
  ASSERT_EQ(engine.AdjustDeletedCount(-6), 0);
  EXPECT_EQ(engine.CurrentRecord(), a) << "the current record is kept";
  engine.EntryCount(nullptr, &count);
  EXPECT_EQ(count, "1");
  const std::string header = PartText(path, 1);
  EXPECT_EQ(header.substr(0, 218), "1" + std::string(217, ' '));
  EXPECT_EQ(header.substr(218), "WXYZ");

  // Delete and undelete count themselves, each once.
  engine.GoRecord(a);
  ASSERT_EQ(engine.DeletePair(), 0);
  EXPECT_TRUE(engine.MainTable().deleted());
  EXPECT_EQ(engine.DeletedCount(), 2);
  ASSERT_EQ(engine.DeletePair(), 0);
  EXPECT_EQ(engine.DeletedCount(), 2) << "a deleted record is not counted again";
  EXPECT_FALSE(engine.UndeletePair(0));
  EXPECT_FALSE(engine.UndeletePair(engine.RecordCount() + 1));
  EXPECT_EQ(engine.RecallPair(engine.RecordCount() + 1), kNoSuchRecord);
  EXPECT_TRUE(engine.UndeletePair(a));
  EXPECT_FALSE(engine.MainTable().deleted());
  EXPECT_EQ(engine.DeletedCount(), 1);
  EXPECT_TRUE(engine.UndeletePair(a));
  EXPECT_EQ(engine.DeletedCount(), 1) << "nothing recalled, nothing counted";
  EXPECT_EQ(PartText(path, 1).substr(218), "WXYZ");
}

TEST_F(DictSet, EditsThatCannotBeWrittenFailAndChangeNothing) {
  auto translations = [](CDictEngine& engine, long a, long b) {
    std::vector<std::string> out;
    for (long record : {a, b}) {
      engine.GoRecord(record);
      out.push_back(Read(engine).translation);
    }
    return out;
  };
  const std::vector<std::string> unchanged = {"banka", "b\xF8" "eh"};
  {
    const std::string path = CreateSet(dir_.path());
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    const long a = AddPair(engine, "bank", "banka");
    const long b = AddPair(engine, "bank", "b\xF8" "eh");
    CDictEngine other;
    ASSERT_TRUE(other.OpenSet("EN", path, 0, 0));
    ASSERT_EQ(other.MainTable().lock(a), 0);
    // B is written first; A is held, so B gets its own entry back.
    EXPECT_EQ(engine.SwapPairs(a, b), kLockedByOther);
    EXPECT_EQ(translations(engine, a, b), unchanged);

    engine.GoRecord(a);
    EXPECT_EQ(engine.DeletePair(), kLockedByOther);
    EXPECT_FALSE(engine.MainTable().deleted());
    EXPECT_EQ(engine.DeletedCount(), 0);
    other.MainTable().unlock();
    engine.GoRecord(a);
    ASSERT_EQ(engine.DeletePair(), 0);
    ASSERT_EQ(other.MainTable().lock(a), 0);
    EXPECT_FALSE(engine.UndeletePair(a));
    EXPECT_EQ(engine.RecallPair(a), kLockedByOther);
    EXPECT_TRUE(engine.MainTable().deleted());
    EXPECT_EQ(engine.DeletedCount(), 1);
  }
}

TEST_F(DictSet, CounterWithoutContinuationLivesInTheControlRecord) {
  SetShape shape;
  shape.continuation = false;
  const std::string path = CreateSet(dir_.path(), shape);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  std::string count;
  engine.EntryCount(nullptr, &count);
  EXPECT_EQ(count, "0");
  AddPair(engine, "one", "jedna");
  AddPair(engine, "two", "dva");
  ASSERT_EQ(engine.AdjustDeletedCount(2), 0);
  EXPECT_EQ(engine.DeletedCount(), 2);
  engine.EntryCount(nullptr, &count);
  EXPECT_EQ(count, "0");
}

TEST_F(DictSet, EmptyMainTableCountsZero) {
  const std::string path = CreateSet(dir_.path());
  {
    // Remove the control record: a table with no records at all.
    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.create(context, (dir_ / "EMPTY.DBF").string(), "ANGL C 20,CSKY C 20"), 0);
    DbIndex index;
    index.create(table, (dir_ / "EMPTY.CDX").string(), "ANGL=ANGL");
    table.close();
  }
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", (dir_ / "EMPTY.DBF").string(), 0, 0));
  std::string count;
  engine.EntryCount(nullptr, &count);
  EXPECT_EQ(count, "0");
  EXPECT_EQ(engine.FindTyped("a"), 0);
  engine.GoTop();
  engine.GoBottom();
  EXPECT_EQ(engine.Skip(1), 0);
}

TEST_F(DictSet, LabelColumnFollowsTheSettingForEnglishAndRussian) {
  const std::string path = CreateSet(dir_.path());
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    EXPECT_FALSE(engine.IsLabelEnabled());
  }
  ASSERT_TRUE(Profile().WriteProfileInt("TOOLS", "CLEN", 1));
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  EXPECT_TRUE(engine.IsLabelEnabled());
  const long record = AddPair(engine, "house", "d\xF9m", "n", "hovor.");
  engine.GoRecord(record);
  EXPECT_EQ(Read(engine).label, "hovor.");
}

// Two processes add pairs with long texts to one set at the same time: the
// continuation chunks of one never overwrite the other's.
TEST_F(DictSet, TwoProcessesWritingPairsLoseNothing) {
  SetShape shape;
  shape.reverseIndex = false;  // only headwords index; their heads stay fixed
  const std::string path = CreateSet(dir_.path(), shape);
  constexpr int kPerWriter = 40;
  std::vector<long> records;
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    for (int i = 0; i < 2 * kPerWriter; ++i)
      records.push_back(AddPair(engine, "w" + std::to_string(100 + i), "x"));
  }
  auto text = [](int writer, int i) {
    return "w" + std::to_string(100 + writer * kPerWriter + i) + " " +
           std::string(20 + i % 7, static_cast<char>('a' + writer)) + " end";
  };
  pid_t children[2];
  for (int writer = 0; writer < 2; ++writer) {
    children[writer] = fork();
    ASSERT_GE(children[writer], 0);
    if (children[writer] == 0) {
      int failures = 0;
      {
        CDictEngine engine;
        if (!engine.OpenSet("EN", path, 0, 0)) _exit(3);
        for (int i = 0; i < kPerWriter; ++i) {
          engine.GoRecord(records[writer * kPerWriter + i]);
          const std::string t = text(writer, i);
          // A record held longer than the lock wait (a loaded machine) is
          // reported as held; the user tries again.
          int rc = kLockedByOther;
          for (int tries = 0; rc == kLockedByOther && tries < 20; ++tries)
            rc = engine.WritePair(t, "p\xF8" "eklad " + t, "", "");
          if (rc != 0) ++failures;
        }
      }
      _exit(failures == 0 ? 0 : 4);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  for (int writer = 0; writer < 2; ++writer) {
    for (int i = 0; i < kPerWriter; ++i) {
      engine.GoRecord(records[writer * kPerWriter + i]);
      WordPair pair = Read(engine);
      EXPECT_EQ(pair.headword, text(writer, i));
      EXPECT_EQ(pair.translation, "p\xF8" "eklad " + text(writer, i));
    }
  }
}

}  // namespace
}  // namespace vokra
