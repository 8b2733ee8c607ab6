#include "editing/word_scanner.h"

namespace vokra {

std::optional<WordBounds> NextWord(std::string_view text, size_t p, const LetterClass& letters) {
  const size_t n = text.size();
  auto isLetter = [&](size_t i) { return i < n && letters.IsLetter(text[i]); };
  auto backslashBefore = [&](size_t i) { return i > 0 && text[i - 1] == '\\'; };
  auto extend = [&](size_t start) {
    size_t end = start;
    while (start > 0 && text[start - 1] == '_') --start;  // "_name" is a word starting with "_"

    while (end < n && (isLetter(end) || text[end] == '\'' || letters.IsDigit(text[end]))) ++end;
    while (end > start + 1 && text[end - 1] == '\'') --end;
    return WordBounds{start, end};
  };
  if (p > n) return std::nullopt;
  if (isLetter(p)) {
    size_t start = p;
    while (start > 0 && isLetter(start - 1)) --start;
    if (!backslashBefore(start)) return extend(start);
    p = extend(start).end;  // a word after a backslash is passed over
  }
  while (p < n && !isLetter(p)) ++p;
  if (p >= n || backslashBefore(p)) return std::nullopt;
  return extend(p);
}

}  // namespace vokra
