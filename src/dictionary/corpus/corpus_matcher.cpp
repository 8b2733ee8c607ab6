#include "dictionary/corpus/corpus_matcher.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokra {

namespace {

// Record ends, separators, links and line breaks end and start words too.
bool IsBoundaryByte(unsigned char c) {
  return c == kRecordEnd || c == kSeparator || c == kLinkMark || c == '\r' || c == '\n';
}
bool IsWordStartPunct(unsigned char c) { return c != 0 && std::strchr(" !?.;:,", c) != nullptr; }
bool IsFollowerPunct(unsigned char c) {
  return IsBoundaryByte(c) || (c != 0 && std::strchr(" .,;?!", c) != nullptr);
}

// Letters common in running text make poor pivots; prefer the rare ones
// (ranked by their frequency in English and Czech text).
int Commonness(unsigned char c) {
  static const char kByFrequency[] = "etaoinshrdlcumwfgypbvkjxqz";
  if (c == ' ') return 100;
  const unsigned char lower = c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
  const char* p = lower ? std::strchr(kByFrequency, lower) : nullptr;
  return p ? 60 - static_cast<int>(p - kByFrequency) : 0;
}

// Pivots at least this common (the 16 most frequent letters, the space)
// make memchr stop too often.
constexpr int kCommonPivot = 45;

// The first of two bytes in [p, end), in one pass (a letter and its
// capital); null when neither is there.
const char* FindEither(const char* p, const char* end, unsigned char a, unsigned char b) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(static_cast<char>(a));
  const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
  for (; end - p >= 16; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, va), _mm_cmpeq_epi8(block, vb)));
    if (mask) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; p < end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == a || c == b) return p;
  }
  return nullptr;
}

}  // namespace

CorpusMatcher::CorpusMatcher(std::string_view key, int options, const CaseFold& fold)
    : fold_(fold) {
  caseSensitive_ = (options & kMatchCaseSensitive) != 0;
  trailingSpaceOrPunct_ = (options & kMatchSpaceOrPunct) != 0;
  std::string_view core = key;
  if (!core.empty() && core.front() == ' ') core.remove_prefix(1);
  anchored_ = !caseSensitive_ || core.size() != key.size();
  core_ = caseSensitive_ ? std::string(core) : fold.Fold(core);
  usable_ = !core_.empty() && core_.find(static_cast<char>(kRecordEnd)) == std::string::npos &&
            core_.find(static_cast<char>(kLinkMark)) == std::string::npos;
  if (!usable_) return;
  exactCore_ = core_;
  if (trailingSpaceOrPunct_ && exactCore_.size() > 1 && exactCore_.back() == ' ') exactCore_.pop_back();
  // The pivot: the least common byte of the core, found with memchr.
  int best = 1000;
  for (size_t i = 0; i < core_.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(core_[i]);
    if (trailingSpaceOrPunct_ && i + 1 == core_.size() && c == ' ') continue;
    if (!caseSensitive_ && c == 255) continue;
    if (Commonness(c) < best) {
      best = Commonness(c);
      pivot_ = i;
    }
  }
  // A rare pivot byte is found fastest with memchr; with only common
  // letters the exact mode searches the whole key instead.
  useMemmem_ = caseSensitive_ && best >= kCommonPivot && exactCore_.size() >= 2;
  const unsigned char p = static_cast<unsigned char>(core_[pivot_]);
  pivotVariants_[0] = p;
  pivotVariants_[1] = p;
  if (!caseSensitive_) {
    // The byte whose folding gives the pivot (its capital), when there is one.
    for (int c = 0; c < 255; ++c)
      if (c != p && fold(static_cast<unsigned char>(c)) == p) {
        pivotVariants_[1] = static_cast<unsigned char>(c);
        break;
      }
  }
}

// The next position >= from (and < limit) where the pivot byte stands,
// converted to the would-be match start; `limit` when there is none.
size_t CorpusMatcher::NextCandidate(std::string_view bytes, size_t from, size_t limit) const {
  if (useMemmem_) {
    // No rare letter to look for: the exact bytes of the key (without a
    // final space that may stand for punctuation) are searched as a whole.
    const size_t n = exactCore_.size();
    const size_t end = std::min(bytes.size(), limit + n - 1);
    if (from >= end || end - from < n) return limit;
    const void* hit = memmem(bytes.data() + from, end - from, exactCore_.data(), n);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - bytes.data()) : limit;
  }
  const size_t searchFrom = from + pivot_;
  const size_t searchTo = std::min(bytes.size(), limit + pivot_);
  if (searchFrom >= searchTo) return limit;
  const char* base = bytes.data();
  const char* hit =
      pivotVariants_[1] == pivotVariants_[0]
          ? static_cast<const char*>(std::memchr(base + searchFrom, pivotVariants_[0], searchTo - searchFrom))
          : FindEither(base + searchFrom, base + searchTo, pivotVariants_[0], pivotVariants_[1]);
  return hit ? static_cast<size_t>(hit - base) - pivot_ : limit;
}

bool CorpusMatcher::MatchesAt(std::string_view bytes, size_t at, size_t* end) const {
  const size_t n = core_.size();
  for (size_t j = 0; j < n; ++j) {
    if (at + j >= bytes.size()) return false;
    const unsigned char t = static_cast<unsigned char>(bytes[at + j]);
    const unsigned char k = static_cast<unsigned char>(core_[j]);
    if (trailingSpaceOrPunct_ && j + 1 == n && k == ' ') {
      if (!IsFollowerPunct(t)) return false;
      continue;
    }
    if (t == kLinkMark || t == kRecordEnd) return false;
    if (caseSensitive_) {
      if (t != k) return false;
    } else if (t == 255 || fold_(t) != k) {
      return false;
    }
  }
  *end = at + n;
  return true;
}

bool CorpusMatcher::AnchorOk(std::string_view bytes, size_t at, size_t alignedFrom,
                             bool fileStart, size_t lastLinkEnd) const {
  if (!anchored_) return true;
  if (at == alignedFrom && fileStart) return true;
  if (at == lastLinkEnd) return true;
  if (at == 0) return false;
  const unsigned char before = static_cast<unsigned char>(bytes[at - 1]);
  if (IsBoundaryByte(before)) return true;
  return caseSensitive_ ? before == ' ' : IsWordStartPunct(before);
}

MatchScan CorpusMatcher::Scan(std::string_view bytes, size_t from, size_t limit,
                              bool fileStart) const {
  MatchScan scan;
  limit = std::min(limit, bytes.size());
  scan.recordStart = from;
  scan.resume = limit > from ? limit : from;
  if (!usable_ || from >= limit) return scan;

  // `aligned` walks forward over record ends and links so that a candidate
  // can be told apart from link value bytes, and its record start is known.
  // The next record end and link mark ahead of it are remembered between
  // steps, so each byte is searched once.
  size_t aligned = from;
  size_t lastLinkEnd = static_cast<size_t>(-1);
  const char* base = bytes.data();
  const size_t size = bytes.size();
  size_t nextEnd = 0, nextLink = 0;
  bool endValid = false, linkValid = false;
  auto find = [&](unsigned char c, size_t at) {
    const void* p = at < size ? std::memchr(base + at, c, size - at) : nullptr;
    return p ? static_cast<size_t>(static_cast<const char*>(p) - base) : size;
  };
  auto advanceTo = [&](size_t target) {
    // Far ahead: start from the last record end before the target that
    // cannot be a link's value byte (no link mark in the three bytes before
    // it), instead of walking every record in between.
    if (target > aligned && target - aligned > 512) {
      size_t span = target - aligned;
      while (span > 0) {
        const void* p = memrchr(base + aligned, kRecordEnd, span);
        if (!p) break;
        const size_t q = static_cast<size_t>(static_cast<const char*>(p) - base);
        if (q < aligned + 3) break;
        if (base[q - 1] != static_cast<char>(kLinkMark) && base[q - 2] != static_cast<char>(kLinkMark) &&
            base[q - 3] != static_cast<char>(kLinkMark)) {
          aligned = q + 1;
          scan.recordStart = aligned;
          scan.recordStartKnown = true;
          break;
        }
        span = q - aligned;
      }
    }
    while (aligned < target) {
      if (!endValid || nextEnd < aligned) nextEnd = find(kRecordEnd, aligned), endValid = true;
      if (!linkValid || nextLink < aligned) nextLink = find(kLinkMark, aligned), linkValid = true;
      const size_t next = std::min(nextEnd, nextLink);
      if (next >= target) {
        aligned = target;
        return;
      }
      if (next == nextEnd) {
        aligned = next + 1;
        scan.recordStart = aligned;
        scan.recordStartKnown = true;
      } else {
        aligned = next + kLinkBytes;
        lastLinkEnd = aligned;
      }
    }
  };

  for (size_t candidate = NextCandidate(bytes, from, limit); candidate < limit;
       candidate = NextCandidate(bytes, candidate + 1, limit)) {
    if (candidate < aligned) continue;  // inside a link that was skipped
    advanceTo(candidate);
    if (aligned != candidate) continue;
    size_t end = 0;
    if (!MatchesAt(bytes, candidate, &end)) continue;
    if (!AnchorOk(bytes, candidate, from, fileStart, lastLinkEnd)) continue;
    scan.found = true;
    scan.matchStart = candidate;
    scan.matchEnd = end;
    return scan;
  }
  // Nothing here: continue at an aligned place at or after the limit.
  // Nothing here: continue at an aligned place at or after the limit. When
  // that place directly follows a link, the next scan starts at the link so
  // that it sees the word start after it.
  advanceTo(limit);
  scan.resume = aligned;
  if (aligned == lastLinkEnd && aligned - kLinkBytes > from) scan.resume = aligned - kLinkBytes;
  return scan;
}

}  // namespace vokra
