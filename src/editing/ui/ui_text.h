#pragma once
// Single-byte text of the dialogs' fields and catalog texts as QString, and
// back with a check that every character has a place in the code page.
#include <QString>
#include <string>

#include "text/codepage.h"
#include "widgets/catalog_text.h"

namespace vokra {

// The field's text in the code page; false (and the characters that have
// no place, each once, in `missing`) when some cannot be stored.
bool FieldBytes(const QString& text, CodePage cp, std::string* out, QString* missing = nullptr);

}  // namespace vokra
