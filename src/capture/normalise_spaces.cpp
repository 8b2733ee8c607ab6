#include "capture/normalise_spaces.h"

#include <algorithm>

namespace vokra {

std::string NormaliseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += ' ';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n' || c == '\t') {
      out += ' ';
    } else {
      out += c;
    }
  }
  const size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = out.find_last_not_of(' ');
  return out.substr(first, last - first + 1);
}

namespace {

// A byte that starts a character (not a UTF-8 continuation byte).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string PastedText(std::string_view text) {
  const size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
  // Each character kept comes from at most two characters (CR LF) of at
  // most four bytes each; a few more bytes keep the last one whole.
  const std::string_view window = text.substr(start, kPastedTextLimit * 8 + 8);
  return FirstCharacters(NormaliseSpaces(window), kPastedTextLimit);
}

size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (char c : utf8) count += StartsCharacter(c) ? 1 : 0;
  return count;
}

std::string FirstCharacters(std::string_view utf8, size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (!StartsCharacter(utf8[i])) continue;
    if (count == limit) return std::string(utf8.substr(0, i));
    ++count;
  }
  return std::string(utf8);
}

bool IsAcceptedCapture(std::string_view utf8) {
  const size_t n = CharacterCount(utf8);
  return n >= 1 && n <= kCapturedTextLimit;
}

}  // namespace vokra
