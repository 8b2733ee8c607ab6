#pragma once
// The X display the program's windows are on: null when the windows are
// not on X11 (Wayland, offscreen).
#include <string>

struct _XDisplay;

namespace vokra {

_XDisplay* ApplicationX11Display();
// The name of that display, for a connection of one's own; empty when the
// windows are not on X11.
std::string ApplicationX11DisplayName();

}  // namespace vokra
