/*
 * Sizes are truncated to whole pixels before centring: 1024 x 768 gives 901 x 675 at left 61, top
 * 46.
 */
#include "mainwindow/frame/FramePlacement.h"

#include <algorithm>

CRect MainFramePlacement(int screenWidth, int screenHeight) {
  const int width = std::min(static_cast<int>(screenWidth * 0.88), 1014);
  const int height = std::min(static_cast<int>(screenHeight * 0.88), 760);
  const int left = (screenWidth - width) / 2;
  const int top = (screenHeight - height) / 2;
  return {left, top, left + width, top + height};
}
