#include "platform/raster/ellipse_shape.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pc::raster {

EllipseShape::EllipseShape(int xRadius, int yRadius) : a_(xRadius), b_(yRadius) {
  // The disc's test multiplied out into integers:
  // (2x)^2 (2b+1)^2 + (2y)^2 (2a+1)^2 < (2a+1)^2 (2b+1)^2. With radii up to
  // 65535 that needs 68 bits.
  using Wide = unsigned __int128;
  const Wide width = 2 * Wide(xRadius) + 1;
  const Wide height = 2 * Wide(yRadius) + 1;
  const auto inside = [&](Wide x, Wide y) {
    return 4 * x * x * height * height + 4 * y * y * width * width < width * width * height * height;
  };
  // From the centre row outwards, each row's edge a few steps in from the
  // row before's. The centre column is inside on every row up to b.
  halfWidths_.reserve(static_cast<size_t>(yRadius) + 1);
  int x = xRadius;
  for (int y = 0; y <= yRadius; ++y) {
    while (!inside(x, y)) --x;
    halfWidths_.push_back(x);
  }
}

int EllipseShape::HalfWidth(int dy) const {
  const int64_t row = std::abs(int64_t{dy});
  return row > b_ ? -1 : halfWidths_[static_cast<size_t>(row)];
}

int EllipseShape::OutlineStart(int dy) const {
  // Pixels of this row beyond the next row's reach (away from the centre)
  // have an outside neighbour there; the last pixel always has one beside it.
  return std::min(HalfWidth(std::abs(dy) + 1) + 1, HalfWidth(dy));
}

}  // namespace pc::raster
