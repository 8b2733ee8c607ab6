#include "capture/normalise_spaces.h"

#include <gtest/gtest.h>

namespace vokra {
namespace {

TEST(NormaliseSpaces, LineBreaksAndTabsBecomeSingleBlanksAndEndsAreTrimmed) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"a\r\nb\tc\nd", "a b c d"},   // CR LF, TAB and LF each one blank
      {"  word  ", "word"},
      {"a\rb", "a b"},               // a lone CR too
      {"a\n\rb", "a  b"},            // LF CR is two breaks
      {"a\r\n\r\nb", "a  b"},
      {"\t\r\n  \n", ""},
      {"", ""},
      {"kůň  běží", "kůň  běží"},    // inner blanks stay
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseSpaces(c.in), c.out) << c.in;
}

TEST(NormaliseSpaces, CharacterLimitsCountLettersNotBytes) {
  std::string word;
  for (int i = 0; i < 240; ++i) word += "č";
  EXPECT_EQ(CharacterCount(word), 240u);
  EXPECT_TRUE(IsAcceptedCapture(word));
  EXPECT_FALSE(IsAcceptedCapture(word + "a"));
  EXPECT_FALSE(IsAcceptedCapture(""));
  EXPECT_TRUE(IsAcceptedCapture("a"));
  EXPECT_EQ(FirstCharacters("žluťoučký", 4), "žluť");
  EXPECT_EQ(FirstCharacters("ab", 5), "ab");
  EXPECT_EQ(FirstCharacters(word, 238), word.substr(0, 238 * 2));
}

TEST(NormaliseSpaces, PastedTextIsTheStartOfTheCleanedText) {
  std::string crlf;
  for (int i = 0; i < 300; ++i) crlf += "ř\r\n";
  const std::string texts[] = {crlf, std::string(5000, ' ') + "\t\r\n" + crlf, "  dům  ", "", " \r\n",
                               std::string(237, 'a') + "    b", std::string(10 << 20, 'x')};
  for (const std::string& text : texts)
    EXPECT_EQ(PastedText(text), FirstCharacters(NormaliseSpaces(text), kPastedTextLimit)) << text.substr(0, 40);
}

}  // namespace
}  // namespace vokra
