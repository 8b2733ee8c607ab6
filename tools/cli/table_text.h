#pragma once
// Text between the command line and a table's single-byte code page, as
// the command-line contract says: output is UTF-8 converted from the
// table's code page, or with --raw every byte below 0x20, 0x7F and every
// byte from 0x80 as \xNN, a backslash as \\ and a tab as \t. Key arguments
// and edit values accept the same escapes; the text between escapes is
// UTF-8 and is converted to the table's code page.
#include <string>
#include <string_view>

#include "text/codepage.h"

namespace vokra::cli {

// Table bytes for printing: raw escapes them, otherwise they become UTF-8.
std::string ShowTableText(std::string_view bytes, CodePage page, bool raw);
// A command-line argument or edit value as table bytes. False on a broken
// escape (a backslash not followed by \, t or two hex digits).
bool ParseTableText(std::string_view text, CodePage page, std::string* bytes);

}  // namespace vokra::cli
