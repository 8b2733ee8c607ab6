#include "presentation/rtf_to_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vokra {
namespace {

constexpr const char* kFonts =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f10\\froman\\fcharset0 Times New Roman;}"
    "{\\f11\\froman\\fcharset204 Times New Roman;}{\\f12\\froman\\fcharset238 Times New Roman;}"
    "{\\f20\\fswiss\\fcharset0{\\*\\fname Arial;}Arial CE;}}"
    "{\\colortbl ; \\red0\\green0\\blue125;}\\viewkind4\\f10\\fs24 ";

struct Case {
  const char* name;
  std::string body;      // after the font table, before the closing brace
  std::string expected;  // the whole text read
};

class RtfToTextCase : public testing::TestWithParam<Case> {};

TEST_P(RtfToTextCase, ReadsTheText) {
  const Case& c = GetParam();
  EXPECT_EQ(RtfToPlainText(std::string(kFonts) + c.body + "}"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RtfToTextCase,
    testing::Values(
        Case{"Plain", "one two", "one two"},
        Case{"ParagraphsAndTabs", "a\\par b\\tab c\\line d", "a\nb\tc\nd"},
        Case{"ByteInTheFontsCodePage", "\\f12\\'e8\\f10 x\\f11\\'c0\\f10 \\'e8", "\xC4\x8Dx\xD0\x90\xC3\xA8"},
        Case{"UnknownFontUsesTheDocumentCodePage", "\\f77\\'e8", "\xC4\x8D"},
        Case{"Unicode", "\\u8364? x\\u-3913?", "\xE2\x82\xAC x\xEF\x82\xB7"},
        Case{"UnicodeSkipCount", "\\uc2\\u269\\'e8\\'e8y", "\xC4\x8Dy"},
        Case{"Marks", "\\bullet \\endash \\emdash \\rquote \\lquote", "\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94\xE2\x80\x99\xE2\x80\x98"},
        Case{"EscapedSymbols", "\\{a\\}\\\\b\\~c", "{a}\\b\xC2\xA0" "c"},
        Case{"FormattingIsDropped", "\\b1 bold\\b0 \\I1 it\\ul u\\ul0\\cf1\\qc c", "boldituc"},
        Case{"HiddenDestinations", "{\\*\\generator x;}{\\info{\\title t}}a", "a"},
        Case{"BlankAfterBackslash", "a\\ b", "a b"},
        Case{"RawLineBreaksAreNotText", "a\r\nb", "ab"},
        Case{"Groups", "{\\b x}{y}", "xy"},
        Case{"UnbalancedAndCut", "}}a{{\\'e", "a"},
        Case{"RawHighByteInTheDocumentCodePage", "\x8A", "\xC5\xA0"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RtfToText, NotRtfAtAll) {
  EXPECT_EQ(RtfToPlainText(""), "");
  EXPECT_EQ(RtfToPlainText("plain"), "plain");
  EXPECT_EQ(RtfToPlainText(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(RtfToPlainText(std::string(100000, '{') + "x"), "x");
}

}  // namespace
}  // namespace vokra
