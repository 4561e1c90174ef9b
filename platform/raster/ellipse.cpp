#include "platform/raster/ellipse.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/raster/half_widths.h"
#include "platform/raster/line.h"
#include "platform/raster/pixel_run.h"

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

// The shape's half widths on the rows on the screen, and one row further
// out: the outline of a row needs the next row's too. Kept from one drawing
// to the next for all but tall shapes; for those only the rows on the screen
// are worked out, from the centre outwards, each row from the one before.
class VisibleWidths {
 public:
  VisibleWidths(const EllipseShape& shape, int cx, int cy) {
    if (shape.YRadius() < kKeptYRadius) {
      widths_ = KeptHalfWidths(shape);
      return;
    }
    widths_ = own_.data();
    const auto [top, bottom] = VisibleRows(shape, cx, cy);
    if (top > bottom) return;
    const int nearest = (top <= cy && cy <= bottom) ? 0 : std::min(std::abs(top - cy), std::abs(bottom - cy));
    const int farthest = std::max(std::abs(top - cy), std::abs(bottom - cy)) + 1;
    nearest_ = nearest;
    int width = -1;
    for (int dy = nearest; dy <= farthest; ++dy) {
      width = shape.HalfWidthNear(dy, width);
      own_[dy - nearest] = width;
    }
  }

  // For rows on the screen and the next row outwards from them.
  int operator()(int dy) const { return widths_[std::abs(dy) - nearest_]; }

 private:
  const int* widths_ = nullptr;
  int nearest_ = 0;
  // Every row of the screen, and one more beyond it.
  std::array<int, kScreenHeight + 1> own_;
};

// What the arc holds of each open quadrant and of each half axis, worked
// out once per shape: ContainsPixel's answers, except for pixels of a
// quadrant the arc covers in part, which need their own angle.
struct ArcCover {
  explicit ArcCover(const ArcAngles& arc) : arc(arc) {
    for (int q = 0; q < 4; ++q) {
      quadrant[q] = arc.QuadrantCover(q);
      axis[q] = arc.Contains(90 * q);
    }
  }

  const ArcAngles& arc;
  ArcAngles::Cover quadrant[4];
  bool axis[4];  // the half axes at 0, 90, 180 and 270 degrees
};

// Sets the pixels of row y from column cx + dxFrom to cx + dxTo (all on one
// side of the centre, or at it) that the arc, not a full one, holds. Off the
// axes such a run lies in one quadrant.
[[gnu::always_inline]] inline void PlotArcRun(Screen& screen, int y, int cx, int dxFrom, int dxTo, int dyUp, const ArcCover& cover,
                uint8_t color) {
  int from = std::max(cx + dxFrom, 0);
  int to = std::min(cx + dxTo, kScreenWidth - 1);
  if (from > to) return;
  uint8_t* row = screen.Row(y);
  // The centre's column, on the vertical axis (or the centre itself), ends
  // the run if it is in it at all.
  if (from == cx || to == cx) {
    if (dyUp == 0 || cover.axis[dyUp > 0 ? 1 : 3]) row[cx] = color;
    if (from == cx) {
      ++from;
    } else {
      --to;
    }
    if (from > to) return;
  }
  const bool rightSide = from > cx;
  if (dyUp == 0) {
    if (cover.axis[rightSide ? 0 : 2]) SetPixelRun(row, from, to, color);
    return;
  }
  const int q = dyUp > 0 ? (rightSide ? 0 : 1) : (rightSide ? 3 : 2);
  switch (cover.quadrant[q]) {
    case ArcAngles::Cover::kAll: SetPixelRun(row, from, to, color); return;
    case ArcAngles::Cover::kNone: return;
    case ArcAngles::Cover::kPart: break;
  }
  for (int x = from; x <= to; ++x) {
    if (cover.arc.Contains(PixelAngle(x - cx, dyUp))) row[x] = color;
  }
}

// Sets the outline pixels of the arc on the screen.
void DrawOutline(Screen& screen, const EllipseShape& shape, const VisibleWidths& widths, int cx,
                 int cy, const ArcAngles& arc, uint8_t color) {
  const auto [top, bottom] = VisibleRows(shape, cx, cy);
  if (arc.full) {
    // Every outline pixel, no angle to ask about.
    for (int y = top; y <= bottom; ++y) {
      const int dy = y - cy;
      const int hi = widths(dy);
      const int lo = std::min(widths(std::abs(dy) + 1) + 1, hi);
      uint8_t* row = screen.Row(y);
      // The run right of the centre and its mirror image on the left.
      const int rightFrom = std::max(cx + lo, 0);
      const int rightTo = std::min(cx + hi, kScreenWidth - 1);
      if (rightFrom <= rightTo) SetPixelRun(row, rightFrom, rightTo, color);
      const int leftFrom = std::max(cx - hi, 0);
      const int leftTo = std::min(cx - lo, kScreenWidth - 1);
      if (leftFrom <= leftTo) SetPixelRun(row, leftFrom, leftTo, color);
    }
    return;
  }
  const ArcCover cover(arc);
  for (int y = top; y <= bottom; ++y) {
    const int dy = y - cy;
    const int hi = widths(dy);
    const int lo = std::min(widths(std::abs(dy) + 1) + 1, hi);
    // The run right of the centre and its mirror image on the left.
    PlotArcRun(screen, y, cx, lo, hi, -dy, cover, color);
    PlotArcRun(screen, y, cx, -hi, -lo, -dy, cover, color);
  }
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

// Fills columns from..to of row y, all in open quadrant q of the centre, where
// the arc covers them. Within a quadrant the angle changes steadily along a
// row, so the arc's start and end each cut the run at most once: at most
// three pieces, each wholly in or out.
void FillQuadrantRun(Screen& screen, int y, int from, int to, int q, int cx, int dyUp,
                     const ArcCover& cover, const FillStyle& fill) {
  if (from > to) return;
  const ArcAngles& arc = cover.arc;
  switch (cover.quadrant[q]) {
    case ArcAngles::Cover::kNone: return;
    case ArcAngles::Cover::kAll: FillSpan(screen, y, from, to, fill); return;
    case ArcAngles::Cover::kPart: break;
  }
  const auto angle = [&](int x) { return PixelAngle(x - cx, dyUp); };
  int cuts[2] = {FirstChange(from, to, [&](int x) { return angle(x) < arc.start; }),
                 FirstChange(from, to, [&](int x) { return angle(x) <= arc.end; })};
  if (cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
  const int bounds[4] = {from, cuts[0], cuts[1], to + 1};
  for (int i = 0; i < 3; ++i) {
    if (bounds[i] < bounds[i + 1] && arc.ContainsPixel(bounds[i] - cx, dyUp)) {
      FillSpan(screen, y, bounds[i], bounds[i + 1] - 1, fill);
    }
  }
}

// Fills the disc's pixels within the arc, row by row: the columns left of
// the centre, the centre's column, and the columns right of it.
void FillInside(Screen& screen, const EllipseShape& shape, const VisibleWidths& widths, int cx,
                int cy, const ArcAngles& arc, const FillStyle& fill) {
  const auto [top, bottom] = VisibleRows(shape, cx, cy);
  const ArcCover cover(arc);
  for (int y = top; y <= bottom; ++y) {
    const int dyUp = cy - y;
    const int hi = widths(dyUp);
    const int left = std::max(cx - hi, 0);
    const int right = std::min(cx + hi, kScreenWidth - 1);
    if (left > right) continue;
    if (arc.full) {
      FillSpan(screen, y, left, right, fill);
      continue;
    }
    if (dyUp == 0) {
      // Left of the centre the angle is 180, right of it 0.
      if (arc.Contains(180) && left < cx) FillSpan(screen, y, left, std::min(cx - 1, right), fill);
      if (arc.Contains(0) && right > cx) FillSpan(screen, y, std::max(cx + 1, left), right, fill);
    } else {
      FillQuadrantRun(screen, y, left, std::min(cx - 1, right), dyUp > 0 ? 1 : 2, cx, dyUp, cover, fill);
      FillQuadrantRun(screen, y, std::max(cx + 1, left), right, dyUp > 0 ? 0 : 3, cx, dyUp, cover, fill);
    }
    if (cx >= left && cx <= right && arc.ContainsPixel(0, dyUp)) FillSpan(screen, y, cx, cx, fill);
  }
}

}  // namespace

void DrawEllipse(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                 int yRadius, uint8_t color) {
  const EllipseShape shape(xRadius, yRadius);
  DrawOutline(screen, shape, VisibleWidths(shape, cx, cy), cx, cy, arc, color);
}

void DrawSector(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                int yRadius, uint8_t color, const FillStyle& fill) {
  const EllipseShape shape(xRadius, yRadius);
  const VisibleWidths widths(shape, cx, cy);
  FillInside(screen, shape, widths, cx, cy, arc, fill);
  DrawOutline(screen, shape, widths, cx, cy, arc, color);
  for (int angle : {arc.start, arc.end}) {
    const Offset end = ArcEnd(shape, angle);
    DrawLine(screen, cx, cy, cx + end.dx, cy - end.dyUp, color);
  }
}

}  // namespace pc::raster
