// A fill: an 8x8 pattern tiled over the screen, and the colour of its set
// bits; and the plain shapes drawn in it, a span and a rectangle.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/raster/screen.h"

namespace pc::raster {

struct FillStyle {
  // One byte per row, bit 7 the leftmost column. The pattern is tied to the
  // screen, not to the shape: pixel (x, y) uses bit x % 8 of byte y % 8, so
  // neighbouring fills join without a seam.
  std::array<uint8_t, 8> pattern;
  uint8_t color;
};

// The fill that graphics starts with: all bits set, white.
inline constexpr FillStyle kSolidWhite = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 15};

// Fills columns x1 to x2 of row y, all on the screen: set pattern bits take
// the fill colour, clear bits the background colour 0.
inline void FillSpan(Screen& screen, int y, int x1, int x2, const FillStyle& fill) {
  const uint8_t bits = fill.pattern[y & 7];
  uint8_t* row = screen.Row(y);
  for (int x = x1; x <= x2; ++x) row[x] = (bits & (0x80 >> (x & 7))) ? fill.color : 0;
}

// Fills the rectangle with corners (x1, y1) and (x2, y2), both included, in
// either order, with the fill; no outline. Clipped to the screen.
inline void FillBar(Screen& screen, int x1, int y1, int x2, int y2, const FillStyle& fill) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) FillSpan(screen, y, left, right, fill);
}

}  // namespace pc::raster
