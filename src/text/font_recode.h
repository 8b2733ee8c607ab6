#pragma once
// Re-encoding of letters between the dictionary's code pages and the
// character set of the outside vocabulary trainer's fonts. There are two
// table pairs, one for Cyrillic text and one for Latin text; member 1 of a
// pair is the letter table, member 2 the target table.
#include <string>
#include <string_view>

namespace vokra {

// Each byte found in table `from` is replaced by the byte at the same place
// of table `to` (first occurrence counts); other bytes are kept. `from` and
// `to` are 1 or 2; any other value leaves the text as it is.
std::string FontRecode(bool cyrillic, int from, int to, std::string_view text);

}  // namespace vokra
