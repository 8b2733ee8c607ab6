#include "capture/clipboard_copy.h"

#include <cstdint>
#include <optional>

#include "capture/clipboard_html.h"
#include "keyboard/keyboard_operations.h"
#include "text/codepage.h"
#include "text/language.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

// The layout of a language made current for the time a text is placed;
// system-layout following is off meanwhile.
class LayoutWhileCopying {
 public:
  explicit LayoutWhileCopying(int layoutNumber)
      : following_(SetSystemLayoutFollowing(false) != 0), previous_(ActivateLayoutForLanguage(layoutNumber)) {}
  ~LayoutWhileCopying() {
    if (previous_) ActivateLayoutById(LanguageIdOf(*previous_));
    SetSystemLayoutFollowing(following_);
  }
  LayoutWhileCopying(const LayoutWhileCopying&) = delete;
  LayoutWhileCopying& operator=(const LayoutWhileCopying&) = delete;

 private:
  bool following_;
  std::optional<LayoutHandle> previous_;
};

void AppendRtfCharacter(std::string& out, char32_t c) {
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (c == '\n') {
    out += "\\line ";
  } else if (c < 0x20) {
    // Other control characters have no place in rich text.
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x10000) {
    out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
  } else {
    // Beyond the 16-bit range: the words come from single-byte tables and
    // never get here; whatever does is written as its fallback mark.
    out += '?';
  }
}

}  // namespace

bool UsesRichCopy(int languageNumber) {
  return languageNumber == kLanguageRussian || languageNumber == kLanguageItalian ||
         languageNumber == kLanguageFrench || languageNumber == kLanguageSpanish || languageNumber == kLanguageFinnish;
}

std::string ListItemForClipboard(std::string_view item) {
  std::string text = TrimRight(item);
  if (text.size() > kListCopyLimit) text.resize(kListCopyLimit);
  if (!text.empty() && text.front() == '\t') text.erase(0, 1);
  return text;
}

std::string PlainTextToRtf(std::string_view utf8, const RtfFont& font) {
  std::string face;
  for (char c : font.face)
    if (c != '{' && c != '}' && c != ';' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) face += c;
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fnil ";
  rtf += face.empty() ? std::string("Arial") : face;
  rtf += ";}}\\pard\\f0\\fs" + std::to_string(2 * (font.pointSize > 0 ? font.pointSize : 10)) + " ";
  for (size_t pos = 0; pos < utf8.size();) AppendRtfCharacter(rtf, NextCodePoint(utf8, pos));
  rtf += "}";
  return rtf;
}

bool ClipboardCopy::CopyHomeText(const std::string& utf8) {
  LayoutWhileCopying layout(0);
  return clipboard_.Write({{kPlainTextType, utf8}});
}

bool ClipboardCopy::CopyForeignText(const std::string& utf8, int direction) {
  const int side = direction == 1 ? 1 : 0;
  SetKeyboardSide(side);
  const bool written = clipboard_.Write({{kPlainTextType, utf8}});
  SetKeyboardSide(1 - side);
  return written;
}

bool ClipboardCopy::CopyRichText(const std::string& utf8, int languageNumber, const RtfFont& font) {
  LayoutWhileCopying layout(languageNumber - 1);
  return clipboard_.Write({{kPlainTextType, utf8}, {kRtfType, PlainTextToRtf(utf8, font)}});
}

}  // namespace vokra
