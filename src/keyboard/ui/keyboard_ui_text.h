#pragma once
// Catalog texts for the keyboard's dialogs.
#include <QString>

#include "platform/messages.h"
#include "text/codepage.h"

namespace vokra {

inline QString KeyboardText(int number) {
  return QString::fromStdString(ToUtf8(MessageString(number), CodePage::Cp1250));
}

}  // namespace vokra
