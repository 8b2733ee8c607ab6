#include "app/x11_display.h"

#include <QGuiApplication>

// Xlib's macros come after every Qt header.
#include <X11/Xlib.h>

namespace vokra {

_XDisplay* ApplicationX11Display() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

std::string ApplicationX11DisplayName() {
  _XDisplay* display = ApplicationX11Display();
  return display ? DisplayString(display) : std::string();
}

}  // namespace vokra
