// Flood fill of a region bounded by pixels of one colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/fill_style.h"
#include "platform/raster/screen.h"

namespace pc::raster {

// The pixels a fill has taken into its region: the fill may write the border
// colour, or leave a pixel as it was, so the screen alone cannot tell. Made
// once and clear between fills: a fill clears the box round what it marked before
// it returns, so a small fill costs no more than its region.
class FillMask {
 public:
  bool Taken(int x, int y) const { return taken_[y * kScreenWidth + x] != 0; }
  void Take(int y, int left, int right);
  void Clear();

 private:
  std::vector<uint8_t> taken_ = std::vector<uint8_t>(kScreenWidth * kScreenHeight);
  // The box round the marked spans.
  int top_ = kScreenHeight;
  int bottom_ = -1;
  int left_ = kScreenWidth;
  int right_ = -1;
};

// Fills, with the fill, every pixel that can be reached from (x, y) by steps
// left, right, up or down without touching a pixel of the border colour or
// leaving the screen; the region is what the screen showed before the fill,
// whatever the fill writes. A seed off the screen or on a border pixel fills
// nothing. Works span by span with its own stack on the heap, so even a
// whole-screen maze cannot exhaust the call stack. `mask` is clear before
// and after.
void FloodFill(Screen& screen, FillMask& mask, int x, int y, uint8_t border, const FillStyle& fill);

}  // namespace pc::raster
