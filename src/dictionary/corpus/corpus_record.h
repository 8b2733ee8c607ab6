#pragma once
// A found corpus or grammar record becomes a display block: the record's
// text cleaned for display, with the key marked and every link replaced by
// the linked record of the parallel corpus as an annotation.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/corpus/corpus_matcher.h"
#include "dictionary/phrase/hit_sink.h"

namespace vokra {

// File kinds searched.
constexpr int kCorpusGrammarFile = 1;
constexpr int kCorpusTextFile = 2;

// Groups of a block's first item.
constexpr int kGroupGrammar = 1;  // alternative palette with the foreign side typed
constexpr int kGroupLinked = 2;
constexpr int kGroupPlain = 3;

// The most annotations one block gets; further links are dropped.
constexpr int kMaxAnnotations = 32;
// The most bytes of a linked record shown.
constexpr std::size_t kLinkedRecordBytes = 1000;

// Reads the record at a byte offset of the parallel corpus, up to its end
// byte (at most kLinkedRecordBytes, links inside dropped); false when the
// offset lies outside the file or the file cannot be read.
using ParallelRecordReader = std::function<bool(std::int64_t offset, std::string* text)>;

// Cuts raw record bytes at the first record end (walking links as units)
// and drops the links. Used for linked records.
std::string LinkedRecordText(std::string_view raw);

// recordText: as SearchTextFile hands it on (links as 0x03, decimal, 0x04);
// keyOffset: where the matcher found the key; key: the search key.
HitBlockDraft CorpusRecordToBlock(const std::string& recordText, int keyOffset,
                                  std::string_view key, int fileKind,
                                  const ParallelRecordReader& parallel, const CaseFold& fold);

}  // namespace vokra
