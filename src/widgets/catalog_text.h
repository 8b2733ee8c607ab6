#pragma once
// Where single-byte core text meets Qt: dictionary and catalog texts as
// QString and back, for the windows of every subsystem.
#include <QString>
#include <string>

#include "text/codepage.h"

namespace vokra {

// Single-byte text of a code page (1250 unless told) as a QString.
QString ToQString(const std::string& text, CodePage cp = CodePage::Cp1250);
// A QString as single-byte text; characters the code page lacks become "?".
std::string FromQString(const QString& text, CodePage cp = CodePage::Cp1250);
// Message string `number` of the interface language.
QString CatalogText(int number);

}  // namespace vokra
