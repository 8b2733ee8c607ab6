#pragma once
// The last pass of the HTML-to-RTF conversion: the UTF-8 text is rebuilt for
// RTF. Letters outside ASCII become \'xx escapes in the variant of the
// current font family that holds them (…2 Central European, …1 Cyrillic,
// …0 Western), a few punctuation marks become control words, runs of blanks
// shrink to one, and the document is closed.
#include <string>
#include <string_view>

namespace vokra {

// `familyDigit` is the family of the default font ('1', '2' or '3'); a
// "\f" and a digit in the text switches it.
std::string EscapeForRtf(std::string_view text, char familyDigit);

}  // namespace vokra
