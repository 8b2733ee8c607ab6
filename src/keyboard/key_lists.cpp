#include "keyboard/key_lists.h"

#include "keyboard/layout_tables.h"

namespace vokra {

namespace {

// The entries of the two keys (scan 41, scan 43) in one state.
struct KeyPair {
  uint8_t grave;
  uint8_t backslash;
};

// Rows of a list: [0] base, [1] accent states 1 and 2, [2] accent state 3;
// each without and with Shift.
struct ListRows {
  KeyPair rows[3][2];
};

constexpr uint8_t kDegree = 0xB0;  // code page 1250
constexpr uint8_t kYo = 0xB8;      // code page 1251
constexpr uint8_t kCapitalYo = 0xA8;

constexpr ListRows kListA = {{
    {{';', kDeadKey3}, {kDegree, '\''}},
    {{'`', '\\'}, {'~', '|'}},
    {{'`', kDeadKey3}, {'~', '\''}},
}};
constexpr ListRows kListB = {{
    {{'`', '\\'}, {'~', '|'}},
    {{'`', '\\'}, {'~', '|'}},
    {{'`', '\\'}, {'~', '|'}},
}};
constexpr ListRows kListC = {{
    {{kYo, '\\'}, {kCapitalYo, '/'}},
    {{kYo, '\\'}, {kCapitalYo, '/'}},
    {{kYo, '\\'}, {kCapitalYo, '/'}},
}};

int RowOfAccentState(int accentState) {
  if (accentState == 1 || accentState == 2) return 1;
  if (accentState == 3) return 2;
  return 0;
}

}  // namespace

KeyList KeyListOfType(int type) {
  switch (type) {
    case 4:
    case 5:
    case 6:
      return KeyList::B;
    case 8:
    case 9:
      return KeyList::C;
    default:
      return KeyList::A;
  }
}

uint8_t KeyListEntry(KeyList list, int scanCode, int accentState, bool shift) {
  if (scanCode != kScanGraveKey && scanCode != kScanBackslashKey) return kEntryNone;
  const ListRows& rows = list == KeyList::A ? kListA : list == KeyList::B ? kListB : kListC;
  const KeyPair& pair = rows.rows[RowOfAccentState(accentState)][shift ? 1 : 0];
  return scanCode == kScanGraveKey ? pair.grave : pair.backslash;
}

}  // namespace vokra
