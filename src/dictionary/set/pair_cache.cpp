#include "dictionary/set/pair_cache.h"

namespace vokra {

const DecodedPair* PairCache::find(long record, std::string_view bytes, int language) const {
  const Entry& entry = entries_[static_cast<std::size_t>(record) % kEntries];
  if (record <= 0 || entry.record != record || entry.language != language || entry.bytes != bytes)
    return nullptr;
  return &entry.pair;
}

DecodedPair& PairCache::slotFor(long record) {
  Entry& entry = entries_[static_cast<std::size_t>(record) % kEntries];
  entry.record = 0;  // not findable while it is being filled
  return entry.pair;
}

void PairCache::keep(long record, std::string_view bytes, int language) {
  if (record <= 0) return;
  Entry& entry = entries_[static_cast<std::size_t>(record) % kEntries];
  entry.bytes.assign(bytes);
  entry.language = language;
  entry.record = record;
}

void PairCache::clear() {
  for (Entry& entry : entries_) entry.record = 0;
}

}  // namespace vokra
