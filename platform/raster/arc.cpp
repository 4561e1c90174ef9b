#include "platform/raster/arc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace pc::raster {
namespace {

int Modulo360(int angle) {
  const int reduced = angle % 360;
  return reduced < 0 ? reduced + 360 : reduced;
}

double Degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

double AngleDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}

}  // namespace

ArcAngles ArcAngles::FromDegrees(int startAngle, int endAngle) {
  ArcAngles arc;
  arc.full = int64_t{endAngle} - startAngle >= 360;
  arc.start = Modulo360(startAngle);
  arc.end = arc.full ? arc.start : Modulo360(endAngle);
  return arc;
}

bool ArcAngles::Contains(double angle) const {
  if (full) return true;
  if (start <= end) return angle >= start && angle <= end;
  return angle >= start || angle <= end;
}

bool ArcAngles::EndWithin(int low) const {
  return !full && ((low < start && start < low + 90) || (low < end && end < low + 90));
}

bool ArcAngles::ContainsPixel(int dx, int dyUp) const {
  if (full || (dx == 0 && dyUp == 0)) return true;
  if (dx != 0 && dyUp != 0) {
    // Off the axes a pixel's angle lies strictly inside its quadrant: when
    // neither end of the arc does, the arc holds all of it or none, and the
    // pixel's own angle is not needed.
    const int low = dyUp > 0 ? (dx > 0 ? 0 : 90) : (dx < 0 ? 180 : 270);
    if (!EndWithin(low)) return Contains(low + 45);
  }
  return Contains(PixelAngle(dx, dyUp));
}

double PixelAngle(int64_t dx, int64_t dyUp) {
  const int64_t ax = std::llabs(dx);
  const int64_t ay = std::llabs(dyUp);
  if (ax == 0 && ay == 0) return 0;
  // The angle within the quadrant, from the flatter of the two ratios so
  // that 45 degrees comes out exactly.
  double q;
  if (ay == 0 || ax == 0) {
    q = ay == 0 ? 0 : 90;
  } else if (ax == ay) {
    q = 45;
  } else if (ay < ax) {
    q = Degrees(std::atan(static_cast<double>(ay) / static_cast<double>(ax)));
  } else {
    q = 90 - Degrees(std::atan(static_cast<double>(ax) / static_cast<double>(ay)));
  }
  if (dx >= 0 && dyUp >= 0) return q;
  if (dx < 0 && dyUp >= 0) return 180 - q;
  if (dx < 0) return 180 + q;
  return q == 0 ? 0 : 360 - q;
}

Offset ArcEnd(const EllipseShape& shape, int angle) {
  const int a = shape.XRadius();
  const int b = shape.YRadius();
  switch (angle) {
    case 0: return {a, 0};
    case 90: return {0, b};
    case 180: return {-a, 0};
    case 270: return {0, -b};
    default: break;
  }
  // Where the ray meets the disc's true edge; the outline pixel nearest in
  // angle lies in one of the rows around it.
  const double radians = angle * (std::numbers::pi / 180.0);
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double ea = a + 0.5;
  const double eb = b + 0.5;
  const double reach = 1.0 / std::sqrt((c / ea) * (c / ea) + (s / eb) * (s / eb));
  const int row = static_cast<int>(std::lround(reach * s));

  Offset best;
  double bestDistance = 1e9;
  for (int dyUp = row - 2; dyUp <= row + 2; ++dyUp) {
    if (std::abs(dyUp) > b) continue;
    const int hi = shape.HalfWidth(dyUp);
    const int lo = shape.OutlineStart(dyUp);
    // The run on the ray's side of the vertical axis.
    const int left = c > 0 ? lo : -hi;
    const int right = c > 0 ? hi : -lo;
    const double rayX = dyUp * c / s;
    for (double candidate : {std::floor(rayX), std::ceil(rayX)}) {
      const int dx = static_cast<int>(std::clamp(candidate, static_cast<double>(left), static_cast<double>(right)));
      // The centre has no angle of its own; it is an outline pixel only of a
      // flat ellipse, and then only the last resort.
      const double distance =
          (dx == 0 && dyUp == 0) ? 1e8 : AngleDistance(PixelAngle(dx, dyUp), angle);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = {dx, dyUp};
      }
    }
  }
  return best;
}

}  // namespace pc::raster
