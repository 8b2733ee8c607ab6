#include "text/text_helpers.h"

#include <gtest/gtest.h>

namespace vokra {
namespace {

TEST(TextHelpers, WordsAreRunsOfNonBlanks) {
  const std::string text = "   big\tred   dog  ";
  EXPECT_EQ(WordCount(text), 2);  // a tab is not a separator
  EXPECT_EQ(WordAt(text, 1), "big\tred");
  EXPECT_EQ(WordAt(text, 2), "dog");
  EXPECT_EQ(WordAt(text, 3), "\x01");
  EXPECT_EQ(WordAt(text, 0), "\x01");
  EXPECT_EQ(WordCount("  two   words  "), 2);
  EXPECT_EQ(WordAt("  two   words  ", 3), std::string(1, kEndOfWords));
  EXPECT_EQ(WordCount(""), 0);
  EXPECT_EQ(WordCount("    "), 0);
  EXPECT_EQ(WordAt("", 1), "\x01");
}

TEST(TextHelpers, FirstWordsCutsAtTheNthBlank) {
  struct Case {
    std::string text;
    int n;
    std::string head;
    bool complete;
  };
  const Case cases[] = {
      {"a b c d", 2, "a b", true},
      {"a b", 2, "a b", true},     // exactly n - 1 blanks
      {"a", 2, "a", false},        // fewer blanks
      {"a b", 1, "a", true},
      {"", 1, "", true},
      {"a  b", 2, "a ", true},     // every blank counts
      {"a b", 0, "", false},
  };
  for (const Case& c : cases) {
    std::string head = "junk";
    EXPECT_EQ(FirstWords(c.text, c.n, head), c.complete) << c.text << " " << c.n;
    EXPECT_EQ(head, c.head) << c.text << " " << c.n;
  }
}

TEST(TextHelpers, BlanksAndPunctuation) {
  EXPECT_EQ(PunctuationToBlanks("a,b.c?d!e:f;g-h"), "a b c d e f g-h");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimLeft("   "), "");
  EXPECT_EQ(TrimRight(""), "");
  EXPECT_EQ(CollapseBlanks("   a    b c   "), "a b c");
  EXPECT_EQ(CollapseBlanks("    "), "");
}

TEST(TextHelpers, CoreOfCutsNotesAndAlternatives) {
  // core: a leading "/" kept; listCore: a leading "/" cuts; cut: before
  // trimming, with a leading "/" kept.
  struct Case {
    std::string text, core, listCore, cut;
  };
  const Case cases[] = {
      {"dog (animal)", "dog", "dog", "dog "},
      {"cat/kitten", "cat", "cat", "cat"},
      {"/usr", "/usr", "", "/usr"},
      {"/usr/bin (x)", "/usr/bin", "", "/usr/bin "},
      {"(note) word", "", "", ""},
      {"a / b (c/d)", "a", "a", "a "},
      {"dog / hound ", "dog", "dog", "dog "},
      {"plain  ", "plain", "plain", "plain  "},
      {"x(y)/z", "x", "x", "x"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoreOf(c.text), c.core) << c.text;
    EXPECT_EQ(CoreOf(c.text, LeadingSlash::Cuts), c.listCore) << c.text;
    EXPECT_EQ(BeforeNoteOrAlternative(c.text, LeadingSlash::Kept), c.cut) << c.text;
  }
}

TEST(TextHelpers, ForeignWordStopsAtPronunciationOrRemark) {
  const std::pair<std::string, std::string> cases[] = {
      {"dog [dog]", "dog "}, {"run (away)", "run "}, {"a(b)[c]", "a"}, {"[x]", ""}, {"plain", "plain"}, {"", ""},
  };
  for (const auto& [text, word] : cases) EXPECT_EQ(ForeignWordOf(text), word) << text;
}

TEST(TextHelpers, ByteClasses) {
  EXPECT_FALSE(IsWordByte(' '));
  EXPECT_FALSE(IsWordByte('\t'));
  EXPECT_TRUE(IsWordByte('!'));
  EXPECT_TRUE(IsWordByte(0xE1));
  for (char c : std::string("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")) EXPECT_TRUE(IsAsciiPunct(c)) << c;
  for (char c : std::string("aZ09 \t\x7F\x96\xBB")) EXPECT_FALSE(IsAsciiPunct(c)) << int(c);
}

TEST(TextHelpers, NumberCodes) {
  EXPECT_EQ(EncodeNumber2(0), "  ");
  EXPECT_EQ(DecodeNumber2("  "), 0);
  for (long n : {0L, 1L, 221L, 222L, 223L, 49283L, 49505L, 49506L}) {
    EXPECT_EQ(DecodeNumber2(EncodeNumber2(n)), n) << n;
  }
  // Beyond the largest value both digits stay at 222.
  EXPECT_EQ(EncodeNumber2(1000000), "\xFE\xFE");
  EXPECT_EQ(EncodeNumber2(-5), "  ");
  char two[2];
  EncodeNumber2(223, two);
  EXPECT_EQ(two[0], '!');
  EXPECT_EQ(two[1], '!');
  // Control bytes read as blanks; a short code reads the missing digit as a blank.
  EXPECT_EQ(DecodeNumber2(std::string("\x00\x05", 2)), 0);
  EXPECT_EQ(DecodeNumber2("!"), 222);
  EXPECT_EQ(DecodeNumber2(""), 0);
  EXPECT_EQ(DecodePosition1(EncodePosition1(1)), 1);
  EXPECT_EQ(DecodePosition1(EncodePosition1(224)), 224);
  EXPECT_EQ(DecodePosition1(' '), 1);
  EXPECT_EQ(EncodePosition1(500), '\xFF');
}

}  // namespace
}  // namespace vokra
