#pragma once
// The word capture's desktop on X11: the previously active window comes
// from the window manager (_NET_ACTIVE_WINDOW, else the top of
// _NET_CLIENT_LIST_STACKING below the program's own windows), windows are
// activated through the window manager, and keys are synthesised with
// XTest. Without X11 (Wayland, offscreen), without XTest or without a
// window manager that does this, no keys can be synthesised.
#include <cstdint>

#include "platform/capture_desktop.h"

class QWidget;

namespace vokra {

class X11CaptureDesktop : public CaptureDesktop {
 public:
  // `window` is the program's main window.
  explicit X11CaptureDesktop(QWidget* window) : window_(window) {}

  bool CanSynthesiseKeys() override;
  bool ActivatePreviousWindow() override;
  void ActivateOwnWindow() override;
  void SendKey(SynthesisedKey key, bool press) override;

 private:
  QWidget* window_;
};

}  // namespace vokra
