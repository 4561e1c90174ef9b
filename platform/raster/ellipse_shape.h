// The pixels of a filled ellipse and of its outline, row by row.
//
// The disc of radii a x b holds the pixels (dx, dy) around the centre with
// (dx / (a + 1/2))^2 + (dy / (b + 1/2))^2 < 1: each row reaches out to the
// pixel nearest the true edge, as the midpoint algorithm picks it. The
// outline is the disc's rim: its pixels that have a neighbour above, below,
// left or right outside the disc. That rim is closed, 8-connected and one
// pixel thin, so a 4-connected fill never crosses it; it reaches exactly a
// pixels left and right and b rows up and down. Radius 0 gives a line, or
// with both 0 the centre pixel alone.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pc::raster {

class EllipseShape {
 public:
  // Radii 0 to 65535.
  EllipseShape(int xRadius, int yRadius) : a_(xRadius), b_(yRadius) {}

  int XRadius() const { return a_; }
  int YRadius() const { return b_; }

  // The disc covers dx = -HalfWidth(dy) .. HalfWidth(dy) on row dy; -1 for a
  // row past the top or bottom.
  int HalfWidth(int dy) const;
  // The outline covers dx = OutlineStart(dy) .. HalfWidth(dy) on row dy and
  // the same run mirrored to the left. Only for rows with |dy| <= y radius.
  int OutlineStart(int dy) const;
  // The same from the half widths of the row and of the next one out.
  static int OutlineStart(int halfWidth, int nextHalfWidth) { return std::min(nextHalfWidth + 1, halfWidth); }

 private:
  // True for the pixel (x, y), both 0 or more, inside the disc.
  bool Inside(int64_t x, int64_t y) const;

  int a_;
  int b_;
};

}  // namespace pc::raster
