#pragma once
// The two keys left of 1 and left of Enter (scan codes 41 and 43) are looked
// up in a small key list before the layout table; the list is chosen by the
// layout type and gives, per accent state and Shift, the entry of each key.
#include <cstdint>

namespace vokra {

constexpr int kScanGraveKey = 41;
constexpr int kScanBackslashKey = 43;

enum class KeyList {
  A,  // Central European types 1, 2, 3 and 7: semicolon and an accent key
  B,  // Western types 4, 5 and 6: grave accent and backslash
  C,  // Cyrillic types 8 and 9: yo and backslash
};

// The list of a layout type (0, 1, 2, 3, 7 and any other number: A).
KeyList KeyListOfType(int type);

// The entry for scan code 41 or 43 (a character byte or kDeadKey3), or
// kEntryNone for any other scan code.
uint8_t KeyListEntry(KeyList list, int scanCode, int accentState, bool shift);

}  // namespace vokra
