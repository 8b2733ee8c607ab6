#include "table_text.h"

namespace vokra::cli {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ShowTableText(std::string_view bytes, CodePage page, bool raw) {
  if (!raw) return ToUtf8(bytes, page);
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool ParseTableText(std::string_view text, CodePage page, std::string* bytes) {
  bytes->clear();
  std::string plain;  // UTF-8 run waiting for conversion
  auto flush = [&] {
    *bytes += FromUtf8(plain, page);
    plain.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    if (i + 1 >= text.size()) return false;
    const char next = text[i + 1];
    if (next == '\\' || next == 't') {
      flush();
      *bytes += next == 't' ? '\t' : '\\';
      ++i;
    } else if (next == 'x' && i + 3 < text.size() + 0 && HexValue(text[i + 2]) >= 0 &&
               HexValue(text[i + 3]) >= 0) {
      flush();
      *bytes += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      return false;
    }
  }
  flush();
  return true;
}

}  // namespace vokra::cli
