#pragma once
// Words leaving the program for the clipboard: list items and the input box
// selection go out as UTF-8 text, the foreign words of some languages also
// as rich text in the list's font. The keyboard layout of the text's
// language is active while the text is placed, and the previous one after.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace vokra {

// A list item leaves with at most this many characters.
inline constexpr size_t kListCopyLimit = 254;

// Whether the foreign words of a language number leave as rich text too
// (4, 5, 6, 7 and 13).
bool UsesRichCopy(int languageNumber);

// A list item (single-byte text) as it leaves: trailing blanks removed, at
// most 254 characters, a leading TAB removed.
std::string ListItemForClipboard(std::string_view item);

struct RtfFont {
  std::string face;
  int pointSize = 10;
};

// One plain text (UTF-8) as a rich text document in one font: what a rich
// text box puts on the clipboard when its whole text is copied.
std::string PlainTextToRtf(std::string_view utf8, const RtfFont& font);

class ClipboardCopy {
 public:
  explicit ClipboardCopy(Clipboard& clipboard) : clipboard_(clipboard) {}

  // Czech text, placed while the Czech layout is active (layout number 0).
  bool CopyHomeText(const std::string& utf8);
  // A foreign word of a language without rich copy: placed with the
  // keyboard side of the direction (1 home-to-foreign, 0 otherwise) and the
  // other side made current afterwards.
  bool CopyForeignText(const std::string& utf8, int direction);
  // A foreign word as rich and plain text, placed while the layout of the
  // language (its number minus 1) is active.
  bool CopyRichText(const std::string& utf8, int languageNumber, const RtfFont& font);

 private:
  Clipboard& clipboard_;
};

}  // namespace vokra
