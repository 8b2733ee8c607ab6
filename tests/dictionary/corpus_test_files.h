#pragma once
// Small corpus files made by the tests: records ended by the byte 1, links
// as the byte 3 and three little-endian bytes (1 + the linked offset).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vokra::test {

inline std::string Link(std::int64_t offset) {
  const std::int64_t v = offset + 1;
  return std::string{'\x03', static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF)};
}

// The records joined, each followed by the byte 1; offsets receives where
// each record starts.
inline std::string Records(const std::vector<std::string>& records,
                           std::vector<std::int64_t>* offsets = nullptr) {
  std::string out;
  for (const auto& r : records) {
    if (offsets) offsets->push_back(static_cast<std::int64_t>(out.size()));
    out += r;
    out += '\x01';
  }
  return out;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vokra::test
