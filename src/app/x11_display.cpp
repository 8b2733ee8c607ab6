#include "app/x11_display.h"

#include <QGuiApplication>

namespace vokra {

_XDisplay* ApplicationX11Display() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

}  // namespace vokra
