#include "platform/raster/ellipse.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>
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

// The disc's half widths on a shape's visible rows, each worked out once:
// an outline's run on a row needs the width of the row beyond it as well.
class RowWidths {
 public:
  RowWidths(const EllipseShape& shape, int cx, int cy) : cy_(cy) {
    std::tie(top_, bottom_) = VisibleRows(shape, cx, cy);
    if (top_ > bottom_) return;
    const int farthest = std::max(cy - top_, bottom_ - cy);
    nearest_ = top_ <= cy && cy <= bottom_ ? 0 : std::min(std::abs(cy - top_), std::abs(bottom_ - cy));
    for (int d = nearest_; d <= farthest + 1; ++d) widths_[d - nearest_] = shape.HalfWidth(d);
  }

  int Top() const { return top_; }
  int Bottom() const { return bottom_; }
  // As EllipseShape's, for the screen row y.
  int HalfWidth(int y) const { return widths_[std::abs(y - cy_) - nearest_]; }
  int OutlineStart(int y) const {
    return EllipseShape::OutlineStart(HalfWidth(y), widths_[std::abs(y - cy_) + 1 - nearest_]);
  }

 private:
  int cy_;
  int top_ = 1;
  int bottom_ = 0;
  int nearest_ = 0;  // the smallest distance from the centre row among the visible rows
  std::array<int, kScreenHeight + 1> widths_;
};

// Sets the outline pixels of the arc on the screen.
void DrawOutline(Screen& screen, const EllipseShape& shape, const RowWidths& rows, int cx, int cy,
                 const ArcAngles& arc, uint8_t color) {
  for (int y = rows.Top(); y <= rows.Bottom(); ++y) {
    const int dy = y - cy;
    const int hi = rows.HalfWidth(y);
    const int lo = rows.OutlineStart(y);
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
void FillInside(Screen& screen, const RowWidths& rows, int cx, int cy, const ArcAngles& arc,
                const FillStyle& fill) {
  for (int y = rows.Top(); y <= rows.Bottom(); ++y) {
    const int dyUp = cy - y;
    const int hi = rows.HalfWidth(y);
    const int left = std::max(cx - hi, 0);
    const int right = std::min(cx + hi, kScreenWidth - 1);
    if (left > right) continue;
    if (arc.full) {
      FillSpan(screen, y, left, right, fill);
      continue;
    }
    const auto angle = [&](int x) { return PixelAngle(x - cx, dyUp); };
    int cuts[2];
    const int lowLeft = dyUp > 0 ? 90 : 180;
    const int lowRight = dyUp > 0 ? 0 : 270;
    if (dyUp == 0 || (!arc.EndWithin(lowLeft) && !arc.EndWithin(lowRight))) {
      // Left of the centre the angle is 180, right of it 0; or the arc holds
      // all or none of each quadrant the row crosses.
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
  const EllipseShape shape(xRadius, yRadius);
  DrawOutline(screen, shape, RowWidths(shape, cx, cy), cx, cy, arc, color);
}

void DrawSector(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                int yRadius, uint8_t color, const FillStyle& fill) {
  const EllipseShape shape(xRadius, yRadius);
  const RowWidths rows(shape, cx, cy);
  FillInside(screen, rows, cx, cy, arc, fill);
  DrawOutline(screen, shape, rows, cx, cy, arc, color);
  for (int angle : {arc.start, arc.end}) {
    const Offset end = ArcEnd(shape, angle);
    DrawLine(screen, cx, cy, cx + end.dx, cy - end.dyUp, color);
  }
}

}  // namespace pc::raster
