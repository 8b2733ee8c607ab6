#pragma once
// Rich text in, plain text out: what pasting RTF into a plain-text box gives.
// It reads everything the HTML-to-RTF conversion writes and the common rest
// of RTF: groups, control words and symbols, the font table with its
// character sets (each font's code page decides what a \'xx byte means),
// \uN with its \ucN fallback count, \par, \line, \tab, \bullet, dashes and
// quotes, and it skips destinations that are not text.
#include <string>
#include <string_view>

namespace vokra {

// The text as UTF-8; paragraph and line marks become "\n". Malformed input
// (unbalanced braces, cut-off escapes) gives whatever text could be read.
std::string RtfToPlainText(std::string_view rtf);

}  // namespace vokra
