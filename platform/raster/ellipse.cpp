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

// The first x in (from, to] where `test` differs from test(from), or to + 1.
// `test` must change at most once along the run.
template <class Test>
int FirstChange(int from, int to, const Test& test) {
  const bool first = test(from);
  if (test(to) == first) return to + 1;
  while (to - from > 1) {
    const int middle = from + (to - from) / 2;
    (test(middle) == first ? from : to) = middle;
  }
  return to;
}

// Fills the disc's pixels within the arc, row by row. Along a row off the
// centre row the angle turns one way only, so the arc's start and end each
// cut the row at most once: at most three runs, each wholly in or out.
void FillInside(Screen& screen, const EllipseShape& shape, int cx, int cy, const ArcAngles& arc,
                const FillStyle& fill) {
  const auto [top, bottom] = VisibleRows(shape, cx, cy);
  for (int y = top; y <= bottom; ++y) {
    const int dyUp = cy - y;
    const int hi = shape.HalfWidth(dyUp);
    const int left = std::max(cx - hi, 0);
    const int right = std::min(cx + hi, kScreenWidth - 1);
    if (left > right) continue;
    if (arc.full) {
      FillSpan(screen, y, left, right, fill);
      continue;
    }
    const auto angle = [&](int x) { return PixelAngle(x - cx, dyUp); };
    int cuts[2];
    if (dyUp == 0) {
      // Left of the centre the angle is 180, right of it 0.
      cuts[0] = std::clamp(cx, left, right + 1);
      cuts[1] = std::clamp(cx + 1, left, right + 1);
    } else {
      cuts[0] = FirstChange(left, right, [&](int x) { return angle(x) < arc.start; });
      cuts[1] = FirstChange(left, right, [&](int x) { return angle(x) <= arc.end; });
      if (cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
    }
    const int bounds[4] = {left, cuts[0], cuts[1], right + 1};
    for (int i = 0; i < 3; ++i) {
      if (bounds[i] < bounds[i + 1] && arc.ContainsPixel(bounds[i] - cx, dyUp)) {
        FillSpan(screen, y, bounds[i], bounds[i + 1] - 1, fill);
      }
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
