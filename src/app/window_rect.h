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

}  // namespace vokra
