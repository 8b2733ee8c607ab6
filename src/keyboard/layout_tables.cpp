#include "keyboard/layout_tables.h"

#include <algorithm>
#include <iterator>

#include "keyboard/layout_rows.h"

namespace vokra {

namespace {

// First scan code of each key row.
constexpr int kNumberRowStart = 2;
constexpr int kTopRowStart = 16;
constexpr int kHomeRowStart = 30;
constexpr int kBottomRowStart = 44;

// The two keys that qwertz exchanges.
constexpr int kScanY = 21;
constexpr int kScanZ = 44;

template <size_t N>
void PlaceRow(LayoutBlock& block, int firstScanCode, const uint8_t (&row)[N]) {
  std::copy(std::begin(row), std::end(row), block.begin() + (firstScanCode - 1));
}

LayoutBlock ExpandRows(const keyboard_data::BlockRows& rows) {
  LayoutBlock block{};  // keys outside the four rows stay kEntryNone
  PlaceRow(block, kNumberRowStart, rows.number);
  PlaceRow(block, kTopRowStart, rows.top);
  PlaceRow(block, kHomeRowStart, rows.home);
  PlaceRow(block, kBottomRowStart, rows.bottom);
  return block;
}

// Type 7 differs further in its qwertz accent blocks: accent state 1 puts
// c-acute and l-acute on the 7 and 8 keys (scan codes 8 and 9) instead of
// z-acute and c-acute, and micro sign and m trade places on the m key
// (scan code 50) between accent states 1 and 2.
struct QwertzChange {
  int accentState;
  bool shift;
  int scanCode;
  uint8_t entry;
};
constexpr QwertzChange kType7QwertzChanges[] = {
    {1, false, 8, 0xE6},   // c-acute
    {1, false, 9, 0xE5},   // l-acute
    {1, true, 8, 0xC6},    // C-acute
    {1, true, 9, 0xC5},    // L-acute
    {1, false, 50, 0xB5},  // micro sign
    {2, false, 50, 'm'},
};

}  // namespace

LayoutTable::LayoutTable(int type, Arrangement arrangement)
    : type_(type),
      arrangement_(arrangement),
      codePage_(type == 8 || type == 9 ? CodePage::Cp1251 : CodePage::Cp1250) {
  for (const auto& rows : keyboard_data::QwertyRows(type)) blocks_.push_back(ExpandRows(rows));
  if (blocks_.empty()) blocks_.resize(2);  // no such type: nothing is remapped
  if (arrangement != Arrangement::Qwertz) return;
  for (auto& block : blocks_) std::swap(block[kScanY - 1], block[kScanZ - 1]);
  if (type != 7) return;
  for (const auto& change : kType7QwertzChanges)
    blocks_[2 * change.accentState + (change.shift ? 1 : 0)][change.scanCode - 1] = change.entry;
}

const LayoutBlock& LayoutTable::Block(int accentState, bool shift) const {
  if (accentState < 0 || accentState >= Layers()) accentState = 0;
  return blocks_[2 * accentState + (shift ? 1 : 0)];
}

uint8_t LayoutTable::Entry(int scanCode, int accentState, bool shift) const {
  if (scanCode < 1 || scanCode > kLayoutKeys) return kEntryNone;
  return Block(accentState, shift)[scanCode - 1];
}

const LayoutTable& LayoutTableOf(int type, Arrangement arrangement) {
  struct AllTables {
    std::vector<LayoutTable> qwerty, qwertz;
    AllTables() {
      for (int type = 1; type <= 9; ++type) {
        qwerty.emplace_back(type, Arrangement::Qwerty);
        qwertz.emplace_back(type, Arrangement::Qwertz);
      }
    }
  };
  static const AllTables tables;
  if (type < 1 || type > 9) type = 2;
  const auto& set = arrangement == Arrangement::Qwerty ? tables.qwerty : tables.qwertz;
  return set[type - 1];
}

}  // namespace vokra
