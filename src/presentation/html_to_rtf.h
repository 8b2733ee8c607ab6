#pragma once
// Web-page clipboard data (HTML, UTF-8, with its clipboard description
// header) to rich text that keeps paragraphs, table cells, bullets, bold,
// underline, links, headings, fonts, sizes and colours, and shows Czech and
// other Central European, Western and Cyrillic letters in the right code
// page of a three-family font table.
#include <cstddef>
#include <string>
#include <string_view>

namespace vokra {

// Longer clipboard HTML (in bytes) is refused.
inline constexpr size_t kHtmlToRtfMaxLength = 300000;
// Message string shown when the HTML is longer than that.
inline constexpr int kCopiedTextTooLong = 490000;

// The RTF document for `html`. An over-long input is refused with a message
// through Messages() and gives an empty result. Never fails otherwise:
// malformed HTML passes through the rules, and what is left of any tag is
// removed.
std::string HtmlToRtf(std::string_view html);

}  // namespace vokra
