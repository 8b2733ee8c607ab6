#include "platform/settings/colour_text.h"

#include <cstdio>

namespace vokra {

namespace {

// A decimal number at pos: leading blanks, an optional sign, digits (none
// reads as 0). False when it lies outside 0..255.
bool ReadPart(const std::string& text, size_t pos, long* value) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  long number = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    number = number * 10 + (text[pos++] - '0');
    if (number > 255) return false;
  }
  if (negative) number = -number;
  *value = number;
  return number >= 0 && number <= 255;
}

}  // namespace

bool ParseColour(const std::string& text, Colour* colour) {
  if (text.empty()) return false;
  long red, green, blue;
  if (!ReadPart(text, 0, &red)) return false;
  size_t first = text.find(',');
  if (first == std::string::npos || first == 0) return false;
  if (!ReadPart(text, first + 1, &green)) return false;
  size_t second = text.find(',', first + 1);
  if (second == std::string::npos) return false;
  if (!ReadPart(text, second + 1, &blue)) return false;
  *colour = static_cast<Colour>(red + green * 256 + blue * 65536);
  return true;
}

std::string FormatColour(Colour colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%u,%u,%u", colour & 0xFF, (colour >> 8) & 0xFF,
                (colour >> 16) & 0xFF);
  return text;
}

}  // namespace vokra
