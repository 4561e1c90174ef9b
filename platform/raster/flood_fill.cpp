#include "platform/raster/flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pc::raster {
namespace {

// One byte per pixel: taken into the region already. The fill may write the
// border colour, or leave a pixel as it was, so the screen alone cannot tell.
class TakenMask {
 public:
  // An unused mask takes no memory.
  explicit TakenMask(bool used) : taken_(used ? kScreenWidth * kScreenHeight : 0, 0) {}

  bool Test(int x, int y) const { return taken_[y * kScreenWidth + x]; }
  void TakeRun(int y, int left, int right) {
    std::memset(&taken_[y * kScreenWidth + left], 1, static_cast<size_t>(right - left + 1));
  }

 private:
  std::vector<uint8_t> taken_;
};

// True when every pixel the fill writes has the border colour, as a solid
// fill in the border colour does: then what is filled is border itself, the
// screen alone keeps track of the region, and no mask need be cleared.
bool WritesOnlyBorder(const FillStyle& fill, uint8_t border) {
  for (uint8_t bits : fill.pattern) {
    if (bits != 0x00 && fill.color != border) return false;
    if (bits != 0xFF && border != 0) return false;
  }
  return true;
}

// A pixel to fill from, and the run of the row it was found from: that
// run is taken already, so the new run's scan back there may skip it.
struct Seed {
  int16_t x;
  int16_t y;
  int16_t fromY;
  int16_t fromLeft;
  int16_t fromRight;
};

}  // namespace

void FloodFill(Screen& screen, int x, int y, uint8_t border, const FillStyle& fill) {
  if (!Screen::Contains(x, y) || screen.At(x, y) == border) return;

  const bool tracked = !WritesOnlyBorder(fill, border);
  TakenMask taken(tracked);
  const auto open = [&](const uint8_t* row, int px, int py) {
    return row[px] != border && !(tracked && taken.Test(px, py));
  };

  std::vector<Seed> stack;
  const auto s16 = [](int v) { return static_cast<int16_t>(v); };
  // The seed's own row has no run taken yet: an empty one off the screen.
  stack.push_back({s16(x), s16(y), s16(y), s16(kScreenWidth), s16(-1)});
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    const int row = seed.y;
    const uint8_t* pixels = screen.Row(row);
    if (!open(pixels, seed.x, row)) continue;

    // The whole open run through the seed.
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(pixels, left - 1, row)) --left;
    while (right < kScreenWidth - 1 && open(pixels, right + 1, row)) ++right;
    if (tracked) taken.TakeRun(row, left, right);
    FillSpan(screen, row, left, right, fill);

    // One seed for each open run above and below it, found in columns
    // from..to of the next row.
    const auto scan = [&](int next, int from, int to) {
      const uint8_t* nextPixels = screen.Row(next);
      bool inRun = false;
      for (int px = from; px <= to; ++px) {
        const bool isOpen = open(nextPixels, px, next);
        if (isOpen && !inRun) stack.push_back({s16(px), s16(next), s16(row), s16(left), s16(right)});
        inRun = isOpen;
      }
    };
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= kScreenHeight) continue;
      if (next == seed.fromY && seed.fromY != row) {
        scan(next, left, std::min<int>(right, seed.fromLeft - 1));
        scan(next, std::max<int>(left, seed.fromRight + 1), right);
      } else {
        scan(next, left, right);
      }
    }
  }
}

}  // namespace pc::raster
