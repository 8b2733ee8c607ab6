// Two writers on one set: this process adds and edits pairs through the
// editing commands while vokra-cli adds pairs from another process. No pair
// may be lost, and each side sees what the other wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <set>
#include <thread>

#include "dictionary/dict_test_set.h"
#include "editing/pair_editing.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

struct EditorThatTypes : EditingHost {
  void ShowMessage(int number) override { messages.push_back(number); }
  bool Confirm(int) override { return true; }
  bool RunEditor(EditorFields* fields, int) override {
    (*fields)[EditorFields::Headword] = headword;
    (*fields)[EditorFields::Translation] = translation;
    return true;
  }
  void Beep() override {}
  std::string headword, translation;
  std::vector<int> messages;
};

std::set<std::string> Headwords(const std::string& path) {
  CDictEngine engine;
  std::set<std::string> words;
  if (!engine.OpenSet("EN", path, 0, 0)) return words;
  engine.GoTop();
  do {
    WordPair pair;
    engine.ReadPair(&pair);
    words.insert(test::TrimmedRight(pair.headword) + "=" + test::TrimmedRight(pair.translation));
  } while (engine.Skip(1));
  return words;
}

TEST(SharedEditing, ProgramAndCliAddingPairsAtOnceLoseNone) {
  test::ScratchDir dir;
  test::EngineEnvironment env(dir.path());
  const std::string path = test::CreateSet(dir.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  const long first = test::AddPair(engine, "anchor", "kotva");
  ASSERT_GT(first, 1);

  constexpr int kPairs = 60;
  const std::string command = "for i in $(seq 1 " + std::to_string(kPairs) + "); do '" VOKRA_CLI_PATH
                              "' set write '" + path + "' 0 cli$i clipreklad$i >/dev/null || echo fail $i; done";
  FILE* cli = popen(command.c_str(), "r");
  ASSERT_NE(cli, nullptr);

  EditorThatTypes host;
  PairEditing editing(engine, host);
  int added = 0;
  for (int i = 1; i <= kPairs; ++i) {
    host.headword = "app" + std::to_string(i);
    host.translation = "preklad" + std::to_string(i);
    if (editing.NewPair({first, 0, first}, false).changed) ++added;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // spread over the other writer's run
  }
  std::string failures;
  char line[256];
  while (fgets(line, sizeof line, cli)) failures += line;
  EXPECT_EQ(pclose(cli), 0);
  EXPECT_EQ(failures, "");
  EXPECT_EQ(added, kPairs);
  EXPECT_TRUE(host.messages.empty());

  // This side sees what the other wrote, and edits one of its pairs.
  const std::set<std::string> words = Headwords(path);
  EXPECT_EQ(words.size(), 1u + 2 * kPairs);
  for (int i = 1; i <= kPairs; ++i) {
    EXPECT_TRUE(words.count("app" + std::to_string(i) + "=preklad" + std::to_string(i))) << i;
    EXPECT_TRUE(words.count("cli" + std::to_string(i) + "=clipreklad" + std::to_string(i))) << i;
  }
  engine.FindTyped("cli7");
  host.headword = "cli7";
  host.translation = "changed";
  const long record = engine.CurrentRecord();
  ASSERT_TRUE(editing.Edit({record, 0, record}, EditorFields::Translation).changed);
  FILE* read = popen(("'" VOKRA_CLI_PATH "' set read '" + path + "' " + std::to_string(record)).c_str(), "r");
  ASSERT_NE(read, nullptr);
  std::string row;
  while (fgets(line, sizeof line, read)) row += line;
  pclose(read);
  EXPECT_NE(row.find("cli7\tchanged"), std::string::npos) << row;
}

}  // namespace
}  // namespace vokra
