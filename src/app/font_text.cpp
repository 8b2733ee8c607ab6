#include "app/font_text.h"

#include <cstdlib>

namespace vokra {
namespace {

// The number at pos (leading blanks and a sign allowed); pos moves past it.
long NumberAt(const std::string& text, size_t* pos) {
  const char* begin = text.c_str() + *pos;
  char* end = nullptr;
  const long value = std::strtol(begin, &end, 10);
  *pos += static_cast<size_t>(end - begin);
  return value;
}

// Moves past the next comma from pos; false when there is none.
bool PastComma(const std::string& text, size_t* pos) {
  const size_t comma = text.find(',', *pos);
  if (comma == std::string::npos) return false;
  *pos = comma + 1;
  return true;
}

}  // namespace

std::optional<FontSpec> ParseFontText(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos || comma >= 32) return std::nullopt;
  FontSpec font;
  font.face = text.substr(0, comma);
  size_t pos = comma + 1;
  const long size = NumberAt(text, &pos);
  font.size = size < 3 || size > 50 ? 14 : static_cast<int>(size);
  if (!PastComma(text, &pos)) return std::nullopt;
  font.bold = NumberAt(text, &pos) != 0;
  if (!PastComma(text, &pos)) return std::nullopt;
  font.italic = NumberAt(text, &pos) != 0;
  if (font.face.find(" Cyr") != std::string::npos) {
    font.charset = 204;
  } else if (font.face.find(" CE") != std::string::npos || font.face.find(" EE") != std::string::npos) {
    font.charset = 238;
  } else if (PastComma(text, &pos)) {
    const long charset = NumberAt(text, &pos);
    font.charset = charset == 204 || charset == 238 || charset == 2 ? static_cast<int>(charset) : 0;
  }
  return font;
}

std::string FormatFontText(const FontSpec& font) {
  return font.face + "," + std::to_string(font.size < 0 ? -font.size : font.size) + "," +
         (font.bold ? "1," : "0,") + (font.italic ? "1" : "0") + "," + std::to_string(font.charset);
}

}  // namespace vokra
