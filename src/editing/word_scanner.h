#pragma once
// Finds the words of a field for the spelling check. A word starts with a
// letter (and the underscores right before it) and runs over letters,
// apostrophes and digits; an apostrophe at its end is not part of it. A
// word right after a backslash is passed over when the scan starts on it;
// a backslash before the next word found otherwise ends the check.
#include <cstddef>
#include <optional>
#include <string_view>

#include "editing/letter_class.h"

namespace vokra {

struct WordBounds {
  size_t start = 0, end = 0;  // [start, end) in the field's text
  size_t length() const { return end - start; }
};

// The next word at or after `position` (a position inside a word means that
// word, from its start); nothing when no word follows.
std::optional<WordBounds> NextWord(std::string_view text, size_t position, const LetterClass& letters);

}  // namespace vokra
