#pragma once
// Five-character pointers: an offset and a length into a plain data file,
// packed into a five-character column (GRAM of the word-form table and of the
// grammar table).
//
// Byte layout: characters c0..c4 give values vk = (ck - 32) mod 256. The
// values are written as decimal text "%03d%02d%02d%02d%02d"; the last three
// digits of that text are the length, all digits before them the offset.
// With v1..v4 at most 99 (what a writer produces):
//   offset = v0 * 100000 + v1 * 1000 + v2 * 10 + v3 / 10
//   length = (v3 % 10) * 100 + v4
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vokra {

struct TextPointer {
  std::int64_t offset = 0;
  int length = 0;
};

// The pointer width in characters.
constexpr std::size_t kPointerWidth = 5;
// Lengths are 1..998 bytes.
constexpr int kMaxPointerLength = 998;
// The largest offset a writer encodes: v0 stays at or below 223, so every
// pointer character is a byte from 32 up and never a control byte.
constexpr std::int64_t kMaxEncodableOffset = 22'399'999;

// The decimal text the five characters stand for ("00001020322" for the
// bytes 32 33 34 35 54); empty when the column is not exactly five characters.
std::string PointerDigits(std::string_view column);

// Decodes a column value; false when it is not exactly five characters.
bool DecodePointer(std::string_view column, TextPointer* out);

// Encodes offset and length into five characters; false (column untouched)
// when the offset is outside 1..kMaxEncodableOffset or the length outside
// 1..kMaxPointerLength.
bool EncodePointer(const TextPointer& pointer, std::string* column);

// True when the pointer addresses bytes of a file of fileSize bytes:
// 0 < length < 999, 1 <= offset < fileSize - 1 and offset + length <= fileSize - 1.
// Byte 0 and the last byte of a file are never addressable.
bool PointerFitsFile(const TextPointer& pointer, std::int64_t fileSize);

// The text a pointer column addresses in a data file: the bytes at the
// offset up to the first zero byte. Empty when the column is not a pointer,
// the pointer does not fit the file, or the file cannot be read.
std::string ReadPointerTarget(const std::filesystem::path& file, std::string_view column);
std::string ReadPointerTarget(const std::filesystem::path& file, const TextPointer& pointer);

}  // namespace vokra
