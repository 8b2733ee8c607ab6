#include "keyboard/key_stroke.h"

#include "keyboard/key_lists.h"
#include "keyboard/keyboard_remapper.h"

namespace vokra {

namespace {

constexpr int kScanEqualsKey = 13;

// The message as the loop finally removes it: looked at once, then removed,
// each pass starting from the message as queued.
KeyMessage PassTwice(KeyboardRemapper& remapper, const KeyMessage& queued, const KeyModifiers& modifiers) {
  KeyMessage message;
  for (bool removed : {false, true}) {
    message = queued;
    remapper.HookMessage(kHookAction, removed, message, modifiers);
  }
  return message;
}

}  // namespace

uint32_t HookedVirtualKey(int scanCode) {
  if (scanCode == kScanEqualsKey) return kVkOemPlus;
  if (scanCode == kScanBackslashKey) return kVkOem5;
  return 0;
}

KeyStrokeResult DeliverKeyStroke(KeyboardRemapper& remapper, int scanCode, std::optional<uint8_t> typed,
                                 const KeyModifiers& modifiers) {
  const int64_t lParam = KeyLParam(scanCode >= 1 && scanCode <= 0xFF ? scanCode : 0, false, modifiers.alt);
  using Kind = KeyStrokeResult::Kind;
  if (const uint32_t virtualKey = HookedVirtualKey(scanCode)) {
    const KeyMessage down = PassTwice(remapper, {kWmKeyDown, virtualKey, lParam}, modifiers);
    if (down.message == kWmDeadChar) return {Kind::Dead, 0};
    // A key-down the hook rewrote carries the character itself; the loop
    // makes no second character of it.
    if (down.wParam != virtualKey) return {Kind::Produced, static_cast<uint8_t>(down.wParam & 0xFF)};
  }
  if (!typed) return {};
  const KeyMessage character = PassTwice(remapper, {kWmChar, *typed, lParam}, modifiers);
  if (character.message == kWmDeadChar) return {Kind::Dead, 0};
  const auto produced = static_cast<uint8_t>(character.wParam & 0xFF);
  if (produced == *typed) return {};
  return {Kind::Produced, produced};
}

}  // namespace vokra
