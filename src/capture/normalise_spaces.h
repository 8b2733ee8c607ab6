#pragma once
// The clean-up of text that arrives from another program, and the limits it
// must keep to enter the input box.
#include <cstddef>
#include <string>
#include <string_view>

namespace vokra {

// A paste into the input box keeps at most this many characters.
inline constexpr size_t kPastedTextLimit = 238;
// A captured or watched text is looked up only with 1 to this many characters.
inline constexpr size_t kCapturedTextLimit = 240;

// Line breaks (CR, CR LF, LF) and tabs become one blank each; then the
// blanks at both ends go. Works on UTF-8 and single-byte text alike.
std::string NormaliseSpaces(std::string_view text);

// Text as a paste leaves it in the input box: NormaliseSpaces, then the
// first 238 characters. Only the start of a long text is looked at.
std::string PastedText(std::string_view text);

// The number of characters (code points) of UTF-8 text.
size_t CharacterCount(std::string_view utf8);
// The first `limit` characters of UTF-8 text.
std::string FirstCharacters(std::string_view utf8, size_t limit);

// Whether a captured text (UTF-8) may be looked up: 1 to 240 characters.
bool IsAcceptedCapture(std::string_view utf8);

}  // namespace vokra
