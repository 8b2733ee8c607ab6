#pragma once
// The menus of the main window as groups of commands: each menu (and
// sub-menu) lists its parts in order, a part being a group, a separator or
// a sub-menu. Which commands a group holds, the commands say themselves
// (Command::group), so a feature adds a command to a menu without an entry
// here.
#include <vector>

#include "app/command_id.h"

namespace vokra {

struct MenuPart {
  MenuGroup group = MenuGroup::None;
  int submenu = 0;  // the catalog number of a sub-menu's title
};

struct MenuLayout {
  int title;  // the catalog number of the title, which also names the menu
  std::vector<MenuPart> parts;  // a part with neither group nor sub-menu is a separator
};

// The menus of the menu bar, left to right.
const std::vector<MenuLayout>& MenuBarLayout();
// The menu or sub-menu of that title.
const MenuLayout& MenuLayoutOf(int title);

}  // namespace vokra
