#include "capture/clipboard_html.h"

#include <gtest/gtest.h>

#include "capture/normalise_spaces.h"
#include "platform/message_sink.h"
#include "presentation/rtf_to_text.h"

namespace vokra {
namespace {

constexpr char kWebHtml[] = "<meta charset='utf-8'><b>žluťoučký</b> <i>kůň</i>";

std::vector<std::string> TypesOf(const FakeClipboard& clipboard) {
  std::vector<std::string> types;
  for (const auto& e : clipboard.entries) types.push_back(e.type);
  return types;
}

TEST(ClipboardHtml, WhenTheHtmlIsConverted) {
  const std::string script = "<p>x</p><script>alert(1)</script>";
  const std::string big(kUnforcedHtmlLimit + 1, 'a');
  const struct {
    const char* what;
    std::vector<ClipboardEntry> entries;
    bool converted;
  } cases[] = {
      {"HTML alone", {{"text/html", kWebHtml}}, true},
      {"HTML and plain text", {{"text/html", kWebHtml}, {"text/plain", "žluťoučký kůň"}}, true},
      {"HTML and rich text", {{"text/html", kWebHtml}, {"text/rtf", "{\\rtf1 x}"}}, true},
      {"all three", {{"text/html", kWebHtml}, {"text/rtf", "{\\rtf1 x}"}, {"text/plain", "kůň"}}, false},
      {"all three, a script", {{"text/html", script}, {"text/rtf", "{\\rtf1 x}"}, {"text/plain", "x"}}, true},
      {"all three, plain text the code page cannot hold",
       {{"text/html", kWebHtml}, {"text/rtf", "{\\rtf1 x}"}, {"text/plain", "日本"}}, true},
      {"one foreign letter is one mark, not two",
       {{"text/html", kWebHtml}, {"text/rtf", "{\\rtf1 x}"}, {"text/plain", "日 x"}}, false},
      {"long HTML beside rich text", {{"text/html", big}, {"text/rtf", "{\\rtf1 x}"}}, false},
      {"long HTML beside rich text, forced by a script",
       {{"text/html", big + "<SCRIPT></SCRIPT>"}, {"text/rtf", "{\\rtf1 x}"}, {"text/plain", "x"}}, true},
      {"long HTML beside rich text only: a script does not force it",
       {{"text/html", big + "<SCRIPT></SCRIPT>"}, {"text/rtf", "{\\rtf1 x}"}}, false},
      {"no HTML", {{"text/plain", "dog"}}, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    FakeClipboard clipboard;
    clipboard.entries = c.entries;
    const ConvertedClipboard result = ConvertClipboardHtml(clipboard);
    EXPECT_EQ(result.result == HtmlConversion::Converted, c.converted) << c.what;
    if (c.converted) {
      EXPECT_EQ(TypesOf(clipboard), (std::vector<std::string>{"text/plain", "text/rtf"})) << c.what;
      EXPECT_EQ(clipboard.Text(), result.plainText) << c.what;
    } else {
      EXPECT_EQ(clipboard.writes, 0) << c.what << ": the clipboard is left as it was";
    }
  }
}

TEST(ClipboardHtml, ConvertedTextIsThePageTextWithoutTheHeader) {
  FakeClipboard clipboard;
  clipboard.entries = {{"text/html", kWebHtml}};
  const ConvertedClipboard result = ConvertClipboardHtml(clipboard);
  ASSERT_EQ(result.result, HtmlConversion::Converted);
  EXPECT_EQ(NormaliseSpaces(result.plainText), "žluťoučký kůň");
  const std::string rtf = clipboard.Find("text/rtf")->data;
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(rtf.back(), ' ') << "stored without the converter's final line feed";
  EXPECT_EQ(RtfToPlainText(rtf), result.plainText);
}

TEST(ClipboardHtml, RebuiltHeaderStatesOffsetsAndSource) {
  const std::string html = "<html><body>dog</body></html>";
  const std::string doc = WithClipboardHeader(html, "https://example.org/a");
  auto offset = [](const std::string& doc, const std::string& name) {
    const size_t at = doc.find(name + ":");
    return std::stoul(doc.substr(at + name.size() + 1, 10));
  };
  EXPECT_EQ(doc.rfind("Version:0.9\r\n", 0), 0u);
  EXPECT_NE(doc.find("SourceURL:https://example.org/a\r\n"), std::string::npos);
  EXPECT_EQ(doc.substr(offset(doc, "StartHTML")), "<!DOCTYPE html>" + html);
  EXPECT_EQ(offset(doc, "EndHTML"), doc.size());
  EXPECT_EQ(offset(doc, "StartFragment"), offset(doc, "StartHTML"));
  // A page with its own document type is left as it came.
  const std::string typed = "<!doctype html><p>x";
  const std::string typedDoc = WithClipboardHeader(typed, "");
  EXPECT_EQ(typedDoc.substr(offset(typedDoc, "StartHTML")), typed);
  EXPECT_EQ(typedDoc.find("SourceURL"), std::string::npos);
}

TEST(ClipboardHtml, SourceFromFirefoxGivesTheWebPageFont) {
  // text/x-moz-url-priv is UTF-16: the address, a line feed, the title.
  std::string mozUrl;
  for (char c : std::string("https://example.org/\ntitle")) mozUrl += std::string{c, '\0'};
  EXPECT_EQ(SourceUrlOf(mozUrl), "https://example.org/");
  EXPECT_EQ(SourceUrlOf("file:///tmp/a.html\r\nx"), "file:///tmp/a.html");
  EXPECT_EQ(SourceUrlOf(std::string("\xFF\xFE" "a\0\x01\0", 6)), "");

  FakeClipboard web, local;
  web.entries = {{"text/html", "<div>dog</div>"}, {"text/x-moz-url-priv", mozUrl}};
  local.entries = {{"text/html", "<div>dog</div>"}};
  ConvertClipboardHtml(web);
  ConvertClipboardHtml(local);
  EXPECT_NE(web.Find("text/rtf")->data.find("\\viewkind4\\f20\\fs20 "), std::string::npos);
  EXPECT_NE(local.Find("text/rtf")->data.find("\\viewkind4\\f10\\fs24 "), std::string::npos);
}

TEST(ClipboardHtml, RefusedHtmlLeavesTheClipboardAndSaysSo) {
  RecordingMessageSink messages;
  SetMessages(&messages);
  FakeClipboard clipboard;
  clipboard.entries = {{"text/html", "<p>" + std::string(310000, 'x')}, {"text/plain", "x"}};
  std::vector<bool> busy;
  const ConvertedClipboard result = ConvertClipboardHtml(clipboard, [&](bool on) { busy.push_back(on); });
  SetMessages(nullptr);
  EXPECT_EQ(result.result, HtmlConversion::Refused);
  EXPECT_EQ(clipboard.writes, 0);
  EXPECT_EQ(clipboard.entries.size(), 2u);
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(busy, (std::vector<bool>{true, false})) << "the wait cursor over a long conversion";
}

TEST(ClipboardHtml, HostileHtmlGivesTextAndNoCrash) {
  const std::string inputs[] = {
      std::string("<b>\xC3\x28\xFF\xFE broken utf8</b>"),  // invalid UTF-8
      std::string("\0\0<p>\0x\0", 9),                          // NUL bytes
      "<<<<>>>>{}{\\rtf1}\\par\\'zz<a href=",
      "<!--never closed <script> <p>",
  };
  for (const std::string& html : inputs) {
    FakeClipboard clipboard;
    clipboard.entries = {{"text/html", html}};
    const ConvertedClipboard result = ConvertClipboardHtml(clipboard);
    EXPECT_EQ(result.result, HtmlConversion::Converted);
    EXPECT_EQ(result.plainText.find("Version:"), std::string::npos);
  }
}

}  // namespace
}  // namespace vokra
