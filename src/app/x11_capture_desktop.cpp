#include "app/x11_capture_desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/x11_display.h"

// Xlib's macros (None, Bool, KeyPress, ...) come after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vokra {

namespace {

Atom AtomNamed(Display* display, const char* name) { return XInternAtom(display, name, False); }

// A property of 32-bit items (windows, atoms) of a window.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 4096, False, type, &actualType, &format,
                         &count, &after, &data) == Success &&
      data) {
    if (format == 32) {
      const auto* values = reinterpret_cast<const unsigned long*>(data);
      items.assign(values, values + count);
    }
    XFree(data);
  }
  return items;
}

bool Holds(const std::vector<unsigned long>& items, unsigned long item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// One of the program's own top-level windows.
bool IsOwn(Window window) {
  for (const QWindow* own : QGuiApplication::topLevelWindows())
    if (own->handle() && own->winId() == window) return true;
  return false;
}

// A window a user works in: not minimised, not a panel or the desktop.
bool IsWorkWindow(Display* display, Window window) {
  const auto states = ListProperty(display, window, "_NET_WM_STATE", XA_ATOM);
  if (Holds(states, AtomNamed(display, "_NET_WM_STATE_HIDDEN"))) return false;
  const auto types = ListProperty(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  for (const char* skipped : {"_NET_WM_WINDOW_TYPE_DOCK", "_NET_WM_WINDOW_TYPE_DESKTOP"})
    if (Holds(types, AtomNamed(display, skipped))) return false;
  return true;
}

Window ActiveWindow(Display* display) {
  const auto active = ListProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? 0 : active.front();
}

// Asks the window manager to activate a window, as a pager would (the
// request is then not taken for a program stealing the focus).
void Activate(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(display, "_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;
  event.xclient.data.l[1] = CurrentTime;
  event.xclient.data.l[2] = static_cast<long>(ActiveWindow(display));
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
}

}  // namespace

bool X11CaptureDesktop::CanSynthesiseKeys() {
  Display* display = ApplicationX11Display();
  if (!display) return false;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) return false;
  // A window manager runs while its check window names itself; a manager
  // that has ended leaves its properties on the root window behind.
  const Window root = DefaultRootWindow(display);
  const auto check = ListProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.empty() || ListProperty(display, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
    return false;
  const auto supported = ListProperty(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
  return Holds(supported, AtomNamed(display, "_NET_ACTIVE_WINDOW")) &&
         Holds(supported, AtomNamed(display, "_NET_CLIENT_LIST_STACKING"));
}

bool X11CaptureDesktop::ActivatePreviousWindow() {
  Display* display = ApplicationX11Display();
  if (!display) return false;
  Window target = ActiveWindow(display);
  if (target == 0 || IsOwn(target) || !IsWorkWindow(display, target)) {
    target = 0;
    // Bottom to top: the first work window from the top is the one that
    // was active last.
    const auto stacking =
        ListProperty(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    for (auto it = stacking.rbegin(); it != stacking.rend() && target == 0; ++it)
      if (!IsOwn(*it) && IsWorkWindow(display, *it)) target = *it;
  }
  if (target == 0) return false;
  Activate(display, target);
  return true;
}

void X11CaptureDesktop::ActivateOwnWindow() {
  Display* display = ApplicationX11Display();
  if (!display || !window_) return;
  Activate(display, static_cast<Window>(window_->window()->winId()));
}

void X11CaptureDesktop::SendKey(SynthesisedKey key, bool press) {
  Display* display = ApplicationX11Display();
  if (!display) return;
  const KeySym symbol = key == SynthesisedKey::Control ? XK_Control_L
                        : key == SynthesisedKey::Insert ? XK_Insert
                                                        : XK_c;
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return;
  XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
  XFlush(display);
}

}  // namespace vokra
