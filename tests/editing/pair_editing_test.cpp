// The editing commands over a small set: read-only sets and TRNLOCK, delete
// with its question and undelete, a new pair dropped on Cancel, moves inside
// the homograph group, the label keys, and records held by another writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dictionary/dict_test_set.h"
#include "editing/label_keys.h"
#include "editing/pair_editing.h"
#include "storage/db_table.h"
#include "platform/settings/settings_keys.h"
#include "support/child_process.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::AddPair;
using test::CreateSet;

struct FakeHost : EditingHost {
  void ShowMessage(int number) override { messages.push_back(number); }
  void ShowMessageNaming(int number, const std::string& name) override {
    messages.push_back(number);
    names.push_back(name);
  }
  bool Confirm(int number) override {
    questions.push_back(number);
    return answer;
  }
  bool RunEditor(EditorFields* fields, int firstField) override {
    firstFields.push_back(firstField);
    if (!edit) return false;
    edit(fields);
    return true;
  }
  void Beep() override { ++beeps; }

  std::vector<int> messages, questions, firstFields;
  std::vector<std::string> names;
  bool answer = true;
  std::function<void(EditorFields*)> edit;  // empty: Cancel
  int beeps = 0;
};

class PairEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PutSetting(Setting::ClenEnabled, 1);  // labels in the English set
    path_ = CreateSet(dir_.path());
    ASSERT_TRUE(engine_.OpenSet("EN", path_, 0, 0));
    bank1_ = AddPair(engine_, "bank", "banka", "n");
    bank2_ = AddPair(engine_, "bank", "b\xF8" "eh", "n");
    cat_ = AddPair(engine_, "cat", "ko\xE8ka", "n");
  }
  void TearDown() override { unsetenv("TRNLOCK"); }
  WordPair At(long record) {
    engine_.GoRecord(record);
    WordPair pair;
    engine_.ReadPair(&pair);
    pair.headword = test::TrimmedRight(pair.headword);
    pair.translation = test::TrimmedRight(pair.translation);
    pair.type = test::TrimmedRight(pair.type);
    pair.label = test::TrimmedRight(pair.label);
    return pair;
  }
  // Headword/translation of the list from the first pair on.
  std::vector<std::string> List() {
    std::vector<std::string> rows;
    engine_.GoTop();
    do {
      const WordPair pair = At(engine_.CurrentRecord());
      rows.push_back(pair.headword + "/" + pair.translation);
    } while (engine_.Skip(1));
    return rows;
  }
  ListPlace Row(long record, int row = 0) { return {record, row, record}; }

  test::ScratchDir dir_;
  test::EngineEnvironment env_{dir_.path()};
  std::string path_;
  CDictEngine engine_;
  FakeHost host_;
  PairEditing editing_{engine_, host_};
  long bank1_ = 0, bank2_ = 0, cat_ = 0;
};

TEST_F(PairEditingTest, ReadOnlySetsAndTrnlockRefuseWithMessage88) {
  setenv("TRNLOCK", "On", 1);
  EXPECT_FALSE(editing_.Delete(Row(cat_)).changed);
  EXPECT_FALSE(editing_.NewPair(Row(cat_), false).changed);
  EXPECT_EQ(host_.messages, (std::vector<int>{88, 88}));
  EXPECT_TRUE(host_.questions.empty());
  setenv("TRNLOCK", "off", 1);
  EXPECT_TRUE(editing_.MayEdit());

  test::SetShape shape;  // a set without a continuation table is read-only
  shape.continuation = false;
  test::ScratchDir other;
  CDictEngine readOnly;
  ASSERT_TRUE(readOnly.OpenSet("EN", CreateSet(other.path(), shape), 0, 0));
  FakeHost host;
  PairEditing editing(readOnly, host);
  EXPECT_FALSE(editing.Edit(Row(2), EditorFields::Translation).changed);
  EXPECT_EQ(host.messages, std::vector<int>{88});
}

// A set on a disk with room for a few bytes: an edit and a new pair say the
// disk is full, naming the file, and the set stays as it was.
TEST(PairEditingFullDisk, ChangesTheDiskCannotTakeSaySoAndChangeNothing) {
  test::ScratchDir dir;
  const std::string folder = (dir / "disk").string();
  const int result = test::OnSmallDisk(folder, 512 * 1024, [&] {
    test::EngineEnvironment env(folder);
    CDictEngine engine;
    if (!engine.OpenSet("EN", CreateSet(folder), 0, 0)) return 10;
    const long cat = AddPair(engine, "cat", "ko\xE8ka", "n");
    if (cat < 2) return 11;
    {
      std::ofstream filler(folder + "/filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), block.size())) {
      }
    }
    std::filesystem::resize_file(folder + "/filler", std::filesystem::file_size(folder + "/filler") - 8192);
    FakeHost host;
    PairEditing editing(engine, host);
    int n = 0;
    host.edit = [&](EditorFields* f) {
      (*f)[EditorFields::Headword] = "tomcat" + std::to_string(n);
      (*f)[EditorFields::Translation] = "kocour, samec ko\xE8ky a jin\xFD" "ch ko\xE8kovit\xFD" "ch \xB9" "elem " + std::to_string(n);
    };
    // New pairs until the disk takes no more.
    for (n = 0; n < 3000 && host.messages.empty(); ++n) editing.NewPair({cat, 0, cat}, false);
    if (host.messages.empty()) return 12;
    if (host.messages != std::vector<int>{kMsgDiskFull} || host.names.size() != 1) return 13;
    if (host.names[0].rfind(folder + "/", 0) != 0) return 14;
    // Every pair the set shows was stored whole.
    engine.GoTop();
    do {
      WordPair pair;
      engine.ReadPair(&pair);
      const std::string headword = test::TrimmedRight(pair.headword);
      if (headword.rfind("tomcat", 0) == 0 &&
          test::TrimmedRight(pair.translation) != "kocour, samec ko\xE8ky a jin\xFD" "ch ko\xE8kovit\xFD" "ch \xB9" "elem " + headword.substr(6))
        return 15;
    } while (engine.Skip(1));
    return 0;
  });
  if (result == test::kNoSmallDisk) GTEST_SKIP() << "no small disk can be mounted here";
  EXPECT_EQ(result, 0);
}

TEST_F(PairEditingTest, DeleteAsksThenUndeleteBringsTheLastPairBack) {
  host_.answer = false;
  EXPECT_FALSE(editing_.Delete(Row(cat_)).changed);
  EXPECT_EQ(host_.questions, std::vector<int>{98});
  EXPECT_EQ(List().size(), 3u);

  host_.answer = true;
  const EditOutcome deleted = editing_.Delete({bank1_, 2, cat_});
  EXPECT_TRUE(deleted.changed);
  EXPECT_EQ(deleted.place.top, bank1_);  // the list stays where it was
  EXPECT_EQ(List(), (std::vector<std::string>{"bank/banka", "bank/b\xF8" "eh"}));
  EXPECT_EQ(engine_.DeletedCount(), 1);
  EXPECT_EQ(editing_.LastDeleted(), cat_);

  EXPECT_TRUE(editing_.Undelete(Row(bank1_)).changed);
  EXPECT_EQ(List().size(), 3u);
  EXPECT_EQ(engine_.DeletedCount(), 0);
  EXPECT_FALSE(editing_.Undelete(Row(bank1_)).changed) << "only the last deleted pair comes back";
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(PairEditingTest, NewPairIsStoredOnOkAndRemovedOnCancel) {
  // Cancel: the new pair goes again.
  EXPECT_FALSE(editing_.NewPair(Row(cat_), false).place.top != cat_);
  EXPECT_EQ(host_.firstFields, std::vector<int>{EditorFields::Headword});
  EXPECT_EQ(List().size(), 3u);
  EXPECT_EQ(engine_.DeletedCount(), 1);

  // OK: stored with the type lowered (an empty type becomes "u").
  host_.edit = [](EditorFields* f) {
    (*f)[EditorFields::Headword] = "dog";
    (*f)[EditorFields::Translation] = "pes";
    (*f)[EditorFields::Type] = "";
  };
  const EditOutcome added = editing_.NewPair(Row(cat_), false);
  ASSERT_TRUE(added.changed);
  EXPECT_TRUE(added.emptyInput);
  const WordPair dog = At(added.place.selected);
  EXPECT_EQ(dog.headword, "dog");
  EXPECT_EQ(dog.type, "u");
  EXPECT_EQ(List().back(), "dog/pes");

  // From the input text; the new pair starts with the selected headword otherwise.
  std::string seen;
  host_.edit = [&](EditorFields* f) { seen = (*f)[EditorFields::Headword] + "|" + (*f)[EditorFields::Translation]; };
  editing_.NewPair(Row(cat_), false, "kitten");
  EXPECT_EQ(seen, "kitten|");
  editing_.NewPair(Row(cat_), false);
  EXPECT_EQ(seen, "cat|");
  editing_.NewPair(Row(cat_), true);  // copy of the pair
  EXPECT_EQ(seen, "cat|ko\xE8ka");
}

TEST_F(PairEditingTest, EditKeepsTheTypeWhenNothingChangedAndJoinsTheLabel) {
  host_.edit = [](EditorFields*) {};
  engine_.GoRecord(cat_);
  ASSERT_EQ(engine_.WritePair("cat", "ko\xE8ka", "N", "AB"), 0);
  ASSERT_TRUE(editing_.Edit(Row(cat_), EditorFields::Translation).changed);
  EXPECT_EQ(host_.firstFields.back(), EditorFields::Translation);
  EXPECT_EQ(At(cat_).type, "N");
  EXPECT_EQ(At(cat_).label, "AB");

  host_.edit = [](EditorFields* f) {
    EXPECT_EQ((*f)[EditorFields::Label1], "A");
    EXPECT_EQ((*f)[EditorFields::Label2], "B");
    (*f)[EditorFields::Label3] = "C";
  };
  editing_.Edit(Row(cat_), EditorFields::Label3);
  EXPECT_EQ(At(cat_).type, "n");
  EXPECT_EQ(At(cat_).label, "ABC");
}

TEST_F(PairEditingTest, MovesStayInsideTheHomographGroup) {
  // bank/banka is first of its group: up is refused with a beep.
  EXPECT_FALSE(editing_.Move(Row(bank1_), -1, 10).changed);
  EXPECT_EQ(host_.beeps, 1);
  const EditOutcome down = editing_.Move(Row(bank1_), +1, 10);
  ASSERT_TRUE(down.changed);
  EXPECT_EQ(List(), (std::vector<std::string>{"bank/b\xF8" "eh", "bank/banka", "cat/ko\xE8ka"}));
  EXPECT_EQ(down.place.row, 1);
  EXPECT_EQ(At(down.place.selected).translation, "banka") << "the selection follows the pair";
  // bank/banka is now last of its group: down would leave it.
  EXPECT_FALSE(editing_.Move({bank1_, 1, down.place.selected}, +1, 10).changed);
  EXPECT_EQ(host_.beeps, 2);
}

TEST_F(PairEditingTest, RecordsHeldByAnotherWriterArePassedSilently) {
  CDictEngine other;
  ASSERT_TRUE(other.OpenSet("EN", path_, 0, 0));
  ASSERT_EQ(other.MainTable().lock(cat_), 0);
  host_.edit = [](EditorFields* f) { (*f)[EditorFields::Translation] = "kocour"; };
  EXPECT_FALSE(editing_.Edit(Row(cat_), EditorFields::Translation).changed);
  EXPECT_FALSE(editing_.Delete(Row(cat_)).changed);
  EXPECT_FALSE(editing_.SetType(Row(cat_), "v").changed);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(At(cat_).translation, "ko\xE8ka");
  other.MainTable().unlock();
  EXPECT_TRUE(editing_.SetType(Row(cat_), "v").changed);
  EXPECT_EQ(At(cat_).type, "v");
}

TEST_F(PairEditingTest, LabelCommandsChangeTypeAndLabel) {
  editing_.SetLabel(Row(cat_), "A");
  editing_.AppendToLabel(Row(cat_), 'x');
  EXPECT_EQ(At(cat_).label, "Ax");
  editing_.SetLabel(Row(cat_), "");
  EXPECT_EQ(At(cat_).label, "");
  editing_.SetType(Row(cat_), "");
  EXPECT_EQ(At(cat_).type, "");
}

TEST(LabelKeys, F4AndF9WaitForOneKeyWithin1500Ms) {
  using namespace std::chrono_literals;
  LabelKeys keys;
  const auto t0 = LabelKeys::Clock::time_point{} + 10s;
  EXPECT_EQ(keys.FunctionKey(3, t0).action, LabelKeys::Action::ClearType);
  EXPECT_EQ(keys.FunctionKey(6, t0).action, LabelKeys::Action::SetLabelB);
  EXPECT_FALSE(keys.FunctionKey(2, t0).consumed);
  EXPECT_FALSE(keys.CharacterKey('x', t0).consumed) << "no F4 or F9 before";

  keys.FunctionKey(4, t0);
  const auto type = keys.CharacterKey('v', t0 + 1500ms);
  EXPECT_EQ(type.action, LabelKeys::Action::SetType);
  EXPECT_EQ(type.character, 'v');
  EXPECT_FALSE(keys.CharacterKey('w', t0 + 1600ms).consumed) << "one key only";

  keys.FunctionKey(9, t0);
  EXPECT_FALSE(keys.CharacterKey('z', t0 + 1501ms).consumed) << "too late";
  keys.FunctionKey(9, t0);
  EXPECT_EQ(keys.CharacterKey('z', t0 + 100ms).action, LabelKeys::Action::AppendLabel);
}

}  // namespace
}  // namespace vokra
