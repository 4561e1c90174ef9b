#include "platform/raster/ellipse_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pc::raster {

EllipseShape::EllipseShape(int xRadius, int yRadius)
    : a_(xRadius),
      b_(yRadius),
      widthSquared_(static_cast<unsigned __int128>(2 * int64_t{xRadius} + 1) * (2 * int64_t{xRadius} + 1)),
      heightSquared_(static_cast<unsigned __int128>(2 * int64_t{yRadius} + 1) * (2 * int64_t{yRadius} + 1)) {}

int EllipseShape::HalfWidth(int dy) const {
  const int64_t y = std::abs(int64_t{dy});
  if (y > b_) return -1;
  // The largest x with (2x)^2 (2b+1)^2 < (2a+1)^2 ((2b+1)^2 - (2y)^2), which
  // is the disc's test multiplied out into integers. x = 0 always passes.
  const unsigned __int128 limit = widthSquared_ * (heightSquared_ - static_cast<unsigned __int128>(4 * y * y));
  const auto inside = [&](int64_t x) {
    return static_cast<unsigned __int128>(4 * x * x) * heightSquared_ < limit;
  };
  // A floating-point estimate, then exact steps to the right pixel.
  const double estimate = std::sqrt(static_cast<double>(limit) / (4.0 * static_cast<double>(heightSquared_)));
  int64_t x = std::clamp<int64_t>(static_cast<int64_t>(estimate), 0, a_);
  while (x > 0 && !inside(x)) --x;
  while (x < a_ && inside(x + 1)) ++x;
  return static_cast<int>(x);
}

int EllipseShape::OutlineStart(int dy) const {
  // Pixels of this row beyond the next row's reach (away from the centre)
  // have an outside neighbour there; the last pixel always has one beside it.
  const int next = std::abs(dy) + 1;
  return std::min(HalfWidth(next) + 1, HalfWidth(dy));
}

}  // namespace pc::raster
