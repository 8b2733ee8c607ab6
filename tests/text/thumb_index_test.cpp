#include "text/thumb_index.h"

#include <gtest/gtest.h>

#include "text/language.h"

namespace vokra {
namespace {

class ThumbTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguageNumber(0); }
};

TEST_F(ThumbTest, LabelListsAreBuiltInFull) {
  struct Case {
    int thumbClass;
    int count;
    std::string second, last;
  };
  const Case cases[] = {
      {0, 245, "''", "\x8Ev"},
      {4, 341, "''", "\xDF\xF9"},
      {1, 189, "''", "Zy"},
      {7, 189, "''", "Zy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThumbLabelCount(c.thumbClass), c.count);
    EXPECT_EQ(ThumbLabel(1, c.thumbClass), c.second);
    EXPECT_EQ(ThumbLabel(c.count - 1, c.thumbClass), c.last);
    EXPECT_EQ(ThumbLabel(c.count + 100, c.thumbClass), c.last);
    EXPECT_EQ(ThumbLabel(-5, c.thumbClass), "''");
  }
  EXPECT_EQ(ThumbLabel(7, 0), "A ");
  EXPECT_EQ(ThumbLabel(8, 0), "Aa");
  EXPECT_EQ(ThumbLabel(7 + 3 * 7, 0), "\xC8 ");  // Č after C
  EXPECT_EQ(ThumbLabel(11, 4), "\xC0 ");
  EXPECT_EQ(ThumbLabel(11 + 6 * 11, 4), "\xA8 ");  // Ё after Е
}

TEST_F(ThumbTest, WordsFindTheirLabels) {
  struct Case {
    int thumbClass;
    std::string word;
    std::string label;
  };
  const Case cases[] = {
      {0, "a", "A "},        {0, "Ab", "Ae"},        {0, "auto", "Au"},
      {0, "hrad", "Hu"},     {0, "\xE8\x61j", "\xC8\x61"},
      {0, "\x9Eivot", "\x8Ei"},  {0, "\x9Ev\xFDkat", "\x8Ev"},  // the last label
      {1, "zoo", "Zo"},      {1, "Apple", "Au"},  {1, "zu", "Zu"},
  };
  for (const Case& c : cases) {
    int index = ThumbIndex(c.thumbClass, false, c.word);
    EXPECT_EQ(ThumbLabel(index, c.thumbClass), c.label) << c.word;
  }
}

TEST_F(ThumbTest, EdgePlaces) {
  EXPECT_EQ(ThumbIndex(0, false, ""), 0);
  EXPECT_EQ(ThumbIndex(0, false, "1984"), 0);
  EXPECT_EQ(ThumbIndex(1, false, "42nd"), 0);
  EXPECT_EQ(ThumbIndex(0, false, "!"), 0);
  // ch is one letter between h and i.
  int ch = ThumbIndex(0, false, "chata");
  EXPECT_EQ(ThumbLabel(ch - 1, 0), "Hy");
  EXPECT_EQ(ThumbLabel(ch, 0), "I ");
  EXPECT_EQ(ch, ThumbIndex(0, false, "i"));
  // Past every label: the label count.
  EXPECT_EQ(ThumbIndex(1, false, "zz"), 189);
  EXPECT_EQ(ThumbIndex(0, false, "\x9E\x9E"), 245);
}

TEST_F(ThumbTest, RussianLabelsOnTheRussianSide) {
  SetLanguageNumber(4);
  int index = ThumbIndex(4, true, "\xE4\xEE\xEC");  // дом
  EXPECT_EQ(ThumbLabel(index, 4), "\xC4\xEE");      // До
  EXPECT_EQ(ThumbIndex(4, true, "\xFF\xFF"), 341);
}

}  // namespace
}  // namespace vokra
