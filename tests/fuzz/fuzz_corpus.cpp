// Fuzzes the corpus readers: the matcher over hostile record bytes, the
// record-to-block conversion and the chunked file search.
//
// Input: byte 0 options, byte 1 key length (mod 16), then the key, then the
// corpus bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dictionary/corpus/corpus_record.h"
#include "dictionary/corpus/corpus_text_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vokra;
  if (size < 2) return 0;
  const int options = (data[0] & 0x03) == 0x03 ? kMatchCaseSensitive | kMatchSpaceOrPunct
                      : (data[0] & 1)         ? kMatchCaseSensitive
                                              : 0;
  const size_t keyLength = std::min<size_t>(data[1] % 16, size - 2);
  const std::string key(reinterpret_cast<const char*>(data + 2), keyLength);
  const std::string bytes(reinterpret_cast<const char*>(data + 2 + keyLength), size - 2 - keyLength);

  static const CaseFold fold;
  const CorpusMatcher matcher(key, options, fold);
  // In memory: every match lies inside the bytes and scans always advance.
  size_t from = 0;
  for (int guard = 0; from < bytes.size() && guard < 10000; ++guard) {
    const MatchScan scan = matcher.Scan(bytes, from, std::min(bytes.size(), from + 7), from == 0);
    if (scan.found) {
      Check(scan.matchStart >= from && scan.matchEnd <= bytes.size());
      from = scan.matchEnd > from ? scan.matchEnd : from + 1;
    } else {
      Check(scan.resume > from || from + 7 >= bytes.size());
      from = scan.resume > from ? scan.resume : from + 1;
    }
  }

  // Record conversion with a parallel reader over the same bytes.
  const ParallelRecordReader parallel = [&](std::int64_t offset, std::string* text) {
    if (offset < 0 || offset >= static_cast<std::int64_t>(bytes.size())) return false;
    *text = LinkedRecordText(std::string_view(bytes).substr(static_cast<size_t>(offset)));
    return true;
  };
  int offset = static_cast<int>(bytes.size() / 2);
  const std::string record = RewriteLinks(bytes, &offset);
  const HitBlockDraft block = CorpusRecordToBlock(record, offset, key, 1 + (data[0] >> 7), parallel, fold);
  Check(!block.items.empty());
  const auto mark = block.items[0].FirstMark();
  Check(mark[0] < 0 || mark[0] + mark[1] <= static_cast<int>(block.items[0].text.size()));

  // The chunked file search over the same bytes in a memory file.
  const int fd = memfd_create("fuzz_corpus", 0);
  if (fd < 0) return 0;
  if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
    CorpusFileCache cache;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::int64_t position = 0;
    TextFileHit hit;
    for (int guard = 0; guard < 10000; ++guard) {
      const std::int64_t before = position;
      const int result = SearchTextFile(cache, path, &position, &hit, matcher, 1 + data[0] % 64);
      if (result != kTextFound && result != kTextNotInChunk) break;
      Check(position > before);
      if (result == kTextFound) Check(hit.keyOffset >= 0 && hit.keyOffset <= static_cast<int>(hit.recordText.size()));
    }
  }
  close(fd);
  return 0;
}
