#include "presentation/html_char_pass.h"

#include <cstdio>
#include <vector>

#include "text/codepage.h"

namespace vokra {

namespace {

// Central European letters and their code-page 1250 bytes.
struct CentralLetter {
  char32_t unit;
  unsigned char byte;
};
constexpr CentralLetter kCentralLetters[] = {
    {U'ą', 185}, {U'ć', 230}, {U'Č', 200}, {U'č', 232}, {U'Ď', 207}, {U'ď', 239}, {U'ę', 234},
    {U'Ě', 204}, {U'ě', 236}, {U'Ĺ', 197}, {U'ĺ', 229}, {U'Ľ', 188}, {U'ľ', 190}, {U'Ł', 163},
    {U'ł', 179}, {U'Ń', 209}, {U'ń', 241}, {U'Ň', 210}, {U'ň', 242}, {U'Ŕ', 192}, {U'ŕ', 224},
    {U'Ř', 216}, {U'ř', 248}, {U'Ś', 140}, {U'ś', 156}, {U'Š', 138}, {U'š', 154}, {U'Ť', 141},
    {U'ť', 157}, {U'Ů', 217}, {U'ů', 249}, {U'ź', 159}, {U'Ż', 175}, {U'ż', 191}, {U'Ž', 142},
    {U'ž', 158},
};

// Marks above the Cyrillic range with a byte of their own.
struct MarkByte {
  char32_t unit;
  unsigned char byte;
};
constexpr MarkByte kMarkBytes[] = {
    {8216, 145}, {8220, 147}, {8221, 148}, {8222, 132}, {8230, 133},
    {8470, 185}, {8482, 153}, {1105, 184}, {1110, 179},
};

// The byte of `unit` in a code page, or -1 when the code page has none.
int ByteIn(char32_t unit, CodePage page) {
  std::string utf8;
  AppendUtf8(utf8, unit);
  std::string single = FromUtf8(utf8, page);
  if (single.size() != 1 || (single[0] == '?' && unit != U'?')) return -1;
  return static_cast<unsigned char>(single[0]);
}

class CharPass {
 public:
  CharPass(std::string_view text, char familyDigit) : family_(familyDigit) {
    for (size_t pos = 0; pos < text.size();) units_.push_back(NextCodePoint(text, pos));
    out_.reserve(text.size() + text.size() / 4 + 8);
  }

  std::string Run() {
    for (size_t j = 0; j < units_.size(); ++j) {
      char32_t unit = units_[j];
      if (unit < 129 || unit == 160)
        j = Plain(j);
      else if (unit <= 848)
        Latin(unit);
      else
        Beyond(unit);
    }
    out_ += " } \n";
    return std::move(out_);
  }

 private:
  char32_t At(size_t j) const { return j < units_.size() ? units_[j] : 0; }

  // ASCII and the no-break space; returns the last unit consumed.
  size_t Plain(size_t j) {
    char32_t unit = units_[j];
    if (unit == 160) {
      out_ += ' ';
      if (At(j + 1) == 160) {
        out_ += ' ';
        return j + 1;
      }
      return j;
    }
    if (unit == '\\') {
      if (At(j + 1) == '\\') {  // a backslash of the page's own text
        out_ += "\\\\";
        return j + 1;
      }
      char32_t digit = At(j + 2);
      if (At(j + 1) == 'f' && digit >= '0' && digit <= '9') family_ = static_cast<char>(digit);
    }
    if (unit == ' ') {
      // A blank survives at the end of a run, or after a two-letter
      // control word ("\qc  ").
      if (At(j + 1) == ' ' && !(j >= 3 && units_[j - 3] == '\\')) return j;
    }
    out_ += static_cast<char>(unit);
    return j;
  }

  // U+0081 to U+0350.
  void Latin(char32_t unit) {
    for (const auto& letter : kCentralLetters)
      if (letter.unit == unit) return Escaped('2', letter.byte);
    if (unit == U'œ') return Escaped('0', 156);
    if (unit <= 0xFF) return Escaped('0', static_cast<unsigned char>(unit));
    // Letters of this range outside the table: their code-page byte where one
    // exists, otherwise a placeholder (never a three-digit escape).
    if (int byte = ByteIn(unit, CodePage::Cp1250); byte >= 0) return Escaped('2', byte);
    if (int byte = ByteIn(unit, CodePage::Cp1252); byte >= 0) return Escaped('0', byte);
    out_ += '?';
  }

  // U+0351 and above: marks, the Cyrillic letters and the rest.
  void Beyond(char32_t unit) {
    switch (unit) {
      case 8211: out_ += "\\endash "; return;
      case 8212: out_ += "\\emdash "; return;
      case 8217: out_ += "\\rquote "; return;
      case 8226: out_ += "\\par\\bullet "; return;
      case 8364: out_ += "\\u8364? "; return;
      default: break;
    }
    for (const auto& mark : kMarkBytes)
      if (mark.unit == unit) return Escaped('1', mark.byte);
    // The Cyrillic code page: U+0410-U+044F are its bytes 192-255; the other
    // letters and signs it holds get their own bytes; anything else a
    // placeholder.
    if (int byte = ByteIn(unit, CodePage::Cp1251); byte >= 0 && unit != 0xFFFD) return Escaped('1', byte);
    out_ += '?';
  }

  void Escaped(char variant, int byte) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\\f%c%c\\'%x\\f%c0 ", family_, variant, byte, family_);
    out_ += buffer;
  }

  std::vector<char32_t> units_;
  std::string out_;
  char family_;
};

}  // namespace

std::string EscapeForRtf(std::string_view text, char familyDigit) {
  return CharPass(text, familyDigit).Run();
}

}  // namespace vokra
