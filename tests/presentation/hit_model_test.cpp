// The hit model: items and their marks, blocks, the collection and its
// ownership, the pair display, style codes and the colour settings.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/profile.h"
#include "presentation/hit_collection.h"
#include "presentation/hit_sink.h"
#include "presentation/hit_style.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(HitModel, ItemsKeepFiveSortedMarksAndRefuseOutsideIndexes) {
  HitBlock block;
  MarkValues codes{0, 22, 0, 0, 0};
  block.AddItem("text", {7, 2, -1, 5, -1}, {1, 2, 0, 3, 0}, 3, &codes, -4);
  const HitItem* item = block.Item(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->styleOverride, 0);  // only overrides above 0 are kept
  EXPECT_EQ(item->marks[0].start, -1);
  EXPECT_EQ(item->marks[2].start, 2);
  EXPECT_EQ(item->marks[2].code, 22);
  EXPECT_EQ(item->marks[4].start, 7);

  std::string text = "untouched";
  int start = 99, length = 99, group = 99, code = 99;
  block.GetItem(0, &text, &start, &length, &group, &code);
  EXPECT_EQ(text, "text");
  EXPECT_EQ(start, -1);  // the first mark in sorted order is a free one
  EXPECT_EQ(group, 3);
  text = "untouched";
  block.GetItem(1, &text, &start, &length, &group, &code);
  block.GetItem(-1, &text, &start, &length, &group, &code);
  EXPECT_EQ(text, "untouched");

  EXPECT_EQ(block.SetItem(0, "new", {4, -1, -1, -1, -1}, {1, 0, 0, 0, 0}, 1, nullptr, 23), 1);
  EXPECT_EQ(block.Item(0)->text, "new");
  EXPECT_EQ(block.Item(0)->marks[4].start, 4);
  EXPECT_EQ(block.Item(0)->marks[3].start, -1);
  EXPECT_EQ(block.Item(0)->styleOverride, 23);
  EXPECT_EQ(block.SetItem(1, "x", NoMarkStarts(), NoMarkValues(), 0), 0);
}

TEST(HitModel, CollectionTakesOverItemsAndClears) {
  HitCollection all;
  HitBlock local;
  local.kind = kBlockHeading3;
  local.rect = {1, 2, 3, 4};
  local.AddItem("first", NoMarkStarts(), NoMarkValues(), 2);
  local.AddItem("second", NoMarkStarts(), NoMarkValues(), 2);
  EXPECT_EQ(all.AddArray(local), 0);
  EXPECT_EQ(local.GetSize(), 0);  // the items now belong to the collection
  const HitBlock* added = all.Block(0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetSize(), 2);
  EXPECT_EQ(added->kind, kBlockHeading3);
  EXPECT_EQ(added->rect.bottom, 4);
  EXPECT_EQ(added->selection, &all.selection);
  EXPECT_EQ(all.Block(1), nullptr);
  all.Clear();
  EXPECT_EQ(all.GetSize(), 0);
}

TEST(HitModel, PairDisplay) {
  HitCollection all;
  EXPECT_EQ(all.AddPair(false, "", ""), 0);
  EXPECT_EQ(all.AddPair(false, "house", "dum"), 1);
  ASSERT_EQ(all.GetSize(), 2);
  EXPECT_EQ(all.Block(0)->kind, kBlockHeading1);
  EXPECT_EQ(all.Block(0)->Item(0)->text, "\x05 house");
  EXPECT_EQ(all.Block(1)->kind, kBlockPlain);
  EXPECT_EQ(all.Block(1)->Item(0)->text, "\x06 dum \n");
  all.Clear();
  EXPECT_EQ(all.AddPair(true, "house", ""), 1);
  ASSERT_EQ(all.GetSize(), 1);
  EXPECT_EQ(all.Block(0)->Item(0)->text, "\x06 house \n");
}

TEST(HitModel, StyleCodesFollowTheDirection) {
  EXPECT_FALSE(LookupStyleCode('a', 0));
  EXPECT_FALSE(LookupStyleCode(0, 0));
  EXPECT_EQ(LookupStyleCode(5, 1)->fontSlot, 1);
  EXPECT_EQ(LookupStyleCode(5, 0)->fontSlot, 3);
  EXPECT_EQ(LookupStyleCode(6, 1)->colour, kColourText2);
  EXPECT_EQ(LookupStyleCode(16, 0)->glue, GlueEffect::kSets);
  EXPECT_EQ(LookupStyleCode(10, 0)->glue, GlueEffect::kClears);
  EXPECT_EQ(LookupStyleCode(27, 0)->colour, kColourSentence1 + 4);
  EXPECT_EQ(LookupStyleCode(22, 0)->colour, kColourSyn);
}

TEST(HitModel, ColourValuesParseOrKeepTheirDefault) {
  struct Case {
    const char* text;
    bool parses;
    Colour colour;
  } cases[] = {
      {"0,0,255,9", true, Rgb(0, 0, 255)},
      {"  12, 34, 56", true, Rgb(12, 34, 56)},
      {"255,0", false, 0},
      {"300,0,0", false, 0},
      {"0,300,0", false, 0},
      {"0,0,-1", false, 0},
      {",1,2", false, 0},
      {"", false, 0},
      {"x,y,z", true, Rgb(0, 0, 0)},
  };
  for (const auto& c : cases) {
    Colour parsed = 0;
    EXPECT_EQ(ParseColour(c.text, &parsed), c.parses) << c.text;
    if (c.parses) {
      EXPECT_EQ(parsed, c.colour) << c.text;
    }
  }
}

TEST(HitModel, ColoursAreReadFromSettingsAndRepaired) {
  test::ScratchDir dir;
  const auto path = dir / "profile.ini";
  {
    std::ofstream(path) << "[COLORS]\nSYN=1,2,3\nWORD=255,0\nBACKGROUND=0,0,0\nTEXT2=9,9,9\n";
  }
  ProfileFile profile(path);
  LoadFindColours(profile);
  const FindColourSet defaults = DefaultFindColours();
  EXPECT_EQ(FindColours()[kColourSyn], Rgb(1, 2, 3));
  // The background equals the default text colour: all four go back.
  EXPECT_EQ(FindColours()[kColourBackground], defaults[kColourBackground]);
  EXPECT_EQ(FindColours()[kColourText1], defaults[kColourText1]);
  EXPECT_EQ(FindColours()[kColourWord], defaults[kColourWord]);
  EXPECT_EQ(FindColours()[kColourText2], defaults[kColourText2]);

  {
    std::ofstream(path) << "[COLORS]\nBACKGROUND=1,1,1\nTEXT2=9,9,9\n";
  }
  LoadFindColours(profile);
  EXPECT_EQ(FindColours()[kColourBackground], Rgb(1, 1, 1));
  EXPECT_EQ(FindColours()[kColourText2], Rgb(9, 9, 9));
  EXPECT_EQ(FindColours()[kColourSyn], defaults[kColourSyn]);  // reset at every load
}

}  // namespace
}  // namespace vokra

namespace vokra {
namespace {

TEST(HitModel, SearchDraftsBecomeCollectionBlocks) {
  HitCollection all;
  CollectionHitSink sink(all);
  sink.BeginSearch(0);
  EXPECT_EQ(FindDirection(), 0);
  HitBlockDraft draft;
  HitItemDraft first;
  first.text = "a cat";
  first.Mark(0, 2, 3, 1);
  first.group = 3;
  first.styleOverride = 23;
  draft.items.push_back(first);
  HitItemDraft note;
  note.text = "kocka";
  note.Mark(0, 5, 0);
  draft.items.push_back(note);
  sink.AddBlock(draft);
  ASSERT_EQ(sink.BlockCount(), 1);
  const HitBlock* block = all.Block(0);
  ASSERT_EQ(block->GetSize(), 2);
  EXPECT_EQ(block->Item(0)->marks[4].start, 2);  // sorted: the used mark comes last
  EXPECT_EQ(block->Item(0)->marks[4].code, 1);
  EXPECT_EQ(block->Item(0)->styleOverride, 23);
  sink.Clear();
  EXPECT_EQ(all.GetSize(), 0);
}

}  // namespace
}  // namespace vokra
