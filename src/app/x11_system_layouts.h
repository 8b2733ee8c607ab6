#pragma once
// The installed keyboard layouts of an X display: its XKB groups (at most
// four), each named by its layout in the rules names ("us,cz,de"), with the
// language identifier that layout name stands for (cz 0x0405, us 0x0409,
// de 0x0407, ...). A layout's handle is its group number above the
// language identifier. Without an X display or without XKB there are no
// layouts.
//
// X11 has one group for the whole display, while the program's layout is
// its own: the group activated for the program is locked only while the
// program is the active application, and the group the user had is put back
// when another program becomes active (or this one ends) -- unless the user
// chose another group meanwhile.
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
  // The program's layout: the one activated for it, else the display's.
  std::optional<LayoutHandle> CurrentLayout() const override;
  bool ActivateForProcess(LayoutHandle layout) override;

  // The program became the active application, or stopped being it.
  void SetApplicationActive(bool active);
  // The display's group now (nothing without a display).
  std::optional<int> DisplayGroup() const;

 private:
  std::vector<std::string> GroupLayoutNames() const;
  int GroupCount() const;
  bool LockGroup(int group);
  void LockProgramGroup();
  void PutUserGroupBack();

  _XDisplay* display_ = nullptr;  // null without a connection or without XKB
  bool active_ = false;
  std::optional<int> programGroup_;  // the group activated for the program
  std::optional<int> userGroup_;     // the display's group before the program locked its own
};

}  // namespace vokra
