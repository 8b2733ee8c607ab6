#pragma once
// Layout tables: for every layout type, blocks of 53 entries, one entry per
// keyboard scan code 1 to 53 (entry scan - 1). Blocks come in pairs, without
// and with Shift, one pair per accent state. An entry is a character byte
// (code page 1250; 1251 for types 8 and 9) or one of the markers below.
#include <array>
#include <cstdint>
#include <vector>

#include "text/codepage.h"

namespace vokra {

constexpr int kLayoutKeys = 53;

// Entries that are not characters.
constexpr uint8_t kEntryNone = 0;     // leave the typed character alone
constexpr uint8_t kEntryKeep = 1;     // the same
constexpr uint8_t kDeadKey1 = 2;      // accent key: accent state 1, or 2 with Shift
constexpr uint8_t kDeadKey2 = 3;      // accent key: accent state 2
constexpr uint8_t kDeadKey3 = 4;      // accent key: accent state 3 (key lists only)

// The letter arrangement: qwertz exchanges the keys of scan codes 21 and 44
// (y and z) in every block.
enum class Arrangement { Qwerty, Qwertz };

using LayoutBlock = std::array<uint8_t, kLayoutKeys>;

class LayoutTable {
 public:
  LayoutTable(int type, Arrangement arrangement);

  int type() const { return type_; }
  Arrangement arrangement() const { return arrangement_; }
  // The layers the table holds: 4 for types 1, 2, 3 and 7 (base and accent
  // states 1 to 3), 3 for types 5 and 6, 1 for types 4, 8 and 9. Accent
  // states past these use the base blocks.
  int Layers() const { return static_cast<int>(blocks_.size() / 2); }
  // The block of an accent state (0 base, 1 to 3) and Shift state.
  const LayoutBlock& Block(int accentState, bool shift) const;
  // The entry of a scan code 1 to 53; kEntryNone for other scan codes.
  uint8_t Entry(int scanCode, int accentState, bool shift) const;
  // The code page of the character entries.
  CodePage codePage() const { return codePage_; }

 private:
  int type_;
  Arrangement arrangement_;
  CodePage codePage_;
  std::vector<LayoutBlock> blocks_;  // pairs: [2 * state + shift]
};

// The shared tables, built on first use. Layout types outside 1 to 9 give
// the type-2 table.
const LayoutTable& LayoutTableOf(int type, Arrangement arrangement);

}  // namespace vokra
