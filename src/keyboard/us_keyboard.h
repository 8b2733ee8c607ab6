#pragma once
// The character a US keyboard types for a set-1 scan code: the typed
// character that reaches the remapper before it rewrites it.
#include <cstdint>

namespace vokra {

// The character (ASCII) of a key without or with Shift; 0 when the key
// types no character.
uint8_t UsKeyboardCharacter(int scanCode, bool shift);

}  // namespace vokra
