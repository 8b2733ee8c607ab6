#include "storage/dbf/dbf_value.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "storage/db_table.h"

namespace vokra {
namespace {

template <typename T>
T LoadLe(const char* p) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    v |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
  T out;
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&out, &v, 8);
  } else {
    std::uint32_t v32 = static_cast<std::uint32_t>(v);
    std::memcpy(&out, &v32, 4);
  }
  return out;
}

template <typename T>
void StoreLe(char* p, T value) {
  std::uint64_t v = 0;
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&v, &value, 8);
  } else {
    std::uint32_t v32;
    std::memcpy(&v32, &value, 4);
    v = v32;
  }
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<char>(v >> (8 * i));
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A whole trimmed text as a number; false when it is not one.
bool ParseNumber(std::string_view text, double* value) {
  std::string s(Trim(text));
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// Fixed-point text rounded half away from zero (as people and other xBase
// software round), not the C library's half-to-even.
std::string FormatFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  if (std::fabs(value * scale) < 9e15) value = std::round(value * scale) / scale;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

bool ValidDate(int y, int m, int d) {
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 &&
         d <= (m == 2 && !leap ? 28 : days[m - 1]);
}

bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

long JulianDay(int year, int month, int day) {
  const long a = (14 - month) / 12;
  const long y = year + 4800 - a;
  const long m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

void CivilDate(long jd, int* year, int* month, int* day) {
  const long a = jd + 32044;
  const long b = (4 * a + 3) / 146097;
  const long c = a - 146097 * b / 4;
  const long d = (4 * c + 3) / 1461;
  const long e = c - 1461 * d / 4;
  const long m = (5 * e + 2) / 153;
  *day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  *month = static_cast<int>(m + 3 - 12 * (m / 10));
  *year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

std::string FieldText(const FieldDescriptor& f, std::string_view record) {
  if (f.offset < 1 || std::size_t(f.offset) + std::size_t(f.length) > record.size()) return {};
  const char* p = record.data() + f.offset;
  switch (f.type) {
    case 'I':
      if (f.length == 4) return std::to_string(LoadLe<std::int32_t>(p));
      break;
    case 'B':
      if (f.length == 8) {
        const double v = LoadLe<double>(p);
        return std::isfinite(v) ? FormatFixed(v, f.decimals) : std::string("0");
      }
      break;
    case 'Y':
      if (f.length == 8) {
        const std::int64_t v = LoadLe<std::int64_t>(p);
        // Ten-thousandths to hundredths, rounding half away from zero; the
        // remainder decides so that values near the 64-bit limits cannot overflow.
        const std::int64_t cents = v / 100 + (v % 100 >= 50) - (v % 100 <= -50);
        const std::uint64_t mag = cents < 0 ? 0 - std::uint64_t(cents) : std::uint64_t(cents);
        char buf[40];
        std::snprintf(buf, sizeof buf, "%s%" PRIu64 ".%02u", cents < 0 ? "-" : "", mag / 100,
                      unsigned(mag % 100));
        return buf;
      }
      break;
    case 'T':
      if (f.length == 8) {
        const std::int32_t day = LoadLe<std::int32_t>(p);
        const std::int32_t ms = LoadLe<std::int32_t>(p + 4);
        if (day <= 0) return std::string(16, ' ');
        int y, m, d;
        CivilDate(day, &y, &m, &d);
        const long seconds = (ms < 0 ? 0 : ms) / 1000;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d%02ld:%02ld:%02ld", y, m, d,
                      (seconds / 3600) % 100, (seconds / 60) % 60, seconds % 60);
        return buf;
      }
      break;
    default:
      break;
  }
  return std::string(p, static_cast<std::size_t>(f.length));
}

long FieldLong(const FieldDescriptor& f, std::string_view record) {
  if (f.offset < 1 || std::size_t(f.offset) + std::size_t(f.length) > record.size()) return 0;
  const char* p = record.data() + f.offset;
  switch (f.type) {
    case 'I':
      if (f.length == 4) return LoadLe<std::int32_t>(p);
      break;
    case 'B':
      if (f.length == 8) {
        const double v = LoadLe<double>(p);
        return std::isfinite(v) && std::fabs(v) < 9.2e18 ? static_cast<long>(v) : 0;
      }
      break;
    case 'Y':
      if (f.length == 8) return static_cast<long>(LoadLe<std::int64_t>(p) / 10000);
      break;
    default:
      break;
  }
  std::string text(Trim(std::string_view(p, static_cast<std::size_t>(f.length))));
  return std::strtol(text.c_str(), nullptr, 10);
}

int AssignFieldText(const FieldDescriptor& f, std::string_view text, std::string* record) {
  if (f.offset < 1 || std::size_t(f.offset) + std::size_t(f.length) > record->size()) return -1;
  char* p = record->data() + f.offset;
  const std::size_t width = static_cast<std::size_t>(f.length);
  double value = 0;
  switch (f.type) {
    case 'N':
    case 'F': {
      if (Trim(text).empty()) {
        std::memset(p, ' ', width);
        return 0;
      }
      if (!ParseNumber(text, &value)) return -1;
      std::string digits = FormatFixed(value, f.decimals);
      if (digits == "-0" || (digits.size() > 1 && digits[0] == '-' &&
                             digits.find_first_not_of("-0.") == std::string::npos))
        digits.erase(0, 1);  // no negative zero
      if (digits.size() > width) {
        std::memset(p, '*', width);
        return -1;
      }
      std::memset(p, ' ', width - digits.size());
      std::memcpy(p + (width - digits.size()), digits.data(), digits.size());
      return 0;
    }
    case 'I':
      if (width != 4) return -1;
      if (Trim(text).empty()) value = 0;
      else if (!ParseNumber(text, &value) || value < -2147483648.0 || value > 2147483647.0) return -1;
      StoreLe<std::int32_t>(p, static_cast<std::int32_t>(std::llround(value)));
      return 0;
    case 'B':
      if (width != 8) return -1;
      if (Trim(text).empty()) value = 0;
      else if (!ParseNumber(text, &value)) return -1;
      StoreLe<double>(p, value);
      return 0;
    case 'Y':
      if (width != 8) return -1;
      if (Trim(text).empty()) value = 0;
      else if (!ParseNumber(text, &value) || std::fabs(value) > 9.2e14) return -1;
      StoreLe<std::int64_t>(p, static_cast<std::int64_t>(std::llround(value * 10000.0)));
      return 0;
    case 'T': {
      if (width != 8) return -1;
      std::string_view t = Trim(text);
      if (t.empty()) {
        std::memset(p, 0, 8);
        return 0;
      }
      if (t.size() < 8 || !Digits(t.substr(0, 8))) return -1;
      const int y = std::atoi(std::string(t.substr(0, 4)).c_str());
      const int m = std::atoi(std::string(t.substr(4, 2)).c_str());
      const int d = std::atoi(std::string(t.substr(6, 2)).c_str());
      int hh = 0, mm = 0, ss = 0;
      if (t.size() > 8) {
        std::string_view rest = t.substr(8);
        if (rest.size() != 8 || rest[2] != ':' || rest[5] != ':' || !Digits(rest.substr(0, 2)) ||
            !Digits(rest.substr(3, 2)) || !Digits(rest.substr(6, 2)))
          return -1;
        hh = std::atoi(std::string(rest.substr(0, 2)).c_str());
        mm = std::atoi(std::string(rest.substr(3, 2)).c_str());
        ss = std::atoi(std::string(rest.substr(6, 2)).c_str());
        if (hh > 23 || mm > 59 || ss > 59) return -1;
      }
      if (!ValidDate(y, m, d)) return -1;
      StoreLe<std::int32_t>(p, static_cast<std::int32_t>(JulianDay(y, m, d)));
      StoreLe<std::int32_t>(p + 4, (hh * 3600 + mm * 60 + ss) * 1000);
      return 0;
    }
    case 'M':
    case 'G':
    case 'P':
      return kErrStructure;  // memo text lives in the memo file, not here
    default: {
      const std::size_t n = std::min(width, text.size());
      std::memcpy(p, text.data(), n);
      std::memset(p + n, ' ', width - n);
      return text.size() > width ? -1 : 0;
    }
  }
}

}  // namespace vokra
