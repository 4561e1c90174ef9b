#include "platform/raster/half_widths.h"

#include <array>
#include <vector>

namespace pc::raster {
namespace {

struct Kept {
  int xRadius = -1;
  int yRadius = -1;
  std::vector<int> widths;
};

// Enough for every shape of a picture; the oldest makes room for a new one.
constexpr int kKeptShapes = 16;

}  // namespace

const int* KeptHalfWidths(const EllipseShape& shape) {
  thread_local std::array<Kept, kKeptShapes> kept;
  thread_local int next = 0;
  for (const Kept& k : kept) {
    if (k.xRadius == shape.XRadius() && k.yRadius == shape.YRadius()) return k.widths.data();
  }
  Kept& k = kept[next];
  next = (next + 1) % kKeptShapes;
  k.xRadius = shape.XRadius();
  k.yRadius = shape.YRadius();
  k.widths.clear();
  // From the centre outwards, each row starts its search from the one before.
  int width = -1;
  for (int dy = 0; dy <= shape.YRadius() + 1; ++dy) {
    width = shape.HalfWidthNear(dy, width);
    k.widths.push_back(width);
  }
  return k.widths.data();
}

}  // namespace pc::raster
