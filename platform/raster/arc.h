// Which part of an ellipse an arc or a sector covers.
//
// Angles are whole degrees counter-clockwise from the +x axis: 0 points
// right, 90 up the screen. An arc runs counter-clockwise from its start angle
// to its end angle:
// - end - start >= 360 (0 to 360, say) is the whole ellipse;
// - otherwise both angles count modulo 360 (450 is 90, -90 is 270), and an end
//   below the start runs on through 360: 90 to 0 is three quarters;
// - equal angles (after that) give the single outline pixel at that angle.
// An arc holds the outline pixels whose angle lies within it, ends included,
// so 0 to 90 and 90 to 0 together are exactly the whole outline. It also
// holds the outline pixels where the rays at its start and end cross the
// outline (ArcEnd), so a short arc still reaches both of its ends.
#pragma once

#include <cstdint>

#include "platform/raster/ellipse_shape.h"

namespace pc::raster {

struct ArcAngles {
  bool full = true;
  int start = 0;  // 0..359
  int end = 0;    // 0..359

  static ArcAngles FromDegrees(int startAngle, int endAngle);
  // True for an angle (0 <= angle < 360) that lies within the arc.
  bool Contains(double angle) const;
  // True when the start or the end lies strictly between `low` and low + 90
  // (0, 90, 180 or 270): else the arc holds all of that quadrant or none.
  bool EndWithin(int low) const;
  // True for the pixel (dx, dyUp) from the centre when its angle lies within
  // the arc; the centre itself lies within every arc.
  bool ContainsPixel(int dx, int dyUp) const;
};

// The angle of the pixel (dx, dyUp) as seen from the centre, in degrees
// 0 <= angle < 360, exact on the axes and diagonals; dyUp grows up the screen.
// The centre itself counts as angle 0.
double PixelAngle(int64_t dx, int64_t dyUp);

struct Offset {
  int dx = 0;
  int dyUp = 0;
};

// The outline pixel nearest in angle to the ray at `angle` (0..359): where
// the arc starting or ending there meets the outline.
Offset ArcEnd(const EllipseShape& shape, int angle);

}  // namespace pc::raster
