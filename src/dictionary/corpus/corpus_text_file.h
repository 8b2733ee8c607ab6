#pragma once
// One step of the search through a corpus or grammar file: scan the bytes
// from a position (the cached bytes, or a chunk read from the file) for the
// key and hand back the record that holds the first match.
#include <cstdint>
#include <filesystem>
#include <string>

#include "dictionary/corpus/corpus_file_cache.h"
#include "dictionary/corpus/corpus_matcher.h"

namespace vokra {

// Results of SearchTextFile.
constexpr int kTextFound = 1;
constexpr int kTextNotInChunk = 0;
constexpr int kTextNoMemory = -1;
constexpr int kTextNothingLeft = -3;
constexpr int kTextCannotOpen = -4;
constexpr int kTextOutsideFile = -6;

// The most record text kept after a match, and before it when the record
// start lies further back than the bytes at hand.
constexpr std::size_t kRecordTextAfterMatch = 1000;
constexpr std::size_t kRecordTextBeforeMatch = 4000;

struct TextFileHit {
  std::string recordText;  // links rewritten as 0x03, decimal value, 0x04
  int keyOffset = 0;       // where the match begins in recordText
  std::int64_t recordStart = 0;  // file offset of the record (identifies it)
};

// Searches `file` from *position. Bytes loaded in the cache are scanned in
// memory; otherwise `chunkSize` bytes are read and scanned. On a match the
// record is returned and *position moves behind the record (a record is
// found once); when the chunk holds no match, *position moves to where the
// next chunk starts.
int SearchTextFile(CorpusFileCache& cache, const std::filesystem::path& file,
                   std::int64_t* position, TextFileHit* hit, const CorpusMatcher& matcher,
                   std::size_t chunkSize);

// Rewrites the links of raw record bytes (0x03 + three bytes) as 0x03, the
// decimal value and 0x04; a link cut by the end of the bytes is dropped.
// *offset (a position in `raw`, may be null) is moved with the text.
std::string RewriteLinks(std::string_view raw, int* offset);

}  // namespace vokra
