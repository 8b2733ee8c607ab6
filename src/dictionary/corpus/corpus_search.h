#pragma once
// Searching the corpus and grammar files of a language pair.
//
// Names come from the language module's string 2101 + language number (such
// as "ENCZ.DBF"): the text before its last "."; with the home side typed the
// two halves of the name are swapped ("CZEN"). The grammar file is
// name + ".GRM", the corpus name + ".TCX", and the parallel corpus (where
// links point) the swapped name + ".TCX".
#include <cstdint>
#include <filesystem>
#include <string>

#include "dictionary/corpus/corpus_file_cache.h"
#include "dictionary/corpus/corpus_hit_log.h"
#include "dictionary/corpus/corpus_matcher.h"
#include "dictionary/corpus/corpus_record.h"
#include "dictionary/phrase/hit_sink.h"

namespace vokra {

class Pump;

// What a corpus search needs from the dictionary it runs for.
struct CorpusContext {
  std::filesystem::path dataFolder;  // where the language's files live
  CorpusFileCache* cache = nullptr;
  Pump* pump = nullptr;              // polled between chunks; Escape stops
};

// The file of a kind for a set name ("ENCZ.DBF") and swap; empty when the
// name gives none.
std::string CorpusFileName(std::string_view setName, bool swap, int fileKind);

// Searches one file and adds a block per found record (at most maxHits).
// With kMatchRequireFollower a record counts only when it also holds
// `follower` followed by a space, "." or "?". Returns the blocks added.
int SearchCorpusFile(const CorpusContext& context, bool swap, int languageNumber, int maxHits,
                     int fileKind, std::string_view key, int options, std::string_view follower,
                     const CaseFold& fold, CorpusHitLog& log, HitSink& sink);

// The chunk size of the n-th read since the last hit (or since the start
// when there was none yet).
std::size_t CorpusChunkSize(bool afterHit, int readsSinceHit);

}  // namespace vokra
