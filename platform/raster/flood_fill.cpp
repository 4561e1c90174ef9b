#include "platform/raster/flood_fill.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pc::raster {

void FloodFill(Screen& screen, int x, int y, uint8_t border, const FillStyle& fill) {
  if (!Screen::Contains(x, y) || screen.At(x, y) == border) return;

  // Pixels taken into the region already. The fill may write the border
  // colour, or leave a pixel as it was, so the screen alone cannot tell.
  std::vector<uint8_t> taken(kScreenWidth * kScreenHeight);
  const auto open = [&](int px, int py) {
    return !taken[py * kScreenWidth + px] && screen.At(px, py) != border;
  };

  std::vector<std::pair<int, int>> seeds = {{x, y}};
  while (!seeds.empty()) {
    const auto [seedX, row] = seeds.back();
    seeds.pop_back();
    if (!open(seedX, row)) continue;

    // The whole open run through the seed.
    int left = seedX;
    int right = seedX;
    while (left > 0 && open(left - 1, row)) --left;
    while (right < kScreenWidth - 1 && open(right + 1, row)) ++right;
    for (int px = left; px <= right; ++px) taken[row * kScreenWidth + px] = 1;
    FillSpan(screen, row, left, right, fill);

    // One seed for each open run above and below it.
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= kScreenHeight) continue;
      for (int px = left; px <= right; ++px) {
        if (!open(px, next)) continue;
        seeds.push_back({px, next});
        while (px < right && open(px + 1, next)) ++px;
      }
    }
  }
}

}  // namespace pc::raster
