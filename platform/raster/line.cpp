#include "platform/raster/line.h"

#include <cstdlib>
#include <utility>

namespace pc::raster {

void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t color) {
  // Walk the longer axis (x from here on) from the end with the smaller
  // coordinate on it, one pixel a step.
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int run = x2 - x1;
  const int rise = std::abs(y2 - y1);
  const int yStep = y2 >= y1 ? 1 : -1;
  // Bresenham's error term, in units of 1 / (2 * run): y moves to the
  // nearest pixel, a tie staying on the side of the start.
  int error = run - 1;
  for (int x = x1, y = y1; x <= x2; ++x) {
    if (steep) {
      screen.Plot(y, x, color);
    } else {
      screen.Plot(x, y, color);
    }
    error += 2 * rise;
    if (error >= 2 * run) {
      error -= 2 * run;
      y += yStep;
    }
  }
}

}  // namespace pc::raster
