#pragma once
// The installed keyboard layouts of an X display: its XKB groups (at most
// four), each named by its layout in the rules names ("us,cz,de"), with the
// language identifier that layout name stands for (cz 0x0405, us 0x0409,
// de 0x0407, ...). A layout's handle is its group number above the
// language identifier. Activating one locks the display's keyboard to its
// group. Without an X display or without XKB there are no layouts.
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
  // display may be null: no layouts.
  explicit X11SystemLayouts(_XDisplay* display);
  // The display of the running Qt application, when it runs on X11.
  static std::unique_ptr<X11SystemLayouts> OfApplication();

  std::vector<LayoutHandle> InstalledLayouts() const override;
  std::optional<LayoutHandle> CurrentLayout() const override;
  bool ActivateForProcess(LayoutHandle layout) override;

 private:
  std::vector<std::string> GroupLayoutNames() const;
  int GroupCount() const;

  _XDisplay* display_ = nullptr;  // null without XKB
};

}  // namespace vokra
