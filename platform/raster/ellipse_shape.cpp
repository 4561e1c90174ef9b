#include "platform/raster/ellipse_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pc::raster {

bool EllipseShape::Inside(int64_t x, int64_t y) const {
  // The disc's test multiplied out into integers:
  // (2x)^2 (2b+1)^2 + (2y)^2 (2a+1)^2 < (2a+1)^2 (2b+1)^2. With radii up to
  // 65535 that needs 68 bits; with both below 16384 (the game's shapes) 61.
  const auto test = [&]<class Wide>(Wide) {
    const Wide width = 2 * Wide(a_) + 1;
    const Wide height = 2 * Wide(b_) + 1;
    return 4 * Wide(x) * x * height * height + 4 * Wide(y) * y * width * width < width * width * height * height;
  };
  return a_ < 16384 && b_ < 16384 ? test(uint64_t{0}) : test(static_cast<unsigned __int128>(0));
}

int EllipseShape::HalfWidth(int dy) const {
  const int64_t y = std::abs(int64_t{dy});
  if (y > b_) return -1;
  // The edge from the ellipse's equation in floating point, then exact steps
  // to the last pixel inside: the guess may be a pixel off either way. The
  // centre column is inside on every row.
  const double up = static_cast<double>(y) / (b_ + 0.5);
  int64_t x = std::clamp<int64_t>(static_cast<int64_t>((a_ + 0.5) * std::sqrt(1 - up * up) + 0.5), 0, a_);
  while (!Inside(x, y)) --x;
  while (x < a_ && Inside(x + 1, y)) ++x;
  return static_cast<int>(x);
}

int EllipseShape::OutlineStart(int dy) const {
  // Pixels of this row beyond the next row's reach (away from the centre)
  // have an outside neighbour there; the last pixel always has one beside it.
  return OutlineStart(HalfWidth(dy), HalfWidth(std::abs(dy) + 1));
}

}  // namespace pc::raster
