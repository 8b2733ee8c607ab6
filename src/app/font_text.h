#pragma once
// Display fonts as the profile stores them: "Face,size,bold,italic,charset".
#include <optional>
#include <string>

namespace vokra {

struct FontSpec {
  std::string face;
  int size = 14;   // character height in points
  bool bold = false;
  bool italic = false;
  int charset = 0; // 0, 2, 204 (Cyrillic) or 238 (Central European)
};

// Reads a font text; nothing when the text is rejected (no comma after the
// face, a face of 32 or more characters, no comma after the size or after
// the bold flag). Sizes outside 3..50 become 14.
std::optional<FontSpec> ParseFontText(const std::string& text);
// The stored form: face, size, "0," or "1,", italic "0"/"1", charset.
std::string FormatFontText(const FontSpec& font);

}  // namespace vokra
