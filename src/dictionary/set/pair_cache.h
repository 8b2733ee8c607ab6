#pragma once
// The decoded pairs of recently read records. The word list is refilled on
// every keystroke and mostly shows rows it showed a moment before; decoding
// a pair (alphabet codes to text, capital flags) is the larger part of
// reading a row, so its result is kept.
//
// A pair depends only on its record's bytes and the language the alphabets
// are chosen by, as long as no side names a chunk of the continuation table
// (whose text lives in another file): such pairs are never kept. An entry
// is used only while the record's bytes are byte for byte what they were
// when it was decoded, so a change made by this or another process is seen
// at the next read.
#include <array>
#include <string>
#include <string_view>

namespace vokra {

struct DecodedPair {
  std::string foreign, home, type, label;
};

class PairCache {
 public:
  // The pair decoded from exactly these record bytes, or null.
  const DecodedPair* find(long record, std::string_view bytes, int language) const;
  // The entry to decode record into; it becomes findable once kept.
  DecodedPair& slotFor(long record);
  void keep(long record, std::string_view bytes, int language);
  void clear();

 private:
  static constexpr std::size_t kEntries = 256;  // a few word-list pages
  struct Entry {
    long record = 0;  // 0: empty
    int language = -1;
    std::string bytes;
    DecodedPair pair;
  };
  std::array<Entry, kEntries> entries_;
};

}  // namespace vokra
