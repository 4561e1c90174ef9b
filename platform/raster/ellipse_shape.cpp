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

namespace {

// The largest x in 0..a with (2x)^2 (2b+1)^2 < (2a+1)^2 ((2b+1)^2 - (2y)^2),
// the disc's test multiplied out into integers; x = 0 always passes. Wide is
// 64 bits where the radii allow it, 128 where they need it. `guess` (or -1)
// is where to start looking.
template <class Wide>
int64_t LargestInside(Wide widthSquared, Wide heightSquared, int64_t a, int64_t y, int64_t guess) {
  const Wide limit = widthSquared * (heightSquared - static_cast<Wide>(4 * y * y));
  const auto inside = [&](int64_t x) { return static_cast<Wide>(4 * x * x) * heightSquared < limit; };
  // Neighbouring rows of a small shape differ by a pixel or two: a few
  // steps down from the guess find the answer.
  constexpr int kShortWalk = 4;
  if (guess >= 0) {
    for (int64_t x = std::min<int64_t>(guess, a); x >= 0 && x >= guess - kShortWalk; --x) {
      if (!inside(x)) continue;
      if (x == a || !inside(x + 1)) return x;
      break;  // the answer lies above the guess
    }
  }
  // A floating-point estimate, then exact steps to the right pixel.
  const double estimate =
      std::sqrt(static_cast<double>(limit) / (4.0 * static_cast<double>(heightSquared)));
  int64_t x = std::clamp<int64_t>(static_cast<int64_t>(estimate), 0, a);
  while (x > 0 && !inside(x)) --x;
  while (x < a && inside(x + 1)) ++x;
  return x;
}

}  // namespace

int EllipseShape::HalfWidth(int dy) const { return HalfWidthNear(dy, -1); }

int EllipseShape::HalfWidthNear(int dy, int guess) const {
  const int64_t y = std::abs(int64_t{dy});
  if (y > b_) return -1;
  // Both squares below 2^31: their product fits 64 bits.
  if (widthSquared_ < (1u << 31) && heightSquared_ < (1u << 31)) {
    return static_cast<int>(LargestInside(static_cast<uint64_t>(widthSquared_),
                                          static_cast<uint64_t>(heightSquared_), a_, y, guess));
  }
  return static_cast<int>(LargestInside(widthSquared_, heightSquared_, a_, y, guess));
}

int EllipseShape::OutlineStart(int dy) const {
  // Pixels of this row beyond the next row's reach (away from the centre)
  // have an outside neighbour there; the last pixel always has one beside it.
  const int next = std::abs(dy) + 1;
  return std::min(HalfWidth(next) + 1, HalfWidth(dy));
}

}  // namespace pc::raster
