// A fill: an 8x8 pattern tiled over the screen, and the colour of its set bits.
#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/pixel_run.h"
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

// Columns x1 to x2 of a row whose pattern byte has both set and clear bits.
void FillPatternSpan(uint8_t* row, int x1, int x2, uint8_t bits, uint8_t color);

// Fills columns x1 to x2 of row y, which must lie on the screen with x1 <= x2:
// set pattern bits take the fill colour, clear bits the background colour 0.
inline void FillSpan(Screen& screen, int y, int x1, int x2, const FillStyle& fill) {
  const uint8_t bits = fill.pattern[y & 7];
  // Solid and empty rows are the common case: the game fills only solidly.
  if (bits == 0xFF || bits == 0x00) {
    SetPixelRun(screen.Row(y), x1, x2, bits ? fill.color : 0);
  } else {
    FillPatternSpan(screen.Row(y), x1, x2, bits, fill.color);
  }
}

}  // namespace pc::raster
