// Headword lookup, moves in dictionary order, homograph order and scans.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <random>
#include <set>

#include "dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/scan_patterns.h"
#include "platform/pump.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "text/alphabet.h"

namespace vokra {
namespace {

using test::AddPair;
using test::CreateBulkSet;
using test::CreateSet;
using test::CurrentHeadword;
using test::EngineEnvironment;
using test::RawPair;
using test::ScratchDir;
using test::SetShape;

class Lookup : public ::testing::Test {
 protected:
  ScratchDir dir_;
  EngineEnvironment env_{dir_.path()};

  std::string Translation(CDictEngine& engine) {
    std::string translation;
    engine.ReadPair(nullptr, &translation, nullptr, nullptr);
    return test::TrimmedRight(translation);
  }
};

TEST_F(Lookup, CapitalClassChoosesBetweenEntriesSharingAKey) {
  // The same word twice, once with a capital; in both orders of the records.
  for (bool capitalFirst : {true, false}) {
    SCOPED_TRACE(capitalFirst ? "capital first" : "capital second");
    ScratchDir dir;
    std::vector<RawPair> pairs = {{"polish", "le\x9Atit", ' '}, {"polish", "polsk\xFD", '1'}};
    if (capitalFirst) std::swap(pairs[0], pairs[1]);
    const std::string path = CreateBulkSet(dir.path(), {}, 2, pairs);
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    EXPECT_EQ(engine.FindTyped("Polish"), 1);
    EXPECT_EQ(CurrentHeadword(engine), "Polish");
    EXPECT_EQ(Translation(engine), "polsk\xFD");
    EXPECT_EQ(engine.FindTyped("polish"), 1);
    EXPECT_EQ(CurrentHeadword(engine), "polish");
    EXPECT_EQ(Translation(engine), "le\x9Atit");
  }
}

TEST_F(Lookup, LanguageSpellingVariants) {
  struct Case {
    const char* code;
    int language;
    std::string stored, typed;
  };
  const std::vector<Case> cases = {
      {"DE", 3, "stra\xDF" "e", "strasse"},
      {"DE", 3, "masse", "ma\xDF" "e"},
      {"RU", 4, "\xE5\xEB\xEA\xE0", "\xB8\xEB\xEA\xE0"},  // ель typed as ёлка's letter
      {"RU", 4, "\xB8\xE6", "\xE5\xE6"},                  // ёж typed with е
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScratchDir dir;
    SetShape shape;
    shape.name = std::string(c.code) + "CZ";
    const std::string path =
        CreateBulkSet(dir.path(), shape, c.language, {{"aaa", "a"}, {c.stored, "slovo"}, {"zzz", "z"}});
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet(c.code, path, 0, 0));
    EXPECT_EQ(engine.FindTyped(c.typed), 1);
    EXPECT_EQ(CurrentHeadword(engine), c.stored);
  }
}

TEST_F(Lookup, WordsLongerThanTheColumnCompareTheirFullText) {
  SetShape shape;
  shape.headWidth = 10;
  const std::string path = CreateSet(dir_.path(), shape);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  AddPair(engine, "abcdefghijklmno", "prvni");
  const long wanted = AddPair(engine, "abcdefghijxyz", "druhe");
  AddPair(engine, "abcdefghij", "treti");
  AddPair(engine, "abcdefghijxyzzz", "ctvrte");
  EXPECT_EQ(engine.FindTyped("abcdefghijxyz"), 1);
  EXPECT_EQ(engine.CurrentRecord(), wanted);
  EXPECT_EQ(engine.FindTyped("abcdefghijxy"), 1) << "a record beginning with the text";
  EXPECT_EQ(CurrentHeadword(engine).substr(0, 12), "abcdefghijxy");
  EXPECT_EQ(engine.FindTyped("abcdefghijq"), 0);
}

TEST_F(Lookup, UnknownWordLandsOnTheLongestPrefixWithinTheStepLimit) {
  const std::vector<RawPair> pairs = {{"apple", "jablko"}, {"application", "aplikace"}, {"zebra", "zebra"}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    EXPECT_EQ(engine.StepLimit(), 20);
    EXPECT_EQ(engine.FindTyped("applesauce"), 0);
    EXPECT_EQ(CurrentHeadword(engine), "apple");
  }
  ASSERT_TRUE(Profile().WriteProfileInt("Options", "SEARCH", 3));
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  EXPECT_EQ(engine.StepLimit(), 3);
  EXPECT_EQ(engine.FindTyped("applesau"), 0) << "three letters dropped reach apple";
  EXPECT_EQ(CurrentHeadword(engine), "apple");
  EXPECT_EQ(engine.FindTyped("applesauce"), 0) << "five would be needed";
  EXPECT_NE(CurrentHeadword(engine), "apple");
  EXPECT_EQ(engine.FindTyped("xylophone"), 0);
  EXPECT_EQ(engine.FindTyped("appl"), 1);
}

TEST_F(Lookup, CaseFoldingModeFindsCapitalisedHeadwords) {
  const std::vector<RawPair> pairs = {{"oslo", "Oslo", '3'}, {"paris", "Pa\xF8\xED\x9E", '3'}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
    EXPECT_FALSE(engine.CaseFolding());
    EXPECT_EQ(engine.FindTyped("paris"), 0);
    EXPECT_EQ(engine.FindTyped("Paris"), 1);
  }
  ASSERT_TRUE(Profile().WriteProfileInt("Options", "SEARCHON", 1));
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  EXPECT_TRUE(engine.CaseFolding());
  EXPECT_EQ(engine.FindTyped("paris"), 1);
  EXPECT_EQ(CurrentHeadword(engine), "Paris");
}

TEST_F(Lookup, CzechHeadwordsWithCh) {
  const std::vector<RawPair> pairs = {
      {"cottage", "chata", ' '}, {"hut", "chata", ' '}, {"hat", "hata"}, {"chapter", "chapadlo"},
      {"ice", "led"}, {"hut2", "ch\xFD\xB9" "e"}, {"cisco", "cizinec"}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 1, 0));
  EXPECT_EQ(engine.FindTyped("chata"), 1);
  EXPECT_EQ(CurrentHeadword(engine), "chata");
  EXPECT_EQ(engine.FindTyped("ch"), 1);
  EXPECT_EQ(CurrentHeadword(engine).substr(0, 2), "ch");
  // "ch" sorts after "h": the word after hata is a ch-word.
  engine.FindTyped("hata");
  ASSERT_EQ(engine.Skip(1), 1);
  EXPECT_EQ(CurrentHeadword(engine).substr(0, 2), "ch");
}

TEST_F(Lookup, HomographsFollowTheirOrderAndLastGoesLast) {
  // Three pairs with the same Czech headword; order bytes 3, 1, 2.
  const std::vector<RawPair> pairs = {
      {"castle", "z\xE1mek", ' ', '\x22'}, {"lock", "z\xE1mek", ' ', '\x20'},
      {"zipper", "z\xE1mek", ' ', '\x21'}, {"key", "kl\xED\xE8", ' ', ' '},
      {"zero", "zero", ' ', ' '}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  const long castle = 2, lock = 3, zipper = 4;
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 1, 0));
  auto visit = [&] {
    std::vector<long> order;
    EXPECT_EQ(engine.FindTyped("z\xE1mek"), 1);
    for (int i = 0; i < 3; ++i) {
      order.push_back(engine.CurrentRecord());
      if (i < 2) {
        EXPECT_EQ(engine.Skip(1), 1);
      }
    }
    return order;
  };
  EXPECT_EQ(visit(), (std::vector<long>{lock, zipper, castle}));
  EXPECT_EQ(engine.Skip(1), 1);
  EXPECT_EQ(CurrentHeadword(engine), "zero");
  EXPECT_EQ(engine.Skip(-1), 1);
  EXPECT_EQ(engine.CurrentRecord(), castle) << "backwards into the group: its last member";
  EXPECT_EQ(engine.Skip(-3), 1);
  EXPECT_EQ(CurrentHeadword(engine), "kl\xED\xE8");

  // A pair moved into the group by editing its headword goes last; the next
  // build renumbers the group 1, 2, 3. Blanks around a headword change nothing.
  engine.GoRecord(lock);
  ASSERT_EQ(engine.WritePair("z\xE1mek ", "lock", "", ""), 0);
  DbField order(engine.MainTable(), "CIND");
  EXPECT_NE(static_cast<unsigned char>(order.str()[0]), 174);
  ASSERT_EQ(engine.WritePair("z\xE1mky", "lock", "", ""), 0);
  ASSERT_EQ(engine.WritePair("z\xE1mek", "lock", "", ""), 0);
  engine.GoRecord(lock);
  EXPECT_EQ(static_cast<unsigned char>(order.str()[0]), 174);
  EXPECT_EQ(visit(), (std::vector<long>{zipper, castle, lock}));
  const std::pair<long, int> renumbered[] = {{zipper, 32}, {castle, 33}, {lock, 34}};
  for (auto [record, byte] : renumbered) {
    engine.GoRecord(record);
    EXPECT_EQ(static_cast<unsigned char>(order.str()[0]), byte) << record;
  }
  // Moving an entry up: swap the order bytes of two members.
  EXPECT_EQ(engine.SwapPairs(castle, lock), 1);
  EXPECT_EQ(visit(), (std::vector<long>{zipper, lock, castle}));
  EXPECT_EQ(engine.SwapPairs(castle, 5), 0) << "different headwords";
}

TEST_F(Lookup, MovesNeverStopOnTheControlRecord) {
  const std::vector<RawPair> pairs = {{"beta", "b"}, {"alpha", "a"}, {"gamma", "g"}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, direction, 0));
    engine.GoTop();
    EXPECT_NE(engine.CurrentRecord(), 1);
    EXPECT_EQ(CurrentHeadword(engine), direction == 0 ? "alpha" : "a");
    EXPECT_EQ(engine.Skip(-1), 0);
    EXPECT_EQ(CurrentHeadword(engine), direction == 0 ? "alpha" : "a");
    EXPECT_EQ(engine.Skip(2), 1);
    EXPECT_EQ(CurrentHeadword(engine), direction == 0 ? "gamma" : "g");
    EXPECT_EQ(engine.Skip(1), 0);
    EXPECT_EQ(CurrentHeadword(engine), direction == 0 ? "gamma" : "g");
    engine.GoBottom();
    EXPECT_EQ(CurrentHeadword(engine), direction == 0 ? "gamma" : "g");
    EXPECT_DOUBLE_EQ(engine.Position(), 1.0);
    engine.GoRecord(0);
    EXPECT_EQ(engine.CurrentRecord(), 1);
    engine.GoRecord(99);
    EXPECT_EQ(engine.CurrentRecord(), engine.RecordCount());
  }
}

TEST_F(Lookup, DeletedRecordsArePassedOver) {
  const std::vector<RawPair> pairs = {{"alpha", "a"}, {"beta", "b"}, {"gamma", "g"}};
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  engine.GoRecord(3);
  ASSERT_EQ(engine.DeletePair(), 0);
  engine.FindWord("beta");
  EXPECT_EQ(CurrentHeadword(engine), "gamma");
  engine.GoTop();
  EXPECT_EQ(engine.Skip(1), 1);
  EXPECT_EQ(CurrentHeadword(engine), "gamma");
  engine.GoRecord(4);
  ASSERT_EQ(engine.DeletePair(), 0);
  engine.GoBottom();
  EXPECT_EQ(CurrentHeadword(engine), "alpha");
}

TEST_F(Lookup, InsertPairAfterCopiesOrEmptiesTheRest) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long first = AddPair(engine, "bank", "banka", "n");
  engine.GoRecord(first);
  ASSERT_EQ(engine.InsertPairAfter(true, ""), 0);
  WordPair pair;
  engine.ReadPair(&pair);
  EXPECT_EQ(test::TrimmedRight(pair.headword), "bank");
  EXPECT_EQ(test::TrimmedRight(pair.translation), "banka");
  ASSERT_EQ(engine.InsertPairAfter(false, "river bank"), 0);
  engine.ReadPair(&pair);
  EXPECT_EQ(test::TrimmedRight(pair.headword), "river bank");
  EXPECT_EQ(test::TrimmedRight(pair.translation), "");
  EXPECT_EQ(engine.RecordCount(), first + 2);
  // A headword the set cannot store adds no record at all.
  EXPECT_EQ(engine.InsertPairAfter(false, std::string(300, 'q')), kPairTooLong);
  EXPECT_EQ(engine.RecordCount(), first + 2);
  EXPECT_EQ(engine.DeletedCount(), 0);
}

// Every headword of a generated 20,000-pair set is found by typing it.
TEST_F(Lookup, EveryHeadwordOfALargeSetIsFound) {
  std::mt19937 random(7);
  const std::string foreignLetters = "abcdefghijklmnopqrstuvwxyz";
  const std::string czechLetters = "aabcdeefghiijklmnooprsstuuvyz\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E";
  auto word = [&](const std::string& letters) {
    std::string w;
    const int length = 2 + static_cast<int>(random() % 11);
    for (int i = 0; i < length; ++i) w += letters[random() % letters.size()];
    if (random() % 5 == 0) w += " " + w.substr(0, 3);
    return w;
  };
  std::vector<RawPair> pairs;
  for (int i = 0; i < 20000; ++i) {
    RawPair pair{word(foreignLetters), word(czechLetters)};
    if (random() % 7 == 0) pair.czech = "ch" + pair.czech;
    const int capitals = static_cast<int>(random() % 4);
    pair.capitals = capitals == 0 ? ' ' : static_cast<char>('0' + capitals);
    pairs.push_back(pair);
  }
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  for (int direction : {0, 1}) {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", path, direction, 0));
    int failures = 0;
    for (long record = 2; record <= engine.RecordCount() && failures < 10; record += 1) {
      engine.GoRecord(record);
      const std::string headword = CurrentHeadword(engine);
      if (engine.FindTyped(headword) != 1 || CurrentHeadword(engine).rfind(headword, 0) != 0) {
        ADD_FAILURE() << "direction " << direction << ": " << headword << " -> "
                      << CurrentHeadword(engine);
        ++failures;
      }
    }
  }
}

TEST_F(Lookup, ScansFindTextAndTypesWithProgressAndEscape) {
  std::vector<RawPair> pairs;
  for (int i = 0; i < 450; ++i)
    pairs.push_back({"word" + std::to_string(i), "slovo", ' ', ' ', i % 2 ? "v" : "n"});
  pairs.push_back({"black cat", "\xE8" "ern\xE1 ko\xE8ka", ' ', ' ', "n"});
  pairs.push_back({"cat", "ko\xE8ka", ' ', ' ', "n"});
  const std::string path = CreateBulkSet(dir_.path(), {}, 2, pairs);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  std::vector<int> progress;
  auto report = [&](int percent) { progress.push_back(percent); };
  // Patterns as the list search builds them for "cat".
  const ScanPatterns cat{"cat", "Cat", "at", "cat"};
  EXPECT_EQ(engine.ScanForText(true, cat, report), 0) << "no scan run begun";
  engine.ScanBegin();
  std::vector<long> found;
  for (bool first = true; engine.ScanForText(first, cat, report) == 1; first = false)
    found.push_back(engine.ScanRecordNumber());
  EXPECT_EQ(found, (std::vector<long>{452, 453}));
  EXPECT_EQ(progress, (std::vector<int>{44, 88, 100}));
  // Word start: " cat" only in "black cat" and... "cat" at the start of text.
  const ScanPatterns wordStart{" cat", " Cat", "at", " cat"};
  found.clear();
  for (bool first = true; engine.ScanForText(first, wordStart, {}) == 1; first = false)
    found.push_back(engine.ScanRecordNumber());
  EXPECT_EQ(found, (std::vector<long>{452, 453}));
  // By type: every verb.
  int verbs = 0;
  for (bool first = true; engine.ScanForTyped(first, {}, "v", {}) == 1; first = false) ++verbs;
  EXPECT_EQ(verbs, 225);
  // Escape ends the scan.
  CountdownPump pump(10);
  engine.SetPump(&pump);
  EXPECT_EQ(engine.ScanForTyped(true, {}, "v", {}), 1);
  int more = 0;
  while (engine.ScanForTyped(false, {}, "v", {}) == 1) ++more;
  EXPECT_LT(more, 10);
  engine.SetPump(nullptr);
  engine.ScanEnd();
  EXPECT_EQ(engine.ScanRecordNumber(), 0);
  engine.GoRecord(453);
  EXPECT_EQ(CurrentHeadword(engine), "cat");
}

TEST_F(Lookup, ListSearchPatternsAndRestsOfLongHeadwords) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));  // English: foreign text stored as typed
  struct Case {
    const char* typed;
    ScanPatterns expected;
  };
  const Case cases[] = {
      {"cat", {"cat", "Cat", "at", "cat"}},
      {"Cat", {"Cat", "cat", "at", "cat"}},
      {" cat", {" cat", " Cat", "at", " cat"}},
      {"c", {"c", "C", "c", "c"}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ScanPatterns p = ListSearchPatterns(c.typed, true);
    EXPECT_EQ(p.first, c.expected.first);
    EXPECT_EQ(p.second, c.expected.second);
    EXPECT_EQ(p.third, c.expected.third);
    EXPECT_EQ(p.fourth, c.expected.fourth);
  }
  // The scan sees a headword's continuation as part of its text.
  const long longOne = AddPair(engine, "a headword whose very end is special", "x");
  AddPair(engine, "short", "y");
  AddPair(engine, "go (special use)", "z");
  const ScanPatterns special = ListSearchPatterns("special", true);
  engine.ScanBegin();
  std::vector<long> found;
  for (bool first = true; engine.ScanForText(first, special, {}) == 1; first = false)
    found.push_back(engine.ScanRecordNumber());
  EXPECT_EQ(found, (std::vector<long>{longOne, longOne + 2}));
  // Another open adds a rest to the continuation record this scan has
  // already read: the next pass of the same scan finds it.
  CDictEngine other;
  ASSERT_TRUE(other.OpenSet("EN", path, 0, 0));
  const long added = AddPair(other, "a later headword, also special", "w");
  found.clear();
  for (bool first = true; engine.ScanForText(first, special, {}) == 1; first = false)
    found.push_back(engine.ScanRecordNumber());
  engine.ScanEnd();
  EXPECT_EQ(found, (std::vector<long>{longOne, longOne + 2, added}));
}

// The scans run over the headword copy unless told to read the table: both
// must find the same records and tell the same progress, for every kind of
// text a user can type.
TEST_F(Lookup, HeadwordCopyFindsWhatTheTableScanFinds) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  std::mt19937 random(3);
  const char* parts[] = {"house", "House", "mouse", " ", "ing", "(be)", "a", "%", "*", "qu", "\xE8" "aj", "-"};
  std::vector<long> records;
  for (int i = 0; i < 160; ++i) {
    std::string foreign, czech;
    const int length = 1 + static_cast<int>(random() % (i % 9 == 0 ? 12 : 4));
    for (int k = 0; k < length; ++k) foreign += parts[random() % std::size(parts)];
    for (int k = 0; k < length; ++k) czech += parts[random() % std::size(parts)];
    if (foreign.find_first_not_of(' ') == std::string::npos) foreign = "x";
    if (czech.find_first_not_of(' ') == std::string::npos) czech = "y";
    records.push_back(AddPair(engine, foreign, czech, i % 3 ? "n" : "v"));
  }
  for (int i = 0; i < 12; ++i) {  // some deleted pairs
    engine.GoRecord(records[random() % records.size()]);
    engine.DeletePair();
  }
  const std::vector<std::string> texts = {"house", "House", " house", "house ", "ouse", "h", "e", " ",
                                          "   ", "%", "*", "(be)", " (", "\xE8" "aj", "qu", std::string(240, 'a'),
                                          "mouse house", "-"};
  auto scan = [&](const std::string& text, const std::string* types, std::vector<int>* progress) {
    const ScanPatterns patterns = ListSearchPatterns(text, engine.Direction() == 0);
    std::vector<long> found;
    engine.ScanBegin();
    auto report = [progress](int percent) { progress->push_back(percent); };
    for (bool first = true;; first = false) {
      const int hit = types ? engine.ScanForTyped(first, patterns, *types, report)
                            : engine.ScanForText(first, patterns, report);
      if (hit != 1) break;
      found.push_back(engine.ScanRecordNumber());
    }
    engine.ScanEnd();
    return found;
  };
  const std::string verbs = "v";
  for (int direction : {0, 1}) {
    if (engine.Direction() != direction) {
      ASSERT_TRUE(engine.ToggleDirection());
    }
    for (const std::string& text : texts) {
      for (const std::string* types : {static_cast<const std::string*>(nullptr), &verbs}) {
        SCOPED_TRACE("direction " + std::to_string(direction) + " \"" + text + "\"" + (types ? " verbs" : ""));
        std::vector<int> tableProgress, copyProgress;
        engine.UseHeadwordCopies(false);
        const std::vector<long> fromTable = scan(text, types, &tableProgress);
        engine.UseHeadwordCopies(true);
        const std::vector<long> fromCopy = scan(text, types, &copyProgress);
        EXPECT_EQ(fromCopy, fromTable);
        EXPECT_EQ(copyProgress, tableProgress);
      }
    }
  }
}

// A set another process changed since the copy was made is read again,
// however the change leaves the file's size: an added pair, a changed pair,
// a deleted one.
TEST_F(Lookup, HeadwordCopyIsMadeAgainWhenAnotherProcessChangesTheSet) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long dog = AddPair(engine, "dog", "pes");
  AddPair(engine, "a headword whose very end is doggish", "x");
  // Files changed long ago: the copy made now is trusted for later scans.
  auto age = [&] {
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      std::filesystem::last_write_time(entry.path(), old);
  };
  auto found = [&](const std::string& text) {
    const ScanPatterns patterns = ListSearchPatterns(text, true);
    std::vector<long> records;
    engine.ScanBegin();
    for (bool first = true; engine.ScanForText(first, patterns, {}) == 1; first = false)
      records.push_back(engine.ScanRecordNumber());
    engine.ScanEnd();
    return records;
  };
  age();
  EXPECT_EQ(found("dog"), (std::vector<long>{dog, dog + 1}));
  CDictEngine other;
  ASSERT_TRUE(other.OpenSet("EN", path, 0, 0));
  const long added = AddPair(other, "hotdog", "p\xE1rek");
  EXPECT_EQ(found("dog"), (std::vector<long>{dog, dog + 1, added}));
  age();
  EXPECT_EQ(found("dog").size(), 3u);
  other.GoRecord(dog);  // the same size: a pair written over
  ASSERT_EQ(other.WritePair("cat", "ko\xE8ka", "", ""), 0);
  EXPECT_EQ(found("dog"), (std::vector<long>{dog + 1, added}));
  age();
  EXPECT_EQ(found("dog").size(), 2u);
  other.GoRecord(added);
  ASSERT_EQ(other.DeletePair(), 0);
  EXPECT_EQ(found("dog"), (std::vector<long>{dog + 1}));
}

}  // namespace
}  // namespace vokra
