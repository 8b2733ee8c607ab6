#pragma once
// The installed keyboard layouts of an X display: its XKB groups (at most
// four), each named by its layout in the rules names ("us,cz,de"), with the
// language identifier that layout name stands for (cz 0x0405, us 0x0409,
// de 0x0407, ...). A layout's handle is its group number above the
// language identifier. Activating one locks the display's keyboard to its
// group. Without an X display or without XKB there are no layouts.
//
// The layouts talk to the X server over a connection of their own: Xlib
// requests on the connection Qt reads from with XCB from another thread can
// leave Qt waiting for a reply that never comes.
#include <memory>
#include <string>

#include "keyboard/system_layouts.h"

struct _XDisplay;

namespace vokra {

// The language identifier of an XKB layout name; 0 (no language) for a
// name not known here.
uint16_t LanguageIdOfXkbLayout(const std::string& layoutName);

class X11SystemLayouts : public SystemLayouts {
 public:
  // Connects to the named X display; no layouts for a null name, when the
  // connection fails or when the display has no XKB.
  explicit X11SystemLayouts(const char* displayName);
  ~X11SystemLayouts() override;
  X11SystemLayouts(const X11SystemLayouts&) = delete;
  X11SystemLayouts& operator=(const X11SystemLayouts&) = delete;
  // The display of the running Qt application, when it runs on X11.
  static std::unique_ptr<X11SystemLayouts> OfApplication();

  std::vector<LayoutHandle> InstalledLayouts() const override;
  std::optional<LayoutHandle> CurrentLayout() const override;
  bool ActivateForProcess(LayoutHandle layout) override;

 private:
  std::vector<std::string> GroupLayoutNames() const;
  int GroupCount() const;

  _XDisplay* display_ = nullptr;  // null without a connection or without XKB
};

}  // namespace vokra
