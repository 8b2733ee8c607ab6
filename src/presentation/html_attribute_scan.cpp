#include "presentation/html_attribute_scan.h"

#include <algorithm>
#include <cstdio>

namespace vokra {

namespace {

// Replaces every non-overlapping occurrence of `from`, left to right.
void ReplaceEverywhere(std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) {
    out.append(text, copied, at - copied);
    out += to;
    copied = at + from.size();
  }
  if (copied == 0 && out.empty()) return;
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

bool EndsAt(const std::string& text, size_t end, const char* word) {
  size_t length = std::char_traits<char>::length(word);
  return end >= length && text.compare(end - length, length, word) == 0;
}

class Scanner {
 public:
  Scanner(std::string text, const HtmlDefaultFont& font) : text_(std::move(text)), font_(font) {}

  HtmlAttributeScan Run() {
    std::string table = kHtmlLinkColourEntry;
    // The walk reads the text as it stands after each conversion; its
    // position is a plain index, as the length may change under it.
    for (size_t i = 4; i + 7 < text_.size() && conversions_ < kHtmlMaxAttributeConversions; ++i) {
      char c = text_[i];
      if (c == '#' && EndsAt(text_, i, "or="))
        Colour(i, table);
      else if (c == '=' && EndsAt(text_, i, "size"))
        Size(i);
      else if (c == '=' && EndsAt(text_, i, "face") && text_[i + 1] != '@')
        Face(i);
    }
    return {std::move(text_), std::move(table)};
  }

 private:
  // "#" and six characters read as three two-digit hexadecimal numbers.
  void Colour(size_t i, std::string& table) {
    std::string six = text_.substr(i + 1, 6);
    unsigned red = 0, green = 0, blue = 0;
    if (std::sscanf(six.c_str(), "%2x%2x%2x", &red, &green, &blue) != 3) return;
    char entry[64];
    std::snprintf(entry, sizeof entry, R"(\red%u\green%u\blue%u;)", red, green, blue);
    table += entry;
    ++colourIndex_;
    ++conversions_;
    ReplaceEverywhere(text_, "#" + six, "@" + std::to_string(colourIndex_));
  }

  // size=N with N from 1 to 8 becomes size=@ and the half-point size.
  void Size(size_t i) {
    static const int kHalfPoints[] = {19, 22, 26, 30, 35, 40, 45, 50};
    size_t end = i + 1;
    while (end < text_.size() && ((text_[end] >= '0' && text_[end] <= '9') || text_[end] == '+')) ++end;
    std::string run = text_.substr(i + 1, end - i - 1);
    if (run.empty() || run.find('+') != std::string::npos) return;
    long value = 0;
    for (char digit : run) value = std::min(value * 10 + (digit - '0'), 1000L);
    if (value < 1 || value > 8) return;
    ++conversions_;
    ReplaceEverywhere(text_, "size=" + run, "size=@" + std::to_string(kHalfPoints[value - 1]));
  }

  // face="Name, other" or face=Name becomes face=@ and the family number.
  void Face(size_t i) {
    size_t start = i + 1;
    std::string value, attribute;
    char quote = text_[start];
    if (quote == '"' || quote == '\'') {
      size_t close = text_.find(quote, start + 1);
      if (close == std::string::npos) return;  // an unclosed value is left alone
      value = text_.substr(start + 1, close - start - 1);
      attribute = text_.substr(i - 4, close + 1 - (i - 4));
    } else {
      size_t end = text_.find_first_of(" ,>", start);
      if (end == std::string::npos) end = text_.size();
      value = text_.substr(start, end - start);
      attribute = "face=" + value;
    }
    std::string name = value.substr(0, value.find(','));
    for (char& ch : name)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    int family = font_.family;
    if (name == "times new roman") family = 10;
    else if (name == "arial") family = 20;
    else if (name == "verdana") family = 30;
    ++conversions_;
    ReplaceEverywhere(text_, attribute, "face=@" + std::to_string(family) + " ");
  }

  std::string text_;
  HtmlDefaultFont font_;
  unsigned colourIndex_ = 1;
  int conversions_ = 0;
};

}  // namespace

HtmlAttributeScan ScanHtmlAttributes(std::string text, const HtmlDefaultFont& font) {
  return Scanner(std::move(text), font).Run();
}

}  // namespace vokra
