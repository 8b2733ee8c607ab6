#include "dictionary/corpus/corpus_search.h"

#include "dictionary/corpus/corpus_text_file.h"
#include "dictionary/forms/grm_file.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/pump.h"

namespace vokra {

namespace {

// Whether `text` holds `word` followed by a space, "." or "?".
bool HoldsFollower(const std::string& text, std::string_view word, const CaseFold& fold) {
  if (word.empty()) return true;
  const std::string folded = fold.Fold(text);
  const std::string wanted = fold.Fold(word);
  for (size_t at = folded.find(wanted); at != std::string::npos; at = folded.find(wanted, at + 1)) {
    // The end of the record and the hidden bytes end a word as well.
    const size_t after = at + wanted.size();
    if (after >= folded.size()) return true;
    const unsigned char c = static_cast<unsigned char>(folded[after]);
    if (c == ' ' || c == '.' || c == '?' || c < 0x20) return true;
  }
  return false;
}

std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& name) {
  return ResolveFileNoCase(folder / name);
}

}  // namespace

std::string CorpusFileName(std::string_view setName, bool swap, int fileKind) {
  std::string name = GrmFileName(setName, swap ? 1 : 0);
  if (name.empty() || fileKind == kCorpusGrammarFile) return name;
  return name.substr(0, name.size() - 4) + ".TCX";
}

std::size_t CorpusChunkSize(bool afterHit, int readsSinceHit) {
  if (!afterHit) return 65000;
  static const std::size_t kAfterHit[] = {3000, 30000, 60000, 60000};
  return readsSinceHit < 4 ? kAfterHit[readsSinceHit] : 65000;
}

int SearchCorpusFile(const CorpusContext& context, bool swap, int languageNumber, int maxHits,
                     int fileKind, std::string_view key, int options, std::string_view follower,
                     const CaseFold& fold, CorpusHitLog& log, HitSink& sink) {
  if (!context.cache || maxHits <= 0 || log.stopped) return 0;
  const std::string& setName = MessageString(2101 + languageNumber);
  const std::string name = CorpusFileName(setName, swap, fileKind);
  if (name.empty()) return 0;
  const std::filesystem::path file = Resolve(context.dataFolder, name);
  std::filesystem::path parallelFile;
  if (fileKind == kCorpusTextFile)
    parallelFile = Resolve(context.dataFolder, CorpusFileName(setName, !swap, kCorpusTextFile));

  CorpusFileCache& cache = *context.cache;
  cache.ForgetReads();
  const CorpusMatcher matcher(key, options, fold);
  const ParallelRecordReader parallel = [&](std::int64_t offset, std::string* text) {
    if (parallelFile.empty()) return false;
    const std::filesystem::path source = cache.SourceOf(parallelFile);
    const std::int64_t size = cache.SizeOf(source);
    if (offset < 0 || offset >= size) return false;
    std::string raw;
    if (!cache.ReadAt(source, offset, kLinkedRecordBytes + kLinkBytes, &raw)) return false;
    *text = LinkedRecordText(raw);
    return true;
  };

  int added = 0;
  std::int64_t position = 0;
  bool afterHit = false;
  int readsSinceHit = 0;
  TextFileHit hit;
  while (added < maxHits) {
    if (context.pump && context.pump->Poll()) {
      log.stopped = true;
      break;
    }
    const std::size_t chunk = CorpusChunkSize(afterHit, readsSinceHit);
    const std::int64_t before = position;
    const int result = SearchTextFile(cache, file, &position, &hit, matcher, chunk);
    if (result == kTextNotInChunk) {
      ++readsSinceHit;
      continue;
    }
    if (result == kTextNoMemory) {  // skip the chunk
      position = before + static_cast<std::int64_t>(chunk);
      ++readsSinceHit;
      continue;
    }
    if (result != kTextFound) break;
    afterHit = true;
    readsSinceHit = 0;
    if (log.Seen(file, hit.recordStart)) continue;
    if ((options & kMatchRequireFollower) && !HoldsFollower(hit.recordText, follower, fold)) continue;
    log.Add(file, hit.recordStart);
    sink.AddBlock(CorpusRecordToBlock(hit.recordText, hit.keyOffset, key, fileKind, parallel, fold));
    ++added;
  }
  return added;
}

}  // namespace vokra
