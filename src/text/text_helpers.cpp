#include "text/text_helpers.h"

#include <algorithm>

namespace vokra {
namespace {

constexpr char kBlank = ' ';
constexpr long kBase = 222;

}  // namespace

int WordCount(std::string_view text) {
  int count = 0;
  bool inWord = false;
  for (char c : text) {
    if (c == kBlank) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++count;
    }
  }
  return count;
}

std::string WordAt(std::string_view text, int i) {
  if (i >= 1) {
    int number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
      while (pos < text.size() && text[pos] == kBlank) ++pos;
      if (pos == text.size()) break;
      size_t end = text.find(kBlank, pos);
      if (end == std::string_view::npos) end = text.size();
      if (++number == i) return std::string(text.substr(pos, end - pos));
      pos = end;
    }
  }
  return std::string(1, kEndOfWords);
}

bool FirstWords(std::string_view text, int n, std::string& head) {
  head.clear();
  if (n < 1) return false;
  int blanks = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] == kBlank && ++blanks == n) {
      head.assign(text.substr(0, pos));
      return true;
    }
  }
  head.assign(text);
  return blanks == n - 1;
}

std::string PunctuationToBlanks(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    switch (c) {
      case ',': case '.': case '?': case '!': case ':': case ';': c = kBlank; break;
      default: break;
    }
  }
  return out;
}

std::string TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(kBlank);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimLeft(std::string_view text) {
  size_t start = text.find_first_not_of(kBlank);
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  for (char c : text) {
    if (c == kBlank) {
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(kBlank);
    pendingBlank = false;
    out.push_back(c);
  }
  return out;
}

std::string_view BeforeNoteOrAlternative(std::string_view text, LeadingSlash slash) {
  text = text.substr(0, text.find('('));
  const size_t at = text.find('/');
  if (at != std::string_view::npos && (at > 0 || slash == LeadingSlash::Cuts)) text = text.substr(0, at);
  return text;
}

std::string CoreOf(std::string_view text, LeadingSlash slash) {
  return TrimRight(BeforeNoteOrAlternative(text, slash));
}

std::string_view ForeignWordOf(std::string_view text) { return text.substr(0, text.find_first_of("[(")); }

bool IsWordByte(unsigned char b) { return b > 32; }

bool IsAsciiPunct(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return (b >= 0x21 && b <= 0x2F) || (b >= 0x3A && b <= 0x40) || (b >= 0x5B && b <= 0x60) ||
         (b >= 0x7B && b <= 0x7E);
}

void EncodeNumber2(long n, char out[2]) {
  if (n < 0) n = 0;
  long high = std::min(n / kBase, kBase);
  long low = std::min(n - kBase * high, kBase);
  out[0] = static_cast<char>(32 + high);
  out[1] = static_cast<char>(32 + low);
}

std::string EncodeNumber2(long n) {
  char two[2];
  EncodeNumber2(n, two);
  return std::string(two, 2);
}

long DecodeNumber2(std::string_view two) {
  auto digit = [&](size_t i) -> long {
    unsigned char b = i < two.size() ? static_cast<unsigned char>(two[i]) : 32;
    return b < 32 ? 0 : b - 32;
  };
  return digit(0) * kBase + digit(1);
}

char EncodePosition1(int position) {
  position = std::clamp(position, 1, 255 - 31);
  return static_cast<char>(position + 31);
}

int DecodePosition1(char c) { return static_cast<unsigned char>(c) - 31; }

}  // namespace vokra
