// The display token stream of hit blocks: palettes, word attachment, marks,
// annotations and the repeated call.
#include <gtest/gtest.h>

#include <string>

#include "presentation/hit_block.h"
#include "presentation/hit_style.h"

namespace vokra {
namespace {

// Renders control bytes as <n> so expectations stay readable.
std::string Show(const std::string& s) {
  std::string out;
  for (unsigned char c : s) out += c < 0x20 ? "<" + std::to_string(c) + ">" : std::string(1, c);
  return out;
}

MarkValues Five(int a, int b = -1, int c = -1) { return {a, b, c, -1, -1}; }
MarkValues Lengths(int a, int b = 0, int c = 0) { return {a, b, c, 0, 0}; }

std::string Markup(HitBlock& block, int direction = 1) {
  SetFindDirection(direction);
  std::string out;
  block.BuildMarkup(&out);
  return Show(out);
}

TEST(HitMarkup, MarksInsideAndAfterWords) {
  struct Case {
    const char* name;
    std::string text;
    MarkValues starts, lengths, codes;
    int group, direction;
    std::string expected;
  };
  const Case cases[] = {
      {"mark inside a word attaches it and its remainder", "houses", Five(2), Lengths(3),
       NoMarkValues(), 2, 1, "<1>  <1> ho <4> use <17>  <17> s"},
      {"same in the alternative palette", "houses", Five(2), Lengths(3), NoMarkValues(), 1, 0,
       "<3>  <3> ho <16> use <21>  <21> s"},
      {"group 1 with the home side typed keeps the normal palette", "houses", Five(2),
       Lengths(3), NoMarkValues(), 1, 1, "<1>  <1> ho <4> use <17>  <17> s"},
      {"mark after a space", "a big house", Five(2), Lengths(3), NoMarkValues(), 2, 1,
       "<1>  <1> a  <2> big <1>  <1>  house"},
      {"mark after punctuation", "end,big", Five(4), Lengths(3), NoMarkValues(), 2, 1,
       "<1>  <1> end, <2> big <1> "},
      {"synonym codes only count with annotations", "a big", Five(2), Lengths(3),
       MarkValues{1, 0, 0, 0, 0}, 2, 1, "<1>  <1> a  <2> big <1> "},
      {"mark at the very start", "big one", Five(0), Lengths(3), NoMarkValues(), 2, 1,
       "<1>  <4> big <1>  <1>  one"},
      {"base text between marks starts a new word", "abcdefg", Five(1, 4), Lengths(2, 2),
       NoMarkValues(), 2, 1, "<1>  <1> a <4> bc <1> d <4> ef <17>  <17> g"},
      {"mark running past the end shows no text", "abc", Five(1), Lengths(5), NoMarkValues(), 2,
       1, "<1>  <1> a <4>  <1> "},
      {"overlapping marks show no text twice", "a house", Five(2, 2), Lengths(5, 4),
       NoMarkValues(), 2, 1, "<1>  <1> a  <2> house <1> "},
  };
  for (const Case& c : cases) {
    HitBlock block;
    block.AddItem(c.text, c.starts, c.lengths, c.group, &c.codes);
    EXPECT_EQ(Markup(block, c.direction), c.expected) << c.name;
  }
}

TEST(HitMarkup, FirstItemWithoutMarksIsShownVerbatimWithoutAnnotations) {
  HitBlock block;
  block.AddItem("plain text", NoMarkStarts(), NoMarkValues(), 2);
  block.AddItem("note", Five(3), Lengths(0), 2);
  EXPECT_EQ(Markup(block), "plain text");
  HitBlock empty;
  EXPECT_EQ(Markup(empty), "");
}

TEST(HitMarkup, AnnotationsAndSynonymMarks) {
  // The sentence display of the phrase tables: six leading spaces, a synonym
  // mark, the translation appended after the whole text, override 23.
  HitBlock block;
  const std::string text = "      the big house";
  MarkValues codes{1, 0, 0, 0, 0};
  block.AddItem(text, Five(10), Lengths(3), 2, &codes, 23);
  block.AddItem("velky dum", Five(static_cast<int>(text.size())), Lengths(0), 2);
  EXPECT_EQ(Markup(block), "<1>  <23>       the  <22> big <23>  <23>  house <3> velky dum");

  // An annotation before the first mark is inserted first, dropping the
  // character at its position; the rest follows after the marks.
  HitBlock linked;
  linked.AddItem("ab|cd ef", Five(6), Lengths(2), 2);
  linked.AddItem("NOTE", Five(2), Lengths(0), 2, nullptr);
  EXPECT_EQ(Markup(linked), "<1>  <1> ab <3> NOTE <1> cd  <2> ef <1> ");

  // An annotation with its own code; a second annotation item whose start
  // lies before text already shown is skipped.
  HitBlock coded;
  coded.AddItem("one two", Five(4), Lengths(3), 2);
  MarkValues annCode{7, 0, 0, 0, 0};
  coded.AddItem("X", Five(7), Lengths(0), 2, &annCode);
  coded.AddItem("Y", Five(1), Lengths(0), 2);
  EXPECT_EQ(Markup(coded), "<1>  <1> one  <2> two <1>  <7> X");
}

TEST(HitMarkup, SecondCallReturnsTheSameStream) {
  HitBlock block;
  block.AddItem("a big house", Five(2), Lengths(3), 2);
  block.AddItem("velky", Five(11), Lengths(0), 2);
  std::string first, second;
  SetFindDirection(1);
  block.BuildMarkup(&first);
  block.BuildMarkup(&second);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(block.Item(0)->HasUsedMark());
}

}  // namespace
}  // namespace vokra
