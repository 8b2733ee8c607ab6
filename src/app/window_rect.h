#pragma once
// A stored window rectangle brought onto the screen: a left edge at or past
// the screen width becomes 0, a top edge at or past the screen height
// becomes 0, a width above the screen width plus two frame widths becomes
// the screen width, likewise the height. Negative sizes (a damaged profile)
// take the default size, and a window wholly left of
// or above the screen is moved to its edge.
namespace vokra {

struct WindowRect {
  int x = 0, y = 0, width = 640, height = 480;
};

WindowRect ClampWindowRect(WindowRect rect, int screenWidth, int screenHeight, int frame);

// A window that opens from the main window (a result list, the found
// sentences) never hides the input box: a rectangle over the box moves
// beside the main window (right, else left) when it fits on the screen
// there, else onto the list below the box, as tall as the screen leaves.
// Rectangles in screen coordinates; `screen` is the available area.
WindowRect KeepInputBoxClear(WindowRect rect, const WindowRect& inputBox, const WindowRect& mainWindow,
                             const WindowRect& screen);

}  // namespace vokra
