/*
 * Orders the corners, clips them to the screen and fills row by row, because FillSpan checks no
 * bounds.
 */
#include "platform/raster/bar.h"

#include <algorithm>

namespace pc::raster {

void FillBar(Screen& screen, int x1, int y1, int x2, int y2, const FillStyle& fill) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  // Rows need no such test: with top > bottom the loop never runs.
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) FillSpan(screen, y, left, right, fill);
}

}  // namespace pc::raster
