#pragma once
// Writes a pair of parallel corpora from sentence pairs: record i of the
// foreign corpus (ENCZ.TCX) holds the foreign text of pair i, record i of
// the home corpus (CZEN.TCX) its home text, and each links to the other.
//
// Record layout (code page 1250):
//   text, a blank, link, the byte 1
//   link = the byte 3 and three bytes, little-endian: 1 + the offset of the
//          linked record in the other corpus.
// The display shows the linked record's text in the link's place, so a
// found record reads "piece of cake hračka". A text repeated by several
// pairs gets a record per pair: every record has exactly one translation,
// which keeps the annotation unambiguous.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/phrase/phrase_table_writer.h"

namespace vokra::make {

// A link holds three bytes: 1 + an offset must fit them.
constexpr std::int64_t kMaxCorpusBytes = (std::int64_t{1} << 24) - 1;

struct ParallelCorpora {
  std::string foreign;  // the bytes of the foreign corpus
  std::string home;
  long records = 0;     // in each corpus
};

// Builds both corpora in memory; false with a message when a corpus would
// grow past what a link can address. Pairs whose texts are empty or hold
// control bytes (which would break the record stream) are left out.
bool BuildParallelCorpora(const std::vector<SentencePair>& pairs, ParallelCorpora* out,
                          std::string* error);

// Builds and writes the two files, replacing older ones. Empty text on
// success, else what went wrong.
std::string WriteParallelCorpora(const std::filesystem::path& foreignPath,
                                 const std::filesystem::path& homePath,
                                 const std::vector<SentencePair>& pairs, ParallelCorpora* built);

}  // namespace vokra::make
