#pragma once
// Which single-byte characters are letters and capitals, for the spelling
// word scanner: each byte of the code page is read as the Unicode character
// it stands for and classified by the C library's Unicode tables.
#include <array>

#include "text/codepage.h"

namespace vokra {

class LetterClass {
 public:
  explicit LetterClass(CodePage cp = CodePage::Cp1250);
  bool IsLetter(char ch) const { return letter_[static_cast<unsigned char>(ch)]; }
  bool IsCapital(char ch) const { return capital_[static_cast<unsigned char>(ch)]; }
  bool IsDigit(char ch) const { return ch >= '0' && ch <= '9'; }

 private:
  std::array<bool, 256> letter_{}, capital_{};
};

}  // namespace vokra
