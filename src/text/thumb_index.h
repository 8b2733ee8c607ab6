#pragma once
// The thumb index: fixed lists of two-character labels ("A ", "Aa", "Ae",
// ...) that map a word to a coarse place in the dictionary, used to jump
// through the word list by initial letters. The label "''" stands for
// everything before the letters.
#include <string>
#include <string_view>

namespace vokra {

// Label list classes: 0 Czech, 4 Russian, any other value Latin.
constexpr int kThumbClassCzech = 0;
constexpr int kThumbClassRussian = 4;

int ThumbLabelCount(int thumbClass);

// The label at index, with index clamped to 0..count - 1.
std::string ThumbLabel(int index, int thumbClass);

// The place of word among the labels: its first two characters (the word
// padded with a blank), lowered and encoded like a key of the given side,
// against the labels treated the same way; the first label not below them.
// Words before the first letter label give 0, an empty word gives 0 and a
// word past every label gives the label count.
int ThumbIndex(int thumbClass, bool foreignSide, std::string_view word);

}  // namespace vokra
