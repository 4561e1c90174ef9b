#include "platform/raster/flood_fill.h"

#include <algorithm>
#include <vector>

namespace pc::raster {
namespace {

struct Seed {
  int16_t x;
  int16_t y;
};

}  // namespace

void FloodFill(Screen& screen, int x, int y, uint8_t border, const FillStyle& fill) {
  if (!Screen::Contains(x, y) || screen.At(x, y) == border) return;

  // Pixels already taken into the region. The fill may write the border
  // colour, or leave a pixel as it was, so the screen alone cannot tell.
  std::vector<uint8_t> taken(kScreenWidth * kScreenHeight, 0);
  const auto open = [&](int px, int py) {
    return !taken[py * kScreenWidth + px] && screen.At(px, py) != border;
  };

  std::vector<Seed> stack;
  stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    const int row = seed.y;
    if (!open(seed.x, row)) continue;

    // The whole open run through the seed.
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(left - 1, row)) --left;
    while (right < kScreenWidth - 1 && open(right + 1, row)) ++right;
    std::fill(taken.begin() + row * kScreenWidth + left,
              taken.begin() + row * kScreenWidth + right + 1, uint8_t{1});
    FillSpan(screen, row, left, right, fill);

    // One seed for each open run above and below it.
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= kScreenHeight) continue;
      for (int px = left; px <= right; ++px) {
        if (open(px, next) && (px == left || !open(px - 1, next))) {
          stack.push_back({static_cast<int16_t>(px), static_cast<int16_t>(next)});
        }
      }
    }
  }
}

}  // namespace pc::raster
