#include "editing/letter_class.h"

#include <clocale>
#include <cwctype>
#include <string>

#include "text/case_tables.h"

namespace vokra {
namespace {

// The Unicode tables of the C library, independent of the user's locale.
locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

LetterClass::LetterClass(CodePage cp) {
  const locale_t locale = UnicodeLocale();
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    if (b < 0x80) {
      letter_[b] = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
      capital_[b] = b >= 'A' && b <= 'Z';
      continue;
    }
    if (!locale) {
      // Without the Unicode tables the case tables of the code page decide.
      capital_[b] = IsUpperCE(byte);
      letter_[b] = capital_[b] || IsLowerCE(byte);
      continue;
    }
    const std::string utf8 = ToUtf8(std::string_view(&byte, 1), cp);
    size_t pos = 0;
    const char32_t code = NextCodePoint(utf8, pos);
    if (code == 0xFFFD) continue;
    letter_[b] = iswalpha_l(static_cast<wint_t>(code), locale) != 0;
    capital_[b] = letter_[b] && iswupper_l(static_cast<wint_t>(code), locale) != 0;
  }
}

}  // namespace vokra
