#pragma once
// Where windows and dialogs open: whole, on the screen that holds the
// program's main window. Every top-level window passes through one filter
// when it is shown; windows that open next to a control (the Spell dialog
// under its field) are placed with PlaceBelow first.
#include <QMargins>
#include <QRect>

class QWidget;

namespace vokra {

// `frame` moved (and, when larger, cut) so that it lies inside `area`.
QRect FitInside(QRect frame, const QRect& area);

// The frame a window will have on screen: its own when shown, else that of
// the main window (the desktop gives both the same decorations).
QMargins FrameMarginsOf(const QWidget* window);

// The work area of the screen that holds the main window (or `window`'s own
// screen when no main window is known).
QRect PlacementArea(const QWidget* window);

// Moves a top-level window so that its frame lies inside PlacementArea.
void KeepOnScreen(QWidget* window);

// Puts a top-level window just below `control` (global coordinates), or
// just above it when the screen ends first; its frame never covers the
// control when either side has room.
void PlaceBelow(QWidget* window, const QRect& control);

// From now on every window and dialog that is shown is kept on the main
// window's screen (tool tips, pop-ups and menus are left alone).
void InstallWindowPlacement(QWidget* mainWindow);

}  // namespace vokra
