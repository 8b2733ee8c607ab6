#include "app/window_rect.h"

namespace vokra {

WindowRect ClampWindowRect(WindowRect rect, int screenWidth, int screenHeight, int frame) {
  const WindowRect defaults;
  if (rect.width <= 0) rect.width = defaults.width;
  if (rect.height <= 0) rect.height = defaults.height;
  if (rect.x >= screenWidth) rect.x = 0;
  if (rect.y >= screenHeight) rect.y = 0;
  if (rect.width > screenWidth + 2 * frame) rect.width = screenWidth;
  if (rect.height > screenHeight + 2 * frame) rect.height = screenHeight;
  // A window wholly left of or above the screen could never be reached.
  if (rect.x + rect.width <= 0) rect.x = 0;
  if (rect.y + rect.height <= 0) rect.y = 0;
  return rect;
}

namespace {

bool Overlap(const WindowRect& a, const WindowRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

int Within(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

WindowRect KeepInputBoxClear(WindowRect rect, const WindowRect& inputBox, const WindowRect& mainWindow,
                             const WindowRect& screen) {
  if (!Overlap(rect, inputBox)) return rect;
  const int screenRight = screen.x + screen.width;
  const int screenBottom = screen.y + screen.height;
  const int top = Within(mainWindow.y, screen.y, screenBottom - rect.height);
  if (mainWindow.x + mainWindow.width + rect.width <= screenRight) {
    rect.x = mainWindow.x + mainWindow.width;
    rect.y = top;
    return rect;
  }
  if (mainWindow.x - rect.width >= screen.x) {
    rect.x = mainWindow.x - rect.width;
    rect.y = top;
    return rect;
  }
  constexpr int kGap = 2;
  rect.y = inputBox.y + inputBox.height + kGap;
  if (rect.y + rect.height > screenBottom) rect.height = screenBottom - rect.y;
  rect.x = Within(rect.x, screen.x, screenRight - rect.width);
  return rect;
}

}  // namespace vokra
