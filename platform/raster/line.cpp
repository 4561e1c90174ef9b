#include "platform/raster/line.h"

#include <cstdlib>

namespace pc::raster {

void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t color) {
  int dx = std::abs(x2 - x1);
  int dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  int x = x1;
  int y = y1;
  if (dx >= dy) {
    int error = 2 * dy - dx;
    for (int i = 0; i <= dx; ++i) {
      if (Screen::Contains(x, y)) screen.Set(x, y, color);
      if (error > 0) {
        y += sy;
        error -= 2 * dx;
      }
      error += 2 * dy;
      x += sx;
    }
  } else {
    int error = 2 * dx - dy;
    for (int i = 0; i <= dy; ++i) {
      if (Screen::Contains(x, y)) screen.Set(x, y, color);
      if (error > 0) {
        x += sx;
        error -= 2 * dy;
      }
      error += 2 * dx;
      y += sy;
    }
  }
}

}  // namespace pc::raster
