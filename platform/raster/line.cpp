#include "platform/raster/line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace pc::raster {
namespace {

// Integer division rounding towards minus infinity (b > 0).
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

// The line walks its major axis one pixel per step, i = 0 .. run, from the end
// with the smaller major coordinate. Step i moves the minor coordinate by
// (2 * rise * i + run - 1) / (2 * run): the nearest pixel, halves rounded back
// towards the start, which is what Bresenham's error term gives. Because that
// offset is a closed formula, the steps that land on the screen are found by
// solving for them, and only those are walked.
void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t color) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // Major and minor coordinates of both ends, and the screen's extent in each.
  int64_t m1 = steep ? y1 : x1, n1 = steep ? x1 : y1;
  int64_t m2 = steep ? y2 : x2, n2 = steep ? x2 : y2;
  const int64_t majorLimit = (steep ? kScreenHeight : kScreenWidth) - 1;
  const int64_t minorLimit = (steep ? kScreenWidth : kScreenHeight) - 1;
  if (m1 > m2) {
    std::swap(m1, m2);
    std::swap(n1, n2);
  }
  const int64_t run = m2 - m1;
  const int64_t rise = std::abs(n2 - n1);
  const int64_t direction = n2 >= n1 ? 1 : -1;
  if (run == 0) {
    screen.Plot(x1, y1, color);
    return;
  }

  // Every step of a line with both ends on the screen lands on it; only the
  // others need the steps that do worked out.
  int64_t first = 0;
  int64_t last = run;
  if (!Screen::Contains(x1, y1) || !Screen::Contains(x2, y2)) {
    // Steps whose major coordinate is on the screen.
    first = std::max<int64_t>(0, -m1);
    last = std::min<int64_t>(run, majorLimit - m1);
    // Offsets (along `direction`) whose minor coordinate is on the screen.
    const int64_t lowOffset = direction > 0 ? -n1 : n1 - minorLimit;
    const int64_t highOffset = direction > 0 ? minorLimit - n1 : n1;
    if (highOffset < 0) return;
    if (rise == 0) {
      if (lowOffset > 0) return;
    } else {
      // offset(i) >= lowOffset  <=>  2*rise*i >= 2*run*lowOffset - run + 1
      if (lowOffset > 0) first = std::max(first, CeilDiv(2 * run * lowOffset - run + 1, 2 * rise));
      // offset(i) <= highOffset <=>  2*rise*i <= 2*run*(highOffset + 1) - run
      last = std::min(last, FloorDiv(2 * run * (highOffset + 1) - run, 2 * rise));
    }
    if (first > last) return;
  }

  // The offset's numerator grows by 2 * rise a step, at most one whole
  // 2 * run: a carry now and then instead of a division per pixel.
  const int64_t denominator = 2 * run;
  const int64_t numerator = 2 * rise * first + run - 1;
  int64_t offset = first == 0 ? 0 : numerator / denominator;
  int64_t remainder = first == 0 ? numerator : numerator % denominator;
  for (int64_t i = first; i <= last; ++i) {
    const int64_t m = m1 + i;
    const int64_t n = n1 + direction * offset;
    screen.Plot(static_cast<int>(steep ? n : m), static_cast<int>(steep ? m : n), color);
    remainder += 2 * rise;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++offset;
    }
  }
}

}  // namespace pc::raster
