#include "presentation/ui/find_text.h"

#include <array>

#include "text/codepage.h"

namespace vokra {

namespace {

// Code page 1250 byte -> character, built once: the view converts every
// word it lays out.
const std::array<QChar, 256>& Cp1250Chars() {
  static const std::array<QChar, 256> table = [] {
    std::array<QChar, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const QString s = QString::fromStdString(ToUtf8(std::string(1, static_cast<char>(b)), CodePage::Cp1250));
      t[static_cast<size_t>(b)] = s.isEmpty() ? QChar(0xFFFD) : s[0];
    }
    return t;
  }();
  return table;
}

}  // namespace

QString FromCp1250(std::string_view bytes) {
  const auto& chars = Cp1250Chars();
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (size_t i = 0; i < bytes.size(); ++i)
    out[static_cast<qsizetype>(i)] = chars[static_cast<unsigned char>(bytes[i])];
  return out;
}

std::string ToCp1250(const QString& text) { return FromUtf8(text.toStdString(), CodePage::Cp1250); }

}  // namespace vokra
