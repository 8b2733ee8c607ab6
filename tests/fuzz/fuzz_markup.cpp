// Fuzzes the markup of hit blocks: items and marks from the input, the
// token stream built twice (it must not change), in both palettes.
//
// Input: items separated by the byte 0xFF; in each, the first 15 bytes give
// five marks (start, length, code as signed bytes), then group and override
// bytes, then the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "presentation/hit_block.h"
#include "presentation/hit_style.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vokra;
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size && parts.size() < 12; ++i) {
    if (data[i] == 0xFF) parts.emplace_back();
    else parts.back() += static_cast<char>(data[i]);
  }
  HitBlock block;
  for (const std::string& part : parts) {
    MarkValues starts = NoMarkStarts(), lengths = NoMarkValues(), codes = NoMarkValues();
    size_t at = 0;
    auto next = [&]() { return at < part.size() ? static_cast<int>(static_cast<signed char>(part[at++])) : -1; };
    for (int m = 0; m < kMarksPerItem; ++m) {
      starts[m] = next();
      lengths[m] = next();
      codes[m] = next();
    }
    const int group = next() & 3;
    const int styleOverride = next();
    block.AddItem(part.substr(std::min(at, part.size())), starts, lengths, group, &codes, styleOverride);
  }
  SetFindDirection(size % 2);
  std::string first, second;
  block.BuildMarkup(&first);
  block.BuildMarkup(&second);
  if (first != second) std::abort();
  return 0;
}
