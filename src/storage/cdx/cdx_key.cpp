#include "storage/cdx/cdx_key.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace vokra::cdx {

std::string NumericKey(double value) {
  if (value == 0 || std::isnan(value)) value = 0;  // one key for +0, -0 (and NaN)
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (bits >> 63)
    bits = ~bits;
  else
    bits |= std::uint64_t{1} << 63;
  std::string key(8, '\0');
  for (int i = 7; i >= 0; --i) {
    key[i] = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
  return key;
}

double NumericFromKey(std::string_view key) {
  if (key.size() != 8) return 0;
  std::uint64_t bits = 0;
  for (unsigned char c : key) bits = (bits << 8) | c;
  if (bits >> 63)
    bits &= ~(std::uint64_t{1} << 63);
  else
    bits = ~bits;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

long DayNumberFromText(std::string_view text) {
  if (text.size() < 8) return 0;
  long parts[3] = {0, 0, 0};
  const int widths[3] = {4, 2, 2};
  size_t at = 0;
  for (int p = 0; p < 3; ++p) {
    for (int i = 0; i < widths[p]; ++i, ++at) {
      char c = text[at];
      if (c < '0' || c > '9') return 0;
      parts[p] = parts[p] * 10 + (c - '0');
    }
  }
  long y = parts[0], m = parts[1], d = parts[2];
  if (m < 1 || m > 12 || d < 1 || d > 31) return 0;
  // Gregorian calendar to Julian day number.
  long a = (14 - m) / 12;
  long yy = y + 4800 - a;
  long mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

std::string TextFromDayNumber(long day) {
  if (day <= 0) return std::string(8, ' ');
  long a = day + 32044;
  long b = (4 * a + 3) / 146097;
  long c = a - 146097 * b / 4;
  long d = (4 * c + 3) / 1461;
  long e = c - 1461 * d / 4;
  long m = (5 * e + 2) / 153;
  long dd = e - (153 * m + 2) / 5 + 1;
  long mm = m + 3 - 12 * (m / 10);
  long yy = 100 * b + d - 4800 + m / 10;
  if (yy < 0 || yy > 9999) return std::string(8, ' ');
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04ld%02ld%02ld", yy, mm, dd);
  return buffer;
}

std::string FormatNumber(double value) {
  char buffer[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.10f", value);
    char* dot = std::strchr(buffer, '.');
    if (dot) {
      char* end = buffer + std::strlen(buffer) - 1;
      while (end > dot && *end == '0') *end-- = '\0';
      if (end == dot) *end = '\0';
    }
  }
  if (std::strcmp(buffer, "-0") == 0) return "0";
  return buffer;
}

}  // namespace vokra::cdx
