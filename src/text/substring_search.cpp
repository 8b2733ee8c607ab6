#include "text/substring_search.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokra {

namespace {

#if defined(__SSE2__)
// Sixteen places at a time: the places where the needle's first byte and its
// last byte both stand where they would are compared in full (the filter of
// W. Muła's "SIMD-friendly algorithms for substring searching").
const char* FindWide(const char* text, std::size_t size, const char* needle, std::size_t length) {
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[length - 1]);
  std::size_t i = 0;
  for (; i + length - 1 + 16 <= size; i += 16) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + length - 1));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(head, first), _mm_cmpeq_epi8(tail, last))));
    while (mask != 0) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
      if (std::memcmp(text + i + bit + 1, needle + 1, length - 2) == 0) return text + i + bit;
      mask &= mask - 1;
    }
  }
  if (i + length > size) return nullptr;
  return static_cast<const char*>(memmem(text + i, size - i, needle, length));
}
#endif

}  // namespace

std::size_t FindSubstring(std::string_view haystack, std::string_view needle, std::size_t from) {
  if (from > haystack.size()) return std::string_view::npos;
  const char* text = haystack.data() + from;
  const std::size_t size = haystack.size() - from;
  if (needle.empty()) return from;
  if (needle.size() > size) return std::string_view::npos;
  const void* found = nullptr;
  if (needle.size() == 1) {
    found = std::memchr(text, needle[0], size);
  } else {
#if defined(__SSE2__)
    found = FindWide(text, size, needle.data(), needle.size());
#else
    found = memmem(text, size, needle.data(), needle.size());
#endif
  }
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - haystack.data())
               : std::string_view::npos;
}

}  // namespace vokra
