#include "editing/ui/ui_text.h"


namespace vokra {

bool FieldBytes(const QString& text, CodePage cp, std::string* out, QString* missing) {
  out->clear();
  bool ok = true;
  for (const QChar ch : text) {
    const QString one(ch);
    const std::string byte = FromUtf8(one.toStdString(), cp);
    if (ch.isSurrogate() || byte.size() != 1 || ToQString(byte, cp) != one) {
      ok = false;
      if (missing && !missing->contains(ch)) *missing += ch;
      continue;
    }
    *out += byte;
  }
  return ok;
}

}  // namespace vokra
