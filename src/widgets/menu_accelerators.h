#pragma once
// Keyboard access to the menus: each item of a menu gets an underlined
// letter ("&") of its own, chosen from its text, so that Alt and the menu's
// letter, then the item's letter, choose it in every language. Letters the
// texts already mark are kept.
class QMenu;
class QMenuBar;

namespace vokra {

// Marks the items of a menu and of its sub-menus.
void AssignAccelerators(QMenu* menu);
// Marks the menus of a menu bar and their items.
void AssignAccelerators(QMenuBar* bar);

}  // namespace vokra
