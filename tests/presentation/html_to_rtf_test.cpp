#include "presentation/html_to_rtf.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/message_sink.h"
#include "presentation/rtf_to_text.h"
#include "text/codepage.h"

namespace vokra {
namespace {

// The document body: what follows the header's default font and size.
std::string Body(const std::string& rtf) {
  size_t at = rtf.find("\\viewkind4");
  if (at == std::string::npos) return rtf;
  at = rtf.find(' ', at);
  return rtf.substr(at + 1);
}

struct Case {
  const char* name;
  const char* html;
  const char* expected;  // a substring of the RTF
};

class HtmlToRtfCase : public testing::TestWithParam<Case> {};

TEST_P(HtmlToRtfCase, ProducesTheExpectedText) {
  const Case& c = GetParam();
  std::string rtf = HtmlToRtf(c.html);
  EXPECT_NE(rtf.find(c.expected), std::string::npos) << "rtf: " << rtf;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, HtmlToRtfCase,
    testing::Values(
        Case{"PlainFragmentGetsTimes", "<b>x</b>", "\\viewkind4\\f10\\fs24 "},
        Case{"SourceUrlGetsArial", "Version:0.9\r\nSourceURL:http://example.org/\r\n<p>x", "\\viewkind4\\f20\\fs20 "},
        Case{"FileUrlGetsArial", "SourceURL:file:///tmp/a.html\n<p>x", "\\viewkind4\\f20\\fs20 "},
        Case{"ArialAndVerdanaKeepTheDefault", "<font face=Arial>a</font><font face=Verdana>b</font>",
             "\\viewkind4\\f10\\fs24 "},
        Case{"ArialAloneWins", "<font face=\"Arial\">a</font>", "\\viewkind4\\f20\\fs20 "},
        Case{"VerdanaFirstOfThreeWins", "Verdana Arial Times New Roman", "\\viewkind4\\f30\\fs19 "},
        Case{"Paragraphs", "<P>one<BR>two</P>", "\\par\\par one\\par two\\par "},
        Case{"Link", "<A href=\"http://x\">link</A> after", "\\b0\\cf1\\ul link\\ul0\\cf0 \\ after"},
        Case{"NamedColour", "<FONT color=red>x</FONT>", "\\cf2 x\\f10\\cf0\\fs24 "},
        Case{"NamedColourTable", "<FONT color=red>x</FONT>",
             "{\\colortbl ; \\red0\\green0\\blue125;\\red255\\green0\\blue0;}"},
        Case{"HexColourSharesOneEntry", "<font color=#00FF00>a</font><font color=#00FF00>b</font>",
             "\\cf2 a\\f10\\cf0\\fs24 \\cf2 b"},
        Case{"SizeThree", "<FONT size=3>x</FONT>", "\\fs26 x"},
        Case{"SizeEight", "<FONT size=8>x</FONT>", "\\fs50 x"},
        Case{"FaceInAFontTag", "<font face=\"Verdana, sans-serif\" size=2>x</font>", "\\f30 \\fs22 x"},
        Case{"CzechLetterInArial", "<font face=Arial>\xC4\x8D</font>", "\\f22\\'e8\\f20 "},
        Case{"CyrillicLetterInArial", "<font face=Arial>\xD0\x90</font>", "\\f21\\'c0\\f20 "},
        Case{"WesternLetter", "caf\xC3\xA9", "caf\\f10\\'e9\\f10 "},
        Case{"OeLigature", "\xC5\x93", "\\f10\\'9c\\f10 "},
        Case{"FourParagraphMarksBecomeTwo", "a<BR><BR><BR><BR>b", "a\\par \\par b"},
        Case{"PipeBecomesBackslashBlank", "a|b", "a\\ b"},
        Case{"BracesAreEscaped", "{x}", "\\{x\\}"},
        Case{"TableCells", "<tr><td>a</td><td>b</td></tr>", "a\\tab b\\tab \\par"},
        Case{"ListItems", "<ul><li>one<li>two</ul>", "\\bullet \\ one\\par\\bullet \\ two"},
        Case{"Headings", "<h1>T</h1>", "\\par\\b1\\fs35 T\\par\\fs24\\b0 "},
        Case{"BoldKeepsItsBlank", "<STRONG>x</STRONG>", " \\b1 x\\b0 "},
        Case{"Entities", "a&lt;b&gt;&amp;c", "a<b>&c"},
        Case{"BlanksShrink", "a     b", "a b"},
        Case{"NoBreakSpacesStay", "a\xC2\xA0\xC2\xA0" "b", "a  b"},
        Case{"Dashes", "a\xE2\x80\x93" "b\xE2\x80\x94" "c\xE2\x80\x99" "d", "a\\endash b\\emdash c\\rquote d"},
        Case{"Euro", "\xE2\x82\xAC", "\\u8364? "},
        Case{"Quotes", "\xE2\x80\x9Ex\xE2\x80\x9C", "\\f11\\'84\\f10 x\\f11\\'93\\f10 "},
        Case{"CommentScriptStyleTitleGo",
             "<title>T</title><style>p{}</style><script>var a;</script><!-- c -->body", " body"},
        // Letters without a byte in the table: their code-page byte where
        // there is one, else a placeholder, never a three-digit escape.
        Case{"PolishCapitalA", "\xC4\x84", "\\f12\\'a5\\f10 "},
        Case{"HungarianO", "\xC5\x90", "\\f12\\'d5\\f10 "},
        Case{"CapitalOe", "\xC5\x92", "\\f10\\'8c\\f10 "},
        Case{"LatinWithoutAByte", "x\xC4\x80y", "x?y"},
        Case{"CyrillicIo", "\xD0\x81", "\\f11\\'a8\\f10 "},
        Case{"GreekGetsAPlaceholder", "x\xCE\xB1y", "x?y"},
        Case{"PageBackslashStaysText", "C:\\temp", "C:\\\\temp"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HtmlToRtf, HeaderAndClosing) {
  std::string rtf = HtmlToRtf("x");
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"
            "{\\f10\\froman\\fcharset0 Times New Roman;}{\\f11\\froman\\fcharset204 Times New Roman;}"
            "{\\f12\\froman\\fcharset238 Times New Roman;} "
            "{\\f20\\fswiss\\fcharset0{\\*\\fname Arial;}Arial CE;}"
            "{\\f21\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CE;}"
            "{\\f22\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;} "
            "{\\f30\\fswiss\\fcharset0 Verdana;}{\\f31\\fswiss\\fcharset204 Verdana;}"
            "{\\f32\\fswiss\\fcharset238 Verdana;}} "
            "{\\colortbl ; \\red0\\green0\\blue125;} "
            "\\viewkind4\\f10\\fs24 x } \n");
}

TEST(HtmlToRtf, ClipboardDescriptionIsRemoved) {
  std::string html =
      "Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:0000000200\r\nSourceURL:http://example.org/\r\n"
      "<!DOCTYPE html><html><body><div>Hello</div></body></html>";
  std::string body = Body(HtmlToRtf(html));
  EXPECT_EQ(body.find("Version"), std::string::npos) << body;
  EXPECT_EQ(body.find("DOCTYPE"), std::string::npos) << body;
  EXPECT_NE(body.find("Hello"), std::string::npos) << body;
}

TEST(HtmlToRtf, OverlongInputIsRefusedWithAMessage) {
  RecordingMessageSink sink;
  SetMessages(&sink);
  std::string limit(kHtmlToRtfMaxLength, 'a');
  EXPECT_FALSE(HtmlToRtf(limit).empty());
  EXPECT_TRUE(sink.entries.empty());
  EXPECT_EQ(HtmlToRtf(limit + "a"), "");
  SetMessages(nullptr);
  ASSERT_EQ(sink.entries.size(), 1u);
  EXPECT_EQ(sink.entries[0].number, kCopiedTextTooLong);  // a catalog string, in the interface language
}

TEST(HtmlToRtf, PastedTextReadsBackWithItsLetters) {
  std::string html =
      "SourceURL:http://x/\n<p>P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD "
      "k\xC5\xAF\xC5\x88</p><p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 C:\\temp | a&amp;b</p>";
  std::string text = RtfToPlainText(HtmlToRtf(html));
  EXPECT_NE(text.find("P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"), std::string::npos) << text;
  EXPECT_NE(text.find("C:\\temp"), std::string::npos) << text;
  EXPECT_NE(text.find("a&b"), std::string::npos) << text;
}

// Character references: every one whose character a code page of the font
// table holds reads back as that character; the rest stay as written.
TEST(HtmlToRtf, CharacterReferencesReadBackAsTheirCharacters) {
  const struct {
    const char* html;
    const char* text;  // UTF-8, as the paste gives it
  } cases[] = {
      {"caf&eacute;", "caf\xC3\xA9"},
      {"&#268;esko &#x10D;aj &#X10c;", "\xC4\x8C" "esko \xC4\x8D" "aj \xC4\x8C"},
      {"&Zcaron;lu&tcaron;ou&ccaron;k&yacute;", "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD"},
      {"&Pcy;&rcy;&icy;", "\xD0\x9F\xD1\x80\xD0\xB8"},
      {"a&ndash;b&#150;c&euro;", "a\xE2\x80\x93" "b\xE2\x80\x93" "c\xE2\x82\xAC"},
      {"&bdquo;x&ldquo; &copy; &sect;", "\xE2\x80\x9Ex\xE2\x80\x9C \xC2\xA9 \xC2\xA7"},
      {"&#92;par &#123;x&#125;", "\\par {x}"},
      {"&alpha; &#945; &nosuch; &eacute &#; &#xZZ; &#99999999;", "&alpha; &#945; &nosuch; &eacute &#; &#xZZ; &#99999999;"},
      {"&#60;b&#62; &#38;", "<b> &"},
      {"a&lt;b&gt;&amp;c&nbsp;d", "a<b>&c d"},
  };
  for (const auto& c : cases) {
    const std::string text = RtfToPlainText(HtmlToRtf(c.html));
    EXPECT_NE(text.find(c.text), std::string::npos) << c.html << " gave " << text;
  }
}

// Hostile pages: each must give a document (the closing) without crashing
// and without the matcher going quadratic; a regression here shows as a
// test that runs for minutes. (The benchmark times them at the full limit.)
TEST(HtmlToRtf, HostileInputsGiveADocument) {
  constexpr size_t kLength = 100000;
  auto repeat = [](const std::string& piece) {
    std::string text;
    while (text.size() + piece.size() <= kLength) text += piece;
    return text;
  };
  std::string colours;
  for (int n = 0; colours.size() < kLength - 40; ++n) {
    char piece[40];
    std::snprintf(piece, sizeof piece, "<font color=#%06x>", n);
    colours += piece;
  }
  const std::string inputs[] = {
      repeat("<!--"), repeat("<div"), repeat("<script"), repeat("<script<"), repeat("<"),
      repeat("<td color=x "), repeat("<font size=@1"), repeat("<a href="), repeat("<BR>"),
      repeat(" "), repeat("version"), repeat("<title>"), repeat("<b><i>"), repeat("<HR>"),
      repeat("size=1 face=a or=#abcdef"), repeat("\\par "), repeat("\xC4\x8D"), repeat(std::string("\0\xFF\xC3", 3)),
      colours, repeat("<td color=x>a</td"), repeat("{|}"),
  };
  for (const auto& html : inputs) {
    std::string rtf = HtmlToRtf(html);
    ASSERT_GE(rtf.size(), 4u);
    EXPECT_EQ(rtf.substr(rtf.size() - 4), " } \n");
  }
}

}  // namespace
}  // namespace vokra
