#include "presentation/html_char_pass.h"

#include <cstdio>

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
  CharPass(std::string_view text, char familyDigit) : text_(text), family_(familyDigit) {
    out_.reserve(text.size() + text.size() / 4 + 8);
  }

  std::string Run() {
    char32_t unit = Next();
    while (unit != kEnd) {
      char32_t next = Next();
      if (unit < 129 || unit == 160)
        next = Plain(unit, next);
      else if (unit <= 848)
        Latin(unit);
      else
        Beyond(unit);
      Remember(unit);
      unit = next;
    }
    out_ += " } \n";
    return std::move(out_);
  }

 private:
  static constexpr char32_t kEnd = 0xFFFFFFFF;

  // The next unit of the text, kEnd past its end.
  char32_t Next() {
    if (pos_ >= text_.size()) return kEnd;
    unsigned char byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x80) {
      ++pos_;
      return byte;
    }
    return NextCodePoint(text_, pos_);
  }

  // The units already passed: back_[0] one place before, back_[2] three.
  void Remember(char32_t unit) {
    back_[2] = back_[1];
    back_[1] = back_[0];
    back_[0] = unit;
  }

  // ASCII and the no-break space; returns the unit to go on with.
  char32_t Plain(char32_t unit, char32_t next) {
    if (unit == 160) {
      out_ += ' ';
      if (next == 160) {
        out_ += ' ';
        Remember(unit);
        next = Next();
      }
      return next;
    }
    if (unit == '\\') {
      if (next == '\\') {  // a backslash of the page's own text
        out_ += "\\\\";
        Remember(unit);
        return Next();
      }
      if (next == 'f') {
        size_t saved = pos_;
        char32_t digit = Next();
        pos_ = saved;
        if (digit >= '0' && digit <= '9') family_ = static_cast<char>(digit);
      }
    }
    // A blank survives at the end of a run, or after a two-letter control
    // word ("\\qc  "): runs of blanks shrink to one.
    if (unit == ' ' && next == ' ' && back_[2] != '\\') return next;
    out_ += static_cast<char>(unit);
    return next;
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

  std::string_view text_;
  size_t pos_ = 0;
  char32_t back_[3] = {0, 0, 0};
  std::string out_;
  char family_;
};

}  // namespace

std::string EscapeForRtf(std::string_view text, char familyDigit) {
  return CharPass(text, familyDigit).Run();
}

}  // namespace vokra
