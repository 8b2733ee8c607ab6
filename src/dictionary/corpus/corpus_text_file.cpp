#include "dictionary/corpus/corpus_text_file.h"

#include <algorithm>
#include <new>

namespace vokra {

namespace {

// The bytes of the record holding a match at `matchStart`, from `start` up
// to the record end (not included) or kRecordTextAfterMatch bytes after the
// match, walking links as units. Returns the raw bytes and where the record
// ended (the offset after its end byte, or the cut point).
struct RawRecord {
  std::string bytes;
  std::int64_t next = 0;
};

RawRecord ReadRecord(CorpusFileCache& cache, const CorpusFileCache::Slot* slot,
                     const std::filesystem::path& source, std::int64_t start,
                     std::int64_t matchStart, std::size_t keyLength) {
  const std::int64_t cut = matchStart + static_cast<std::int64_t>(keyLength + kRecordTextAfterMatch);
  const std::size_t want = static_cast<std::size_t>(cut - start) + kLinkBytes;
  std::string bytes;
  if (slot && slot->loaded && start + static_cast<std::int64_t>(want) <=
                                  static_cast<std::int64_t>(slot->bytes.size())) {
    bytes.assign(slot->bytes, static_cast<std::size_t>(start), want);
  } else {
    cache.ReadAt(source, start, want, &bytes);
  }
  RawRecord record;
  std::size_t i = 0;
  const std::size_t limit = static_cast<std::size_t>(cut - start);
  while (i < bytes.size() && i < limit) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == kRecordEnd) {
      record.bytes = bytes.substr(0, i);
      record.next = start + static_cast<std::int64_t>(i) + 1;
      return record;
    }
    i += c == kLinkMark ? kLinkBytes : 1;
  }
  i = std::min(i, bytes.size());
  record.bytes = bytes.substr(0, i);
  record.next = start + static_cast<std::int64_t>(i);
  return record;
}

// The start of the record that holds the aligned offset `aligned`, looking
// back at most kRecordTextBeforeMatch bytes; `aligned` itself when no start
// is found there. A byte 1 counts as a record end only when walking forward
// from it over links lands exactly on `aligned` (a link value byte that
// happens to be 1 does not).
std::int64_t RecordStartBefore(CorpusFileCache& cache, const CorpusFileCache::Slot* slot,
                               const std::filesystem::path& source, std::int64_t aligned) {
  const std::int64_t from = std::max<std::int64_t>(0, aligned - static_cast<std::int64_t>(kRecordTextBeforeMatch));
  if (from == aligned) return aligned;
  std::string bytes;
  const std::size_t count = static_cast<std::size_t>(aligned - from);
  if (slot && slot->loaded && aligned <= static_cast<std::int64_t>(slot->bytes.size()))
    bytes.assign(slot->bytes, static_cast<std::size_t>(from), count);
  else
    cache.ReadAt(source, from, count, &bytes);
  if (bytes.size() != count) return aligned;
  for (std::size_t q = bytes.size(); q-- > 0;) {
    if (static_cast<unsigned char>(bytes[q]) != kRecordEnd) continue;
    std::size_t i = q + 1;
    while (i < bytes.size()) i += static_cast<unsigned char>(bytes[i]) == kLinkMark ? kLinkBytes : 1;
    if (i == bytes.size()) return from + static_cast<std::int64_t>(q) + 1;
  }
  return from == 0 ? 0 : aligned;
}

}  // namespace

std::string RewriteLinks(std::string_view raw, int* offset) {
  std::string out;
  out.reserve(raw.size() + 16);
  const int target = offset ? *offset : -1;
  for (std::size_t i = 0; i < raw.size();) {
    if (static_cast<int>(i) == target) *offset = static_cast<int>(out.size());
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c != kLinkMark) {
      out += raw[i++];
      continue;
    }
    if (i + kLinkBytes > raw.size()) break;
    const long value = static_cast<unsigned char>(raw[i + 1]) +
                       256L * static_cast<unsigned char>(raw[i + 2]) +
                       65536L * static_cast<unsigned char>(raw[i + 3]);
    out += static_cast<char>(kLinkMark);
    out += std::to_string(value);
    out += static_cast<char>(kLinkEnd);
    i += kLinkBytes;
  }
  return out;
}

int SearchTextFile(CorpusFileCache& cache, const std::filesystem::path& file,
                   std::int64_t* position, TextFileHit* hit, const CorpusMatcher& matcher,
                   std::size_t chunkSize) {
  try {
    const CorpusFileCache::Slot* slot = cache.SlotFor(file);
    const std::filesystem::path source = cache.SourceOf(file);
    const std::int64_t size = cache.SizeOf(source);
    if (size < 0) return kTextCannotOpen;
    const std::int64_t pos = *position;
    if (pos < 0 || pos > size) return kTextOutsideFile;
    if (pos == size) return kTextNothingLeft;
    chunkSize = std::max<std::size_t>(chunkSize, 1);

    // The bytes to scan: `window` starts at file offset `base`; the scan runs
    // over [from, limit) and may look one byte back and a key's length ahead.
    std::string_view window;
    std::int64_t base = 0;
    std::size_t from = 0, limit = 0;
    // Loaded bytes serve while a match starting at the position would end
    // inside them (all of them when they are the whole file).
    const std::int64_t loaded = slot && slot->loaded ? static_cast<std::int64_t>(slot->bytes.size()) : 0;
    const std::int64_t tail = loaded < size ? static_cast<std::int64_t>(matcher.coreLength()) + 1 : 0;
    if (pos < loaded - tail) {
      window = slot->bytes;
      from = static_cast<std::size_t>(pos);
      limit = static_cast<std::size_t>(loaded - tail);
    } else {
      base = pos > 0 ? pos - 1 : 0;
      const std::size_t want = chunkSize + (pos > 0 ? 1 : 0) + matcher.coreLength() + 1;
      if (!cache.ReadChunk(source, base, want, &window)) return kTextCannotOpen;
      from = static_cast<std::size_t>(pos - base);
      limit = std::min(window.size(), from + chunkSize);
    }

    const MatchScan scan = matcher.Scan(window, from, limit, pos == 0);
    if (!scan.found) {
      // Start the next chunk at the last record start seen, so that a match
      // in the record cut by this chunk's end finds its whole record.
      std::size_t resume = scan.resume;
      if (scan.recordStartKnown && scan.recordStart > from && scan.recordStart < resume &&
          base + static_cast<std::int64_t>(window.size()) < size)
        resume = scan.recordStart;
      *position = base + static_cast<std::int64_t>(std::max(resume, from + 1));
      if (*position > size) *position = size;
      return kTextNotInChunk;
    }

    const std::int64_t matchStart = base + static_cast<std::int64_t>(scan.matchStart);
    std::int64_t recordStart = base + static_cast<std::int64_t>(scan.recordStart);
    if (!scan.recordStartKnown) recordStart = RecordStartBefore(cache, slot, source, recordStart);
    recordStart = std::max(recordStart, matchStart - static_cast<std::int64_t>(kRecordTextBeforeMatch));
    RawRecord record =
        ReadRecord(cache, slot, source, recordStart, matchStart, scan.matchEnd - scan.matchStart);
    int keyOffset = static_cast<int>(matchStart - recordStart);
    hit->recordText = RewriteLinks(record.bytes, &keyOffset);
    hit->keyOffset = keyOffset;
    hit->recordStart = recordStart;
    *position = std::max(record.next, matchStart + 1);
    return kTextFound;
  } catch (const std::bad_alloc&) {
    return kTextNoMemory;
  }
}

}  // namespace vokra
