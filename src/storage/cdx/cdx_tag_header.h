#pragma once
// The 1024-byte header of a tag (the file's first 1024 bytes are the header
// of the tag directory, whose keys are tag names and whose record numbers are
// the offsets of the tags' headers):
//   0     u32 root node            4 u32 free node list    8 u32 change counter
//   12    u16 key length          14 u8 options (1 unique, 8 FOR expression,
//                                      0x20 compact, 0x40 compound, 0x80 directory)
//   15    u8  signature (1)
//   0x1F6 u16 descending (1) or ascending (0)
//   0x1F8 u16 expression pool length   0x1FA u16 FOR expression length + 1
//   0x1FE u16 key expression length + 1
//   0x200 key expression, NUL, FOR expression, NUL
// (all little-endian).
#include <cstdint>
#include <string>

namespace vokra::cdx {

struct TagHeader {
  std::uint32_t root = 0;
  int keyLength = 0;
  std::uint8_t options = 0;
  bool descending = false;
  std::string keyExpression, forExpression;

  static constexpr std::uint8_t kUnique = 0x01;
  static constexpr std::uint8_t kHasFor = 0x08;
  static constexpr std::uint8_t kCompact = 0x20;
  static constexpr std::uint8_t kCompound = 0x40;
  static constexpr std::uint8_t kDirectory = 0x80;

  // False with a reason when the bytes cannot be a tag header.
  bool parse(const std::uint8_t* bytes, std::string* fault);
  void encode(std::uint8_t* bytes) const;  // 1024 bytes
};

}  // namespace vokra::cdx
