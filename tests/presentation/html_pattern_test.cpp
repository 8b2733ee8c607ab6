// The rule patterns run through our linear-time matcher; a regex library
// with the same syntax is the reference: for every rule of the chain, random
// texts built from the pieces the patterns look for must come out the same.
#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "presentation/html_pattern.h"
#include "presentation/html_rules.h"

namespace vokra {
namespace {

const std::vector<std::string> kPieces = {
    "<", ">", "/", " ", "  ", "\t", "\n", "\r", "|", "\\", "{", "}", "=", "@", "#", "+", "\"", ",",
    "div", "DIV", "br", "BR", "td", "TD", "th", "p", "P", "a", "A", "href=", "class=", "color=",
    "#FFFFFF", "ffffff", "script", "SCRIPT", "style", "title", "!--", "-->", "Version", "<!DOCTYPE",
    "font", "FONT", "size=@", "face=@", "color=@", "1", "23", "par", "\\par", "\\tab", "tab", "h1",
    "H", "x", "\xC3\xA9", "&amp;", "&lt;", "&gt;", "&nbsp;", "%default_font ", "silver", "red",
    "aqua", "strong", "em", "li", "ol", "ul", "option", "hr", "b", "i", "u", "center", "head",
    "source", "SET_DEFAULT_FONT", "c", "l", "s", "e", "d", "t",
};

std::string RandomText(std::mt19937& random) {
  std::uniform_int_distribution<size_t> count(0, 24), piece(0, kPieces.size() - 1);
  std::string text;
  for (size_t n = count(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

TEST(HtmlPattern, EveryRuleCompiles) {
  for (const auto& rule : AllHtmlRuleTexts()) EXPECT_TRUE(HtmlPattern(rule.pattern).Valid()) << rule.pattern;
}

TEST(HtmlPattern, EveryRuleReplacesLikeTheReferenceLibrary) {
  std::mt19937 random(20240611);
  const auto flags = boost::regex::perl | boost::regex::icase | boost::regex::mod_s;
  for (const auto& rule : AllHtmlRuleTexts()) {
    HtmlPattern ours(rule.pattern);
    boost::regex reference(rule.pattern, flags);
    int mismatches = 0;
    for (int round = 0; round < 3000 && mismatches < 3; ++round) {
      std::string text = RandomText(random);
      std::string expected = boost::regex_replace(text, reference, rule.replacement, boost::format_all);
      std::string actual = ours.ReplaceAll(text, rule.replacement);
      if (actual != expected) {
        ++mismatches;
        ADD_FAILURE() << "pattern " << rule.pattern << "\ninput    [" << text << "]\nexpected [" << expected
                      << "]\nactual   [" << actual << "]";
      }
    }
  }
}

TEST(HtmlPattern, SyntaxOutsideTheSupportedSetIsRefused) {
  for (const char* pattern : {"a{2}", "\\d", "(?:a)", "a**", "[a", "(a", "a)", "^a", "a$", "[[:alpha:]]", "\\"})
    EXPECT_FALSE(HtmlPattern(pattern).Valid()) << pattern;
  EXPECT_EQ(HtmlPattern("a{2}").ReplaceAll("aa", "x"), "aa");
}

TEST(HtmlPattern, CapturesAndLazyRepeats) {
  HtmlPattern pattern("<(b|i)>(.*?)</\\1?");
  EXPECT_FALSE(pattern.Valid());  // backreferences are not supported
  HtmlPattern lazy("<(b|i)>(.*?)(</)");
  ASSERT_TRUE(lazy.Valid());
  std::vector<long> groups;
  ASSERT_TRUE(lazy.Search("xx<I>one</i>two</i>", 0, groups));
  EXPECT_EQ(groups[0], 2);
  EXPECT_EQ(groups[1], 10);
  EXPECT_EQ(lazy.ReplaceAll("<b>x</<I>y</", "[$1:$2]"), "[b:x][I:y]");
}

}  // namespace
}  // namespace vokra
