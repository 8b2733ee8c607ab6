#include "widgets/catalog_text.h"

#include "platform/messages.h"
#include "text/codepage.h"

namespace vokra {

QString CatalogText(int number) {
  return QString::fromStdString(ToUtf8(MessageString(number), CodePage::Cp1250));
}

}  // namespace vokra
