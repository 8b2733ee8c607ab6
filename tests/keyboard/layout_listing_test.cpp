// Every key of every layout type, accent state and Shift state, checked
// against the transcribed listing in data/layouts.txt: the tables
// themselves, and the characters that come out when the key is typed
// through the remapper.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "keyboard/layout_tables.h"
#include "keyboard_test_support.h"
#include "text/codepage.h"

namespace vokra {
namespace {

using test::Stroke;

struct ListedBlock {
  int type = 0;
  int state = 0;
  bool shift = false;
  LayoutBlock entries{};  // by scan code - 1
};

CodePage CodePageOfType(int type) { return type == 8 || type == 9 ? CodePage::Cp1251 : CodePage::Cp1250; }

uint8_t ParseEntry(const std::string& token, CodePage cp) {
  if (token == "DK1") return 2;
  if (token == "DK2") return 3;
  if (token.rfind("0x", 0) == 0) return static_cast<uint8_t>(std::stoi(token.substr(2), nullptr, 16));
  const std::string bytes = FromUtf8(token, cp);
  EXPECT_EQ(bytes.size(), 1u) << "not one character: " << token;
  if (token != "?") {
    EXPECT_NE(bytes, "?") << "not in the code page: " << token;
  }
  return static_cast<uint8_t>(bytes[0]);
}

std::vector<ListedBlock> ReadListing() {
  std::ifstream in(test::SourcePath("tests/keyboard/data/layouts.txt"));
  EXPECT_TRUE(in) << "layout listing missing";
  const std::map<std::string, std::pair<int, size_t>> rows = {
      {"number", {2, 12}}, {"top", {16, 12}}, {"home", {30, 11}}, {"bottom", {44, 10}}};
  std::vector<ListedBlock> blocks;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string head;
    if (!(words >> head) || head[0] == '#') continue;
    if (head == "type") {
      ListedBlock block;
      std::string stateWord, shiftWord;
      int shift = 0;
      words >> block.type >> stateWord >> block.state >> shiftWord >> shift;
      block.shift = shift != 0;
      blocks.push_back(block);
      continue;
    }
    const auto row = rows.find(head);
    EXPECT_TRUE(row != rows.end() && !blocks.empty()) << line;
    if (row == rows.end() || blocks.empty()) continue;
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    EXPECT_EQ(tokens.size(), row->second.second) << line;
    ListedBlock& block = blocks.back();
    for (size_t i = 0; i < tokens.size() && i < row->second.second; ++i)
      block.entries[row->second.first - 1 + i] = ParseEntry(tokens[i], CodePageOfType(block.type));
  }
  return blocks;
}

const std::vector<ListedBlock>& Listing() {
  static const std::vector<ListedBlock> listing = ReadListing();
  return listing;
}

// The listing in the qwertz arrangement: y and z exchanged everywhere, and
// type 7's further accent-block differences.
ListedBlock InArrangement(ListedBlock block, Arrangement arrangement) {
  if (arrangement == Arrangement::Qwerty) return block;
  std::swap(block.entries[21 - 1], block.entries[44 - 1]);
  if (block.type != 7) return block;
  struct Change {
    int state;
    bool shift;
    int scan;
    const char* utf8;
  };
  const Change changes[] = {{1, false, 8, "ć"}, {1, false, 9, "ĺ"}, {1, true, 8, "Ć"},
                            {1, true, 9, "Ĺ"},  {1, false, 50, "µ"}, {2, false, 50, "m"}};
  for (const Change& c : changes) {
    if (c.state == block.state && c.shift == block.shift)
      block.entries[c.scan - 1] = static_cast<uint8_t>(FromUtf8(c.utf8, CodePage::Cp1250)[0]);
  }
  return block;
}

TEST(LayoutListing, CoversEveryTypeWithItsLayers) {
  std::map<int, int> layers;
  for (const auto& block : Listing()) layers[block.type] = std::max(layers[block.type], block.state + 1);
  const std::map<int, int> expected = {{1, 4}, {2, 4}, {3, 4}, {4, 1}, {5, 3},
                                       {6, 3}, {7, 4}, {8, 1}, {9, 1}};
  EXPECT_EQ(layers, expected);
  EXPECT_EQ(Listing().size(), 50u);
}

class LayoutArrangement : public testing::TestWithParam<Arrangement> {};

TEST_P(LayoutArrangement, TablesHoldTheListedBlocks) {
  for (const auto& listed : Listing()) {
    const ListedBlock want = InArrangement(listed, GetParam());
    const LayoutTable& table = LayoutTableOf(want.type, GetParam());
    EXPECT_EQ(table.Block(want.state, want.shift), want.entries)
        << "type " << want.type << " state " << want.state << " shift " << want.shift;
  }
}

TEST_P(LayoutArrangement, MissingAccentLayersReuseTheBaseBlocks) {
  for (int type = 1; type <= 9; ++type) {
    const LayoutTable& table = LayoutTableOf(type, GetParam());
    for (int state = table.Layers(); state <= 3; ++state) {
      for (bool shift : {false, true})
        EXPECT_EQ(table.Block(state, shift), table.Block(0, shift)) << "type " << type << " state " << state;
    }
  }
  EXPECT_EQ(LayoutTableOf(5, GetParam()).Layers(), 3);
  EXPECT_EQ(LayoutTableOf(8, GetParam()).Layers(), 1);
}

// Brings the remapper into an accent state the way a user does: the key
// left of Backspace (Shift for state 2), or the key left of Enter for 3.
void EnterAccentState(KeyboardRemapper& remapper, int state) {
  remapper.SetKeyboardSide(kPrimarySide);  // leaves any accent state
  if (state == 0) return;
  const Stroke accentKey = state == 3 ? Stroke{43, '\\'} : Stroke{13, '=', {state == 2, false, false}};
  test::TypeChar(remapper, accentKey);
  ASSERT_EQ(remapper.AccentState(), state);
}

TEST_P(LayoutArrangement, EveryListedKeyTypesItsCharacter) {
  const bool qwerty = GetParam() == Arrangement::Qwerty;
  constexpr uint8_t kTyped = 0x7F;  // what the system typed; never a listed character
  for (int type = 1; type <= 9; ++type) {
    ProfileFile noFile;
    KeyboardRemapper remapper(noFile);
    remapper.ApplyChoices({.remapping = true, .qwerty = qwerty, .qwertys = qwerty, .primary = type});
    for (const auto& listed : Listing()) {
      if (listed.type != type) continue;
      const ListedBlock want = InArrangement(listed, GetParam());
      for (int scan = 1; scan <= kLayoutKeys; ++scan) {
        const uint8_t entry = want.entries[scan - 1];
        if (entry == 0) continue;  // not a key of the four rows
        EnterAccentState(remapper, want.state);
        const auto got = test::TypeChar(remapper, {scan, kTyped, {want.shift, false, false}});
        SCOPED_TRACE(testing::Message() << "type " << type << " state " << want.state << " shift "
                                        << want.shift << " scan " << scan);
        EXPECT_TRUE(got.passesAgree);
        if (type == 4) {  // never applied: the system's character passes
          EXPECT_EQ(got.message.message, kWmChar);
          EXPECT_EQ(got.message.wParam, kTyped);
        } else if (entry == 2 || entry == 3) {
          EXPECT_EQ(got.message.message, kWmDeadChar);
          EXPECT_EQ(remapper.AccentState(), entry == 3 || want.shift ? 2 : 1);
        } else {
          EXPECT_EQ(got.message.message, kWmChar);
          EXPECT_EQ(got.message.wParam, entry);
          EXPECT_EQ(remapper.AccentState(), 0) << "the accent is used up";
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, LayoutArrangement,
                         testing::Values(Arrangement::Qwerty, Arrangement::Qwertz),
                         [](const auto& info) { return info.param == Arrangement::Qwerty ? "Qwerty" : "Qwertz"; });

}  // namespace
}  // namespace vokra
