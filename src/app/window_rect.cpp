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

}  // namespace vokra
