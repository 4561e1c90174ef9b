/*
 * Repeats one pattern byte along a row, without clipping.
 */
#include "platform/raster/fill_style.h"

namespace pc::raster {

void FillPatternSpan(uint8_t* row, int x1, int x2, uint8_t bits, uint8_t color) {
  // Column 10 tests 0x80 >> 2, which is 0x20.
  for (int x = x1; x <= x2; ++x) row[x] = (bits & (0x80 >> (x & 7))) ? color : 0;
}

}  // namespace pc::raster
