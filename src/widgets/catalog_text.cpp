#include "widgets/catalog_text.h"

#include "platform/messages.h"

namespace vokra {

QString ToQString(const std::string& text, CodePage cp) { return QString::fromStdString(ToUtf8(text, cp)); }

std::string FromQString(const QString& text, CodePage cp) { return FromUtf8(text.toStdString(), cp); }

QString CatalogText(int number) { return ToQString(MessageString(number)); }

}  // namespace vokra
