#pragma once
// One key press as the message loop hands it to the remapper's hook: the
// key-down of the two accent keys (virtual keys 0xBB and 0xDC, which the
// hook also rewrites), then the typed character, each message looked at and
// then removed, so each passes the hook twice. The desktop's key filter
// turns every key event into one such stroke.
#include <cstdint>
#include <optional>

#include "keyboard/key_messages.h"

namespace vokra {

class KeyboardRemapper;

// The virtual key a US keyboard sends for a set-1 scan code, as far as the
// hook cares: 0xBB for the "=" key (13), 0xDC for the backslash key (43),
// 0 for every other key.
uint32_t HookedVirtualKey(int scanCode);

struct KeyStrokeResult {
  enum class Kind {
    Unchanged,  // the key types what it typed
    Produced,   // the key types `character` (a byte of the active table's code page)
    Dead,       // an accent key: nothing is typed
  };
  Kind kind = Kind::Unchanged;
  uint8_t character = 0;
};

// Passes one key through the hook. scanCode is the set-1 scan code (0 when
// unknown: such a key passes unchanged); typed is the character the system
// typed for it, nothing for a key that types none.
KeyStrokeResult DeliverKeyStroke(KeyboardRemapper& remapper, int scanCode, std::optional<uint8_t> typed,
                                 const KeyModifiers& modifiers);

}  // namespace vokra
