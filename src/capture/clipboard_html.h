#pragma once
// Web-page data on the clipboard turned into rich text and plain text: the
// decision whether the clipboard's HTML is converted, the description
// header the converter expects in front of it, and the conversion that
// leaves rich text and its plain text on the clipboard.
#include <functional>
#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace vokra {

inline constexpr char kHtmlType[] = "text/html";
inline constexpr char kRtfType[] = "text/rtf";
inline constexpr char kPlainTextType[] = "text/plain";
// Where Firefox names the page a selection was copied from (UTF-16).
inline constexpr char kSourceUrlType[] = "text/x-moz-url-priv";

// With rich text beside it, longer HTML is converted only when forced.
inline constexpr size_t kUnforcedHtmlLimit = 200000;
// Longer HTML is converted under the wait cursor.
inline constexpr size_t kBusyHtmlLength = 20000;

// The page address in the data of text/x-moz-url-priv (UTF-16 or UTF-8,
// the address on its first line), as UTF-8; empty when there is none.
std::string SourceUrlOf(std::string_view data);

// The clipboard description header in front of HTML as other desktops
// deliver it: Version, the StartHTML/EndHTML/StartFragment/EndFragment byte
// offsets and, when known, SourceURL. HTML without a document type
// declaration gets one, so that the converter's header rule removes the
// header and nothing of it reaches the text.
std::string WithClipboardHeader(std::string_view html, std::string_view sourceUrl);

enum class HtmlConversion {
  NotNeeded,  // the clipboard is left as it was
  Converted,  // the clipboard now holds the rich text and its plain text
  Refused,    // the converter refused the HTML (and said so); nothing is pasted
};

struct ConvertedClipboard {
  HtmlConversion result = HtmlConversion::NotNeeded;
  std::string plainText;  // UTF-8, when converted
};

// Decides whether the clipboard's HTML is converted and converts it:
// - HTML without rich text or without plain text beside it: converted;
// - otherwise converted only when the plain text has "??" in the Central
//   European code page (characters it cannot hold) or the HTML holds a
//   script; with rich text beside it, HTML over 200,000 characters is not
//   converted unless one of those forces it.
// The converted rich text (without its final character) and the plain text
// read back from it replace the clipboard's content. `busy` is told when a
// long conversion starts (true) and ends (false).
ConvertedClipboard ConvertClipboardHtml(Clipboard& clipboard, const std::function<void(bool)>& busy = {});

// The plain text of the clipboard's HTML, converted in memory: the clipboard
// is left as it is. Empty when it offers no HTML or the converter refused it
// (and said so).
std::string ClipboardHtmlText(Clipboard& clipboard, const std::function<void(bool)>& busy = {});

}  // namespace vokra
