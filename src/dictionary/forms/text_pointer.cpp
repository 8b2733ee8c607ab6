#include "dictionary/forms/text_pointer.h"

#include <cstdio>

#include "dictionary/forms/read_only_file.h"

namespace vokra {

std::string PointerDigits(std::string_view column) {
  if (column.size() != kPointerWidth) return {};
  int v[kPointerWidth];
  for (std::size_t k = 0; k < kPointerWidth; ++k)
    v[k] = (static_cast<unsigned char>(column[k]) + 256 - 32) % 256;
  char digits[24];
  std::snprintf(digits, sizeof digits, "%03d%02d%02d%02d%02d", v[0], v[1], v[2], v[3], v[4]);
  return digits;
}

bool DecodePointer(std::string_view column, TextPointer* out) {
  std::string digits = PointerDigits(column);
  if (digits.empty()) return false;
  // At least 11 digits (3 + 4 * 2), at most 15: the offset has 8 to 12
  // digits and always fits 64 bits.
  std::size_t split = digits.size() - 3;
  std::int64_t offset = 0;
  for (std::size_t i = 0; i < split; ++i) offset = offset * 10 + (digits[i] - '0');
  int length = 0;
  for (std::size_t i = split; i < digits.size(); ++i) length = length * 10 + (digits[i] - '0');
  out->offset = offset;
  out->length = length;
  return true;
}

bool EncodePointer(const TextPointer& pointer, std::string* column) {
  if (pointer.offset < 1 || pointer.offset > kMaxEncodableOffset) return false;
  if (pointer.length < 1 || pointer.length > kMaxPointerLength) return false;
  const std::int64_t o = pointer.offset;
  const int l = pointer.length;
  int v[kPointerWidth] = {
      static_cast<int>(o / 100000),
      static_cast<int>(o / 1000 % 100),
      static_cast<int>(o / 10 % 100),
      static_cast<int>(o % 10 * 10 + l / 100),
      l % 100,
  };
  std::string out(kPointerWidth, ' ');
  for (std::size_t k = 0; k < kPointerWidth; ++k) out[k] = static_cast<char>(v[k] + 32);
  *column = out;
  return true;
}

bool PointerFitsFile(const TextPointer& pointer, std::int64_t fileSize) {
  if (pointer.length <= 0 || pointer.length >= 999) return false;
  if (pointer.offset < 1 || pointer.offset >= fileSize - 1) return false;
  return pointer.offset + pointer.length <= fileSize - 1;
}

std::string ReadPointerTarget(const std::filesystem::path& file, const TextPointer& pointer) {
  // Cheap checks before touching the file.
  if (pointer.length <= 0 || pointer.length >= 999 || pointer.offset < 1) return {};
  ReadOnlyFile data;
  if (!data.Open(file) || !PointerFitsFile(pointer, data.size())) return {};
  std::string text;
  if (!data.ReadAt(pointer.offset, static_cast<std::size_t>(pointer.length), &text)) return {};
  std::size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

std::string ReadPointerTarget(const std::filesystem::path& file, std::string_view column) {
  TextPointer pointer;
  if (!DecodePointer(column, &pointer)) return {};
  return ReadPointerTarget(file, pointer);
}

}  // namespace vokra
