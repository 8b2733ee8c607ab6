#pragma once
// The matcher of the text corpus search. Corpus and grammar files are byte
// streams of records, each ended by the byte 1. Inside a record:
//   0x02, 0x0D, 0x0A   separators and line breaks
//   0x03 b0 b1 b2      a link: 1 + the offset (b0 + 256 b1 + 65536 b2) of the
//                      translating record in the parallel corpus
// Links are skipped as units: their value bytes are never matched and never
// taken for a record end.
//
// Comparison modes:
//   default                  case-insensitive through a folding table (byte
//                            255 never matches); a match begins at a word
//                            start: after one of " !?.;:,", a boundary byte
//                            (1, 2, a link, a line break), or at the start
//                            of the file;
//   kMatchCaseSensitive      bytes compared as they are; a key that starts
//                            with a space asks for a word start: a space or
//                            a boundary byte before it;
//   kMatchSpaceOrPunct       a final space of the key also accepts one of
//                            " .,;?!" or a boundary byte.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/corpus/case_fold.h"

namespace vokra {

constexpr int kMatchCaseSensitive = 0x02;
constexpr int kMatchSpaceOrPunct = 0x80;
constexpr int kMatchRequireFollower = 0x100;

constexpr unsigned char kRecordEnd = 1;
constexpr unsigned char kSeparator = 2;
constexpr unsigned char kLinkMark = 3;
constexpr unsigned char kLinkEnd = 4;  // ends a link rewritten as decimal text
constexpr int kLinkBytes = 4;

// Where a scan stopped.
struct MatchScan {
  bool found = false;
  size_t matchStart = 0;   // first byte of the matched word (after a leading key space)
  size_t matchEnd = 0;     // one past the matched key bytes
  size_t recordStart = 0;  // start of the record holding the match, or the scan start
  bool recordStartKnown = false;  // false when the record began before the scan start
  size_t resume = 0;       // where the next scan of the same bytes continues
};

class CorpusMatcher {
 public:
  CorpusMatcher(std::string_view key, int options, const CaseFold& fold);

  // Scans bytes[from, limit) for a match starting there; the match may read
  // up to the end of `bytes`. `from` must not lie inside a link. `fileStart`
  // says whether bytes[from] is the first byte of the file (a word start).
  MatchScan Scan(std::string_view bytes, size_t from, size_t limit, bool fileStart) const;

  size_t coreLength() const { return core_.size(); }

 private:
  bool AnchorOk(std::string_view bytes, size_t at, size_t alignedFrom, bool fileStart,
                size_t lastLinkEnd) const;
  bool MatchesAt(std::string_view bytes, size_t at, size_t* end) const;
  size_t NextCandidate(std::string_view bytes, size_t from, size_t limit) const;

  const CaseFold& fold_;
  std::string core_;       // the key without its leading word-start space
  std::string exactCore_;  // what the exact mode searches for
  bool caseSensitive_ = false;
  bool anchored_ = false;
  bool trailingSpaceOrPunct_ = false;
  bool usable_ = false;  // false for an empty key or one holding record or link bytes
  bool useMemmem_ = false;
  size_t pivot_ = 0;       // the core byte used to find candidates
  unsigned char pivotVariants_[2] = {0, 0};
};

}  // namespace vokra
