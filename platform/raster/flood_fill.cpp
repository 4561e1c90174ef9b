/*
 * Seeds wait on a stack; each one popped grows into its whole horizontal run, which is marked in
 * the mask, painted and scanned for seeds in the rows above and below. The mask keeps a box round
 * its marks. Clearing wipes that box and resets it for the next fill.
 */
#include "platform/raster/flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace pc::raster {

void FillMask::Take(int y, int left, int right) {
  std::memset(&taken_[y * kScreenWidth + left], 1, static_cast<size_t>(right - left + 1));
  top_ = std::min(top_, y);
  bottom_ = std::max(bottom_, y);
  left_ = std::min(left_, left);
  right_ = std::max(right_, right);
}

void FillMask::Clear() {
  for (int y = top_; y <= bottom_; ++y) {
    std::memset(&taken_[y * kScreenWidth + left_], 0, static_cast<size_t>(right_ - left_ + 1));
  }
  top_ = kScreenHeight;
  bottom_ = -1;
  left_ = kScreenWidth;
  right_ = -1;
}

void FloodFill(Screen& screen, FillMask& mask, int x, int y, uint8_t border, const FillStyle& fill) {
  if (!Screen::Contains(x, y) || screen.At(x, y) == border) return;

  const auto open = [&](int px, int py) { return !mask.Taken(px, py) && screen.At(px, py) != border; };

  std::vector<std::pair<int, int>> seeds = {{x, y}};
  while (!seeds.empty()) {
    const auto [seedX, row] = seeds.back();
    seeds.pop_back();
    // An earlier run may have taken this pixel after it was pushed.
    if (!open(seedX, row)) continue;

    // The whole open run through the seed.
    int left = seedX;
    int right = seedX;
    while (left > 0 && open(left - 1, row)) --left;
    while (right < kScreenWidth - 1 && open(right + 1, row)) ++right;
    mask.Take(row, left, right);
    FillSpan(screen, row, left, right, fill);

    // One seed for each open run above and below it.
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= kScreenHeight) continue;
      for (int px = left; px <= right; ++px) {
        if (!open(px, next)) continue;
        // With a run over columns 3 to 9 and a border pixel at 6 in the next row, seeds go in at 3
        // and 7.
        seeds.push_back({px, next});
        while (px < right && open(px + 1, next)) ++px;
      }
    }
  }
  mask.Clear();
}

}  // namespace pc::raster
