// Test helpers: parts of the screen as text, and the shapes that the
// rasteriser promises, worked out pixel by pixel from their definitions.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/screen.h"

namespace pc {

// One character per pixel: '.' for 0, '1'..'9', 'a'..'e' for 10..14, '#' for 15.
inline char ColorChar(uint8_t color) {
  if (color == 0) return '.';
  if (color == 15) return '#';
  return color < 10 ? static_cast<char>('0' + color) : static_cast<char>('a' + color - 10);
}

// The w x h pixels from (x, y) as text rows; pixels off the screen are ' '.
inline std::vector<std::string> Region(const Screen& screen, int x, int y, int w, int h) {
  std::vector<std::string> rows;
  for (int r = y; r < y + h; ++r) {
    std::string row;
    for (int c = x; c < x + w; ++c) row += Screen::Contains(c, r) ? ColorChar(screen.At(c, r)) : ' ';
    rows.push_back(row);
  }
  return rows;
}

using Point = std::pair<int, int>;

// Every pixel that is not 0.
inline std::set<Point> LitPixels(const Screen& screen) {
  std::set<Point> lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.At(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

// The disc of radii a x b: (dx / (a + 1/2))^2 + (dy / (b + 1/2))^2 < 1.
inline bool InDisc(int64_t dx, int64_t dy, int64_t a, int64_t b) {
  using Wide = __int128;
  const Wide w = (2 * a + 1) * (2 * a + 1);
  const Wide h = (2 * b + 1) * (2 * b + 1);
  return Wide{4 * dx * dx} * h + Wide{4 * dy * dy} * w < w * h;
}

// The outline: disc pixels with a neighbour left, right, above or below outside it.
inline bool OnRim(int64_t dx, int64_t dy, int64_t a, int64_t b) {
  return InDisc(dx, dy, a, b) &&
         (!InDisc(dx + 1, dy, a, b) || !InDisc(dx - 1, dy, a, b) ||
          !InDisc(dx, dy + 1, a, b) || !InDisc(dx, dy - 1, a, b));
}

}  // namespace pc
