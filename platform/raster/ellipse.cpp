#include "platform/raster/ellipse.h"

#include <algorithm>
#include <utility>

#include "platform/raster/ellipse_shape.h"
#include "platform/raster/line.h"

namespace pc::raster {
namespace {

// The screen rows that the shape centred on row cy covers, top and bottom;
// top > bottom when none does, or when it lies wholly left or right of it.
std::pair<int, int> VisibleRows(const EllipseShape& shape, int cx, int cy) {
  const int a = shape.XRadius();
  const int b = shape.YRadius();
  if (cx + a < 0 || cx - a >= kScreenWidth) return {1, 0};
  return {std::max(cy - b, 0), std::min(cy + b, kScreenHeight - 1)};
}

// Sets the outline pixels of the arc on the screen.
void DrawOutline(Screen& screen, const EllipseShape& shape, int cx, int cy,
                 const ArcAngles& arc, uint8_t color) {
  const auto [top, bottom] = VisibleRows(shape, cx, cy);
  for (int y = top; y <= bottom; ++y) {
    const int dy = y - cy;
    const int hi = shape.HalfWidth(dy);
    const int lo = shape.OutlineStart(dy);
    // The run right of the centre and its mirror image on the left.
    for (auto [from, to] : {std::pair{cx + lo, cx + hi}, std::pair{cx - hi, cx - lo}}) {
      for (int x = std::max(from, 0); x <= std::min(to, kScreenWidth - 1); ++x) {
        if (arc.ContainsPixel(x - cx, -dy)) screen.Set(x, y, color);
      }
    }
  }
  if (arc.full) return;
  for (int angle : {arc.start, arc.end}) {
    const Offset end = ArcEnd(shape, angle);
    screen.Plot(cx + end.dx, cy - end.dyUp, color);
  }
}

// Fills the disc's pixels within the arc.
void FillInside(Screen& screen, const EllipseShape& shape, int cx, int cy, const ArcAngles& arc,
                const FillStyle& fill) {
  const auto [top, bottom] = VisibleRows(shape, cx, cy);
  for (int y = top; y <= bottom; ++y) {
    const int dy = y - cy;
    const int hi = shape.HalfWidth(dy);
    for (int x = std::max(cx - hi, 0); x <= std::min(cx + hi, kScreenWidth - 1); ++x) {
      if (arc.ContainsPixel(x - cx, -dy)) FillPixel(screen, x, y, fill);
    }
  }
}

}  // namespace

void DrawEllipse(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                 int yRadius, uint8_t color) {
  DrawOutline(screen, EllipseShape(xRadius, yRadius), cx, cy, arc, color);
}

void DrawSector(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                int yRadius, uint8_t color, const FillStyle& fill) {
  const EllipseShape shape(xRadius, yRadius);
  FillInside(screen, shape, cx, cy, arc, fill);
  DrawOutline(screen, shape, cx, cy, arc, color);
  for (int angle : {arc.start, arc.end}) {
    const Offset end = ArcEnd(shape, angle);
    DrawLine(screen, cx, cy, cx + end.dx, cy - end.dyUp, color);
  }
}

}  // namespace pc::raster
