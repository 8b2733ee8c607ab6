#include "dictionary/forms/grm_file.h"

#include "dictionary/forms/read_only_file.h"

namespace vokra {
namespace {

// Collects the entry from bytes that start at the entry's offset. Returns
// true once the entry is complete ("]" seen or the 121 bytes collected);
// false when the bytes ran out first (more may follow in the file).
struct GrmCollector {
  std::string entry;
  bool started = false;

  bool Feed(std::string_view bytes) {
    for (char c : bytes) {
      if (!started) {
        if (c != '[') continue;
        started = true;
      } else if (c == ']') {
        return true;
      }
      entry.push_back(c);
      if (entry.size() >= kMaxGrmEntry) return true;
    }
    return false;
  }
};

bool OffsetFits(std::int64_t offset, std::int64_t size) { return offset >= 1 && offset < size - 1; }

}  // namespace

std::string ReadGrmEntry(const std::filesystem::path& file, std::int64_t offset) {
  ReadOnlyFile grm;
  if (!grm.Open(file) || !OffsetFits(offset, grm.size())) return {};
  GrmCollector collector;
  std::string chunk;
  constexpr std::size_t kChunk = 4096;
  for (std::int64_t at = offset; at < grm.size(); at += kChunk) {
    if (!grm.ReadAt(at, kChunk, &chunk)) return {};
    if (collector.Feed(chunk) || chunk.size() < kChunk) break;
  }
  return collector.entry;
}

std::string GrmEntryAt(std::string_view fileBytes, std::int64_t offset) {
  const auto size = static_cast<std::int64_t>(fileBytes.size());
  if (!OffsetFits(offset, size)) return {};
  GrmCollector collector;
  collector.Feed(fileBytes.substr(static_cast<std::size_t>(offset)));
  return collector.entry;
}

std::int64_t ParseGrmOffset(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return -1;
  std::size_t end = text.find_last_not_of(' ') + 1;
  text = text.substr(begin, end - begin);
  if (text.size() > 15) return -1;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string GrmFileName(std::string_view setName, int direction) {
  std::size_t dot = setName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string base(setName.substr(0, dot));
  // The home side typed: the first two characters (one language code) go to
  // the end, so ENCZ becomes CZEN.
  if (direction == 1 && base.size() >= 2) base = base.substr(2) + base.substr(0, 2);
  return base + ".GRM";
}

}  // namespace vokra
