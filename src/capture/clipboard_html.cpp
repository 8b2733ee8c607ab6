#include "capture/clipboard_html.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "presentation/html_to_rtf.h"
#include "presentation/rtf_to_text.h"
#include "text/codepage.h"

namespace vokra {

namespace {

bool Offers(const std::vector<std::string>& types, std::string_view wanted) {
  for (const std::string& type : types)
    if (type == wanted) return true;
  return false;
}

bool OffersPlainText(const std::vector<std::string>& types) {
  for (const std::string& type : types)
    if (type.rfind(kPlainTextType, 0) == 0 || type == "UTF8_STRING" || type == "STRING") return true;
  return false;
}

// Decodes UTF-16 (either byte order, with or without a byte-order mark).
std::string Utf16ToUtf8(std::string_view data) {
  bool bigEndian = false;
  size_t i = 0;
  if (data.size() >= 2) {
    const auto b0 = static_cast<unsigned char>(data[0]), b1 = static_cast<unsigned char>(data[1]);
    if (b0 == 0xFE && b1 == 0xFF) bigEndian = true, i = 2;
    else if (b0 == 0xFF && b1 == 0xFE) i = 2;
    else if (b0 == 0 && b1 != 0) bigEndian = true;
  }
  auto unit = [&](size_t at) -> char32_t {
    const auto lo = static_cast<unsigned char>(data[at + (bigEndian ? 1 : 0)]);
    const auto hi = static_cast<unsigned char>(data[at + (bigEndian ? 0 : 1)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  std::string out;
  for (; i + 1 < data.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < data.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (c == 0) break;
    AppendUtf8(out, c);
  }
  return out;
}

// Whether the HTML the converter is given would bring a script along.
bool HoldsScript(std::string_view html) {
  return html.find("SCRIPT") != std::string_view::npos || html.find("script") != std::string_view::npos;
}

// The rich text of the clipboard's HTML, without its last character (the
// final line feed), as it is stored; nothing when the converter refused the
// HTML (it has said so).
std::optional<std::string> RichTextOf(Clipboard& clipboard, const std::vector<std::string>& types,
                                      std::string_view html, const std::function<void(bool)>& busy) {
  std::string source;
  if (Offers(types, kSourceUrlType)) {
    if (auto url = clipboard.Read(kSourceUrlType)) source = SourceUrlOf(*url);
  }
  const std::string document = WithClipboardHeader(html, source);
  const bool longOne = document.size() > kBusyHtmlLength && busy;
  if (longOne) busy(true);
  std::string rtf = HtmlToRtf(document);
  if (longOne) busy(false);
  if (rtf.empty()) return std::nullopt;
  if (rtf.size() < 2) return std::string();
  rtf.pop_back();
  return rtf;
}

}  // namespace

std::string SourceUrlOf(std::string_view data) {
  const bool utf16 = data.find('\0') != std::string_view::npos;
  std::string text = utf16 ? Utf16ToUtf8(data) : std::string(data.substr(0, data.find('\0')));
  text = text.substr(0, text.find_first_of("\r\n"));
  // Only an address goes into the header: no control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20) return {};
  return text;
}

std::string WithClipboardHeader(std::string_view html, std::string_view sourceUrl) {
  std::string document;
  if (html.find("<!DOCTYPE") == std::string_view::npos && html.find("<!doctype") == std::string_view::npos)
    document = "<!DOCTYPE html>";
  document += html;
  std::string source;
  if (!sourceUrl.empty()) source = "SourceURL:" + std::string(sourceUrl) + "\r\n";
  // Five lines of fixed length come first: "Version:0.9", then four
  // offsets of ten digits each.
  const size_t start = std::string_view("Version:0.9\r\n").size() +
                       std::string_view("StartHTML:0000000000\r\n").size() +
                       std::string_view("EndHTML:0000000000\r\n").size() +
                       std::string_view("StartFragment:0000000000\r\n").size() +
                       std::string_view("EndFragment:0000000000\r\n").size() + source.size();
  const size_t end = start + document.size();
  char header[160];
  std::snprintf(header, sizeof header,
                "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\nEndFragment:%010zu\r\n",
                start, end, start, end);
  return header + source + document;
}

ConvertedClipboard ConvertClipboardHtml(Clipboard& clipboard, const std::function<void(bool)>& busy) {
  const std::vector<std::string> types = clipboard.Types();
  const bool hasHtml = Offers(types, kHtmlType);
  if (!hasHtml) return {};
  const bool hasRtf = Offers(types, kRtfType);
  const bool hasText = OffersPlainText(types);

  std::optional<std::string> html;
  bool convert = !hasRtf || !hasText;
  bool forced = false;
  if (hasRtf) html = clipboard.Read(kHtmlType);
  if (!convert) {
    if (FromUtf8(clipboard.Text(), CodePage::Cp1250).find("??") != std::string::npos) convert = forced = true;
  }
  if (!convert) {
    if (!html) html = clipboard.Read(kHtmlType);
    if (html && HoldsScript(*html)) convert = forced = true;
  }
  if (convert && hasRtf && html && html->size() > kUnforcedHtmlLimit && !forced) convert = false;
  if (!convert) return {};

  if (!html) html = clipboard.Read(kHtmlType);
  if (!html) return {};
  std::optional<std::string> rtf = RichTextOf(clipboard, types, *html, busy);
  // The converter has shown its refusal; the user's clipboard stays as it was.
  if (!rtf) return {HtmlConversion::Refused, {}};

  ConvertedClipboard converted{HtmlConversion::Converted, {}};
  if (rtf->empty()) return converted;
  converted.plainText = RtfToPlainText(*rtf);
  clipboard.Write({{kPlainTextType, converted.plainText}, {kRtfType, *rtf}});
  return converted;
}

std::string ClipboardHtmlText(Clipboard& clipboard, const std::function<void(bool)>& busy) {
  const std::vector<std::string> types = clipboard.Types();
  if (!Offers(types, kHtmlType)) return {};
  const std::optional<std::string> html = clipboard.Read(kHtmlType);
  if (!html) return {};
  const std::optional<std::string> rtf = RichTextOf(clipboard, types, *html, busy);
  return rtf ? RtfToPlainText(*rtf) : std::string();
}

}  // namespace vokra
