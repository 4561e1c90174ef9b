#include "platform/raster/fill_style.h"

#include <cstring>

namespace pc::raster {

void FillSpan(Screen& screen, int y, int x1, int x2, const FillStyle& fill) {
  uint8_t* row = screen.Row(y);
  const uint8_t bits = fill.pattern[y & 7];
  // Solid and empty rows are the common case: the game fills only solidly.
  if (bits == 0xFF || bits == 0x00) {
    std::memset(row + x1, bits ? fill.color : 0, static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  for (int x = x1; x <= x2; ++x) row[x] = (bits & (0x80 >> (x & 7))) ? fill.color : 0;
}

}  // namespace pc::raster
