#include "keyboard/us_keyboard.h"

#include "keyboard/key_lists.h"
#include "keyboard/layout_tables.h"

namespace vokra {

namespace {
constexpr int kScanSpace = 57;
// Layout type 4 with key list B is the US keyboard itself.
constexpr int kUsLayoutType = 4;
}  // namespace

uint8_t UsKeyboardCharacter(int scanCode, bool shift) {
  if (scanCode == kScanSpace) return ' ';
  if (scanCode == kScanGraveKey || scanCode == kScanBackslashKey)
    return KeyListEntry(KeyListOfType(kUsLayoutType), scanCode, 0, shift);
  return LayoutTableOf(kUsLayoutType, Arrangement::Qwerty).Entry(scanCode, 0, shift);
}

}  // namespace vokra
