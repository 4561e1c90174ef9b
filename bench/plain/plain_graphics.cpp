// The graphics calls the pictures make, written the plainest way that puts
// the same pixels on a bare 640x480 array: no emulated PC, no state checks,
// no row bookkeeping, each shape in its textbook form. It is the reference a
// turn's drawing is measured against (bench/plain/plain_turn.cpp): the game's
// own picture code runs over it, so both do the same work. Only the radii
// and angles the pictures use need to hold here (radii below 10,000); the
// benchmark compares the two pictures before it times them.
#include "bench/plain/plain_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/graph.h"

namespace plain {

uint8_t screen[480][640];

}  // namespace plain

namespace {

using plain::screen;

uint8_t color = 15;
uint8_t pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
uint8_t fillColor = 15;

void Plot(int x, int y, uint8_t c) {
  if (x >= 0 && x < 640 && y >= 0 && y < 480) screen[y][x] = c;
}

uint8_t FillPixel(int x, int y) { return pattern[y % 8] & (0x80 >> (x % 8)) ? fillColor : 0; }

// True for (x, y) from the centre inside the disc of radii a x b:
// (x / (a + 1/2))^2 + (y / (b + 1/2))^2 < 1, in integers.
bool InDisc(int64_t x, int64_t y, int64_t a, int64_t b) {
  return 4 * x * x * (2 * b + 1) * (2 * b + 1) + 4 * y * y * (2 * a + 1) * (2 * a + 1) <
         (2 * a + 1) * (2 * a + 1) * (2 * b + 1) * (2 * b + 1);
}

// The disc's half width of rows 0 to b, walked in from the widest row, and -1
// for the row beyond.
std::vector<int> HalfWidths(int a, int b) {
  std::vector<int> widths(b + 2, -1);
  int x = a;
  for (int y = 0; y <= b; ++y) {
    while (!InDisc(x, y, a, b)) --x;
    widths[y] = x;
  }
  return widths;
}

double AngleOf(int dx, int dyUp) {
  double degrees = std::atan2(dyUp, dx) * (180 / std::numbers::pi);
  return degrees < 0 ? degrees + 360 : degrees;
}

struct Arc {
  bool full;
  int start, end;

  bool Holds(int dx, int dyUp) const {
    if (full || (dx == 0 && dyUp == 0)) return true;
    // Ends on the axes, as all the pictures' are: the pixel's quadrant says.
    const bool onAxes = start % 90 == 0 && end % 90 == 0;
    const double angle = !onAxes ? AngleOf(dx, dyUp)
                         : dyUp == 0 ? (dx > 0 ? 0 : 180)
                         : dx == 0   ? (dyUp > 0 ? 90 : 270)
                                     : (dyUp > 0 ? (dx > 0 ? 45 : 135) : (dx < 0 ? 225 : 315));
    return start <= end ? angle >= start && angle <= end : angle >= start || angle <= end;
  }
};

Arc ArcOf(int startAngle, int endAngle) {
  const auto reduced = [](int angle) { return (angle % 360 + 360) % 360; };
  const bool full = endAngle - startAngle >= 360;
  return {full, reduced(startAngle), full ? reduced(startAngle) : reduced(endAngle)};
}

// The outline pixel at the end of an arc: on an axis, the shape's own pixel
// there; elsewhere the outline pixel nearest in angle.
void ArcEndPixel(int angle, int a, int b, const std::vector<int>& widths, int& dx, int& dyUp) {
  if (angle % 90 == 0) {
    dx = angle == 0 ? a : angle == 180 ? -a : 0;
    dyUp = angle == 90 ? b : angle == 270 ? -b : 0;
    return;
  }
  double best = 1e9;
  for (int y = -b; y <= b; ++y) {
    const int hi = widths[std::abs(y)];
    const int lo = std::min(widths[std::abs(y) + 1] + 1, hi);
    for (int x = -hi; x <= hi; ++x) {
      if (std::abs(x) < lo || (x == 0 && y == 0)) continue;
      const double d = std::fabs(AngleOf(x, y) - angle);
      if (std::min(d, 360 - d) < best) best = std::min(d, 360 - d), dx = x, dyUp = y;
    }
  }
}

void Outline(int cx, int cy, const Arc& arc, int a, int b, const std::vector<int>& widths) {
  for (int dy = -b; dy <= b; ++dy) {
    const int hi = widths[std::abs(dy)];
    const int lo = std::min(widths[std::abs(dy) + 1] + 1, hi);
    for (int x = lo; x <= hi; ++x) {
      if (arc.Holds(x, -dy)) Plot(cx + x, cy + dy, color);
      if (arc.Holds(-x, -dy)) Plot(cx - x, cy + dy, color);
    }
  }
  if (arc.full) return;
  for (int angle : {arc.start, arc.end}) {
    int dx = 0, dyUp = 0;
    ArcEndPixel(angle, a, b, widths, dx, dyUp);
    Plot(cx + dx, cy - dyUp, color);
  }
}

}  // namespace

void ClearDevice() { std::memset(screen, 0, sizeof screen); }

void SetColor(uint16_t c) { color = c & 15; }

void GetFillPattern(FillPatternType& out) { std::memcpy(out, pattern, 8); }

void SetFillPattern(const FillPatternType& in, uint16_t c) {
  std::memcpy(pattern, in, 8);
  fillColor = c & 15;
}

// Along the longer axis from the end nearer the origin on it, the other
// coordinate rounded to the nearest pixel, halves towards the start.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  int u1 = steep ? y1 : x1, v1 = steep ? x1 : y1, u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  if (u1 > u2) std::swap(u1, u2), std::swap(v1, v2);
  const int run = u2 - u1;
  for (int i = 0; i <= run; ++i) {
    const int v = run == 0 ? v1 : v1 + (v2 > v1 ? 1 : -1) * ((2 * std::abs(v2 - v1) * i + run - 1) / (2 * run));
    if (steep) {
      Plot(v, u1 + i, color);
    } else {
      Plot(u1 + i, v, color);
    }
  }
}

void PutPixel(int16_t x, int16_t y, uint16_t c) { Plot(x, y, c & 15); }

void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      if (x >= 0 && x < 640 && y >= 0 && y < 480) screen[y][x] = FillPixel(x, y);
    }
  }
}

void Circle(int16_t x, int16_t y, uint16_t radius) {
  Outline(x, y, ArcOf(0, 360), radius, radius, HalfWidths(radius, radius));
}

void Ellipse(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, uint16_t xRadius, uint16_t yRadius) {
  Outline(x, y, ArcOf(startAngle, endAngle), xRadius, yRadius, HalfWidths(xRadius, yRadius));
}

void Sector(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, uint16_t xRadius, uint16_t yRadius) {
  const Arc arc = ArcOf(startAngle, endAngle);
  const std::vector<int> widths = HalfWidths(xRadius, yRadius);
  for (int dy = -yRadius; dy <= yRadius; ++dy) {
    const int hi = widths[std::abs(dy)];
    for (int dx = -hi; dx <= hi; ++dx) {
      const int px = x + dx, py = y + dy;
      if (arc.Holds(dx, -dy) && px >= 0 && px < 640 && py >= 0 && py < 480) screen[py][px] = FillPixel(px, py);
    }
  }
  Outline(x, y, arc, xRadius, yRadius, widths);
  for (int angle : {arc.start, arc.end}) {
    int dx = 0, dyUp = 0;
    ArcEndPixel(angle, xRadius, yRadius, widths, dx, dyUp);
    Line(x, y, static_cast<int16_t>(x + dx), static_cast<int16_t>(y - dyUp));
  }
}

// The scanline fill: each open pixel popped grows to its whole run, which is
// filled, and the first pixel of each open run above and below it is pushed. A mask holds
// the pixels taken, as the fill may write the border colour or leave a pixel
// as it was.
void FloodFill(int16_t x, int16_t y, uint16_t borderColor) {
  static std::vector<uint8_t> taken(640 * 480);
  const uint8_t border = borderColor & 15;
  const auto open = [&](int px, int py) { return !taken[py * 640 + px] && screen[py][px] != border; };
  if (x < 0 || x >= 640 || y < 0 || y >= 480) return;
  static std::vector<int> stack, runs;  // runs: row, left, right of each run filled
  stack.assign(1, y * 640 + x);
  runs.clear();
  while (!stack.empty()) {
    const int py = stack.back() / 640, px = stack.back() % 640;
    stack.pop_back();
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (left > 0 && open(left - 1, py)) --left;
    while (right < 639 && open(right + 1, py)) ++right;
    runs.insert(runs.end(), {py, left, right});
    for (int i = left; i <= right; ++i) {
      taken[py * 640 + i] = 1;
      screen[py][i] = FillPixel(i, py);
    }
    for (int i = left; i <= right; ++i) {
      for (int ny : {py - 1, py + 1}) {
        if (ny >= 0 && ny < 480 && open(i, ny) && (i == left || !open(i - 1, ny))) stack.push_back(ny * 640 + i);
      }
    }
  }
  for (size_t i = 0; i < runs.size(); i += 3) std::memset(&taken[runs[i] * 640 + runs[i + 1]], 0, runs[i + 2] - runs[i + 1] + 1);
}

// The turn reseeds the random numbers but draws none.
void Randomize() {}
