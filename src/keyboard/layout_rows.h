#pragma once
// The qwerty arrangement of each layout type as it was drawn up: one
// BlockRows per block, the keys of the four rows in key order (number row
// scan codes 2-13, top row 16-27, home row 30-40, bottom row 44-53). Blocks
// come in pairs, without and with Shift, base first and then accent states
// 1, 2, 3 as far as the type has them.
#include <cstdint>
#include <span>

namespace vokra::keyboard_data {

struct BlockRows {
  uint8_t number[12];
  uint8_t top[12];
  uint8_t home[11];
  uint8_t bottom[10];
};

// The blocks of a layout type 1 to 9; empty for other numbers.
std::span<const BlockRows> QwertyRows(int type);

}  // namespace vokra::keyboard_data
