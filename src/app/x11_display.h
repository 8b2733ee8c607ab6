#pragma once
// The X display the program's windows are on: null when the windows are
// not on X11 (Wayland, offscreen).
struct _XDisplay;

namespace vokra {

_XDisplay* ApplicationX11Display();

}  // namespace vokra
