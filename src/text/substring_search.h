#pragma once
// Finding a byte string inside a large block of bytes, as fast as the
// processor allows: the blocks searched are whole columns of a dictionary
// set held in memory (megabytes), the strings a few letters.
#include <cstddef>
#include <string_view>

namespace vokra {

// The first place at or after `from` where `needle` occurs in `haystack`,
// or std::string_view::npos. An empty needle occurs at `from` (when `from`
// lies inside the haystack or at its end).
std::size_t FindSubstring(std::string_view haystack, std::string_view needle, std::size_t from = 0);

}  // namespace vokra
