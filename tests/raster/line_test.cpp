// Lines: exact pixels, both end points, direction-independence and clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/raster/line.h"
#include "tests/raster/screen_picture.h"

namespace pc::raster {
namespace {

struct SmallLine {
  int x1, y1, x2, y2;
  std::set<Point> pixels;
};

const SmallLine kSmallLines[] = {
    {4, 2, 4, 2, {{4, 2}}},
    {2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
    {1, 5, 1, 2, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}},
    {3, 3, 0, 6, {{0, 6}, {1, 5}, {2, 4}, {3, 3}}},
    {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    // Halfway steps round back towards the end with the smaller x.
    {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
};

TEST(Line, SetsExactlyItsPixelsWhicheverWayItIsDrawn) {
  for (const SmallLine& line : kSmallLines) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2
                                      << "," << line.y2 << ")" << (reversed ? " reversed" : ""));
      Screen screen;
      if (reversed) {
        DrawLine(screen, line.x2, line.y2, line.x1, line.y1, 9);
      } else {
        DrawLine(screen, line.x1, line.y1, line.x2, line.y2, 9);
      }
      EXPECT_EQ(LitPixels(screen), line.pixels);
      EXPECT_EQ(screen.At(line.x1, line.y1), 9);
    }
  }
}

// The pixels of the whole line that land on the screen, by the line's
// definition: one pixel for each step along the longer axis, from the end
// with the smaller coordinate on it, the other coordinate rounded to the
// nearest pixel, a tie towards that end. What clipping must not change.
std::set<Point> ReferenceLine(int x1, int y1, int x2, int y2) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  const bool fromSecond = steep ? y2 < y1 : x2 < x1;
  const int64_t startX = fromSecond ? x2 : x1;
  const int64_t startY = fromSecond ? y2 : y1;
  const int64_t alongX = (fromSecond ? x1 : x2) - startX;
  const int64_t alongY = (fromSecond ? y1 : y2) - startY;
  const int64_t run = steep ? alongY : alongX;
  const int64_t across = steep ? alongX : alongY;
  std::set<Point> pixels;
  for (int64_t k = 0; k <= run; ++k) {
    // |across| * k / run to the nearest whole number, halves rounded down.
    const int64_t rounded = run == 0 ? 0 : (2 * std::abs(across) * k + run - 1) / (2 * run);
    const int64_t offset = across < 0 ? -rounded : rounded;
    const int64_t x = steep ? startX + offset : startX + k;
    const int64_t y = steep ? startY + k : startY + offset;
    if (Screen::Contains(static_cast<int>(x), static_cast<int>(y))) {
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return pixels;
}

TEST(Line, ClippingKeepsThePixelsOfTheWholeLine) {
  const int kLines[][4] = {
      {-32768, -32768, 32767, 32767}, {32767, -32768, -32768, 32767},
      {-32768, 100, 32767, 300},      {100, -32768, 300, 32767},
      {-1000, 479, 1000, 480},        {639, -5, 645, 500},
      {-50, -50, 700, 600},           {-5, 10, 3, 10},
      {600, 479, 32767, 479},         {-32768, 0, 32767, 1},
      {0, -32768, 1, 32767},          {-7000, 900, 5000, -3000},
      {-10, -10, -1, -20},            {640, 0, 700, 479},
      {-3, 482, 700, 481},            {700, 240, -100, 240},
  };
  for (const auto& l : kLines) {
    SCOPED_TRACE(testing::Message() << "(" << l[0] << "," << l[1] << ")-(" << l[2] << "," << l[3] << ")");
    Screen screen;
    DrawLine(screen, l[0], l[1], l[2], l[3], 15);
    EXPECT_EQ(LitPixels(screen), ReferenceLine(l[0], l[1], l[2], l[3]));
  }
}

TEST(Line, CornerToCornerOfTheCoordinateRangeIsTheScreensDiagonal) {
  Screen screen;
  DrawLine(screen, -32768, -32768, 32767, 32767, 15);
  std::set<Point> diagonal;
  for (int i = 0; i < kScreenHeight; ++i) diagonal.insert({i, i});
  EXPECT_EQ(LitPixels(screen), diagonal);
}

}  // namespace
}  // namespace pc::raster
