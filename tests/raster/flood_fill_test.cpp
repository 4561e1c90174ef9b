// Flood fill: 4-connected, bounded by the border colour and the screen,
// fills over every other colour, and never needs the call stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/raster/fill_style.h"
#include "platform/raster/flood_fill.h"
#include "platform/raster/line.h"
#include "tests/raster/screen_picture.h"

namespace pc::raster {
namespace {

constexpr FillStyle Solid(uint8_t color) { return {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, color}; }

// One mask for every fill of every test, as graphics keeps one: what a fill
// leaves in it would show in the next test's region.
FillMask mask;

// The pixels of `screen` whose colour is `color`.
std::set<Point> PixelsOf(const Screen& screen, uint8_t color) {
  std::set<Point> found;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.At(x, y) == color) found.insert({x, y});
    }
  }
  return found;
}

// A box outline of colour 4 from (10, 10) to (20, 15).
Screen Box() {
  Screen screen;
  DrawLine(screen, 10, 10, 20, 10, 4);
  DrawLine(screen, 20, 10, 20, 15, 4);
  DrawLine(screen, 20, 15, 10, 15, 4);
  DrawLine(screen, 10, 15, 10, 10, 4);
  return screen;
}

TEST(FloodFill, DoesNotSlipThroughADiagonalGap) {
  Screen screen;
  DrawLine(screen, 0, 9, 9, 0, 15);
  FloodFill(screen, mask, 0, 0, 15, Solid(2));
  std::set<Point> corner;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x + y < 9; ++x) corner.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(screen, 2), corner);
  EXPECT_EQ(PixelsOf(screen, 15).size(), 10u);
}

TEST(FloodFill, FillColourMayDifferFromTheBorderAndCoversOtherColours) {
  Screen screen = Box();
  screen.Set(12, 12, 7);
  screen.Set(15, 13, 15);
  screen.Set(19, 14, 2);
  FloodFill(screen, mask, 14, 12, 4, Solid(2));
  for (int y = 9; y <= 16; ++y) {
    for (int x = 9; x <= 21; ++x) {
      const bool outline = (x == 10 || x == 20 || y == 10 || y == 15) && x >= 10 && x <= 20 && y >= 10 && y <= 15;
      const bool inside = x > 10 && x < 20 && y > 10 && y < 15;
      EXPECT_EQ(screen.At(x, y), outline ? 4 : inside ? 2 : 0) << "(" << x << "," << y << ")";
    }
  }
}

TEST(FloodFill, SeedOffTheScreenOrOnTheBorderFillsNothing) {
  const Point kSeeds[] = {{-1, 5}, {640, 0}, {0, 480}, {5, -1}, {-32768, 32767}, {10, 12}, {20, 15}};
  for (const auto& [x, y] : kSeeds) {
    SCOPED_TRACE(testing::Message() << "seed (" << x << "," << y << ")");
    Screen screen = Box();
    const Screen before = screen;
    FloodFill(screen, mask, x, y, 4, Solid(2));
    EXPECT_TRUE(screen == before);
  }
}

TEST(FloodFill, ReachesEveryEdgeOfAnEmptyScreen) {
  Screen screen;
  FloodFill(screen, mask, 320, 240, 15, Solid(9));
  EXPECT_EQ(PixelsOf(screen, 9).size(), size_t{kScreenWidth} * kScreenHeight);
}

TEST(FloodFill, RegionIsWhatTheScreenShowedBeforeTheFill) {
  // The pattern writes the border colour and the background: neither may
  // cut the region short or make the fill run forever.
  const FillStyle checks = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 15};
  Screen screen;
  DrawLine(screen, 100, 100, 140, 100, 15);
  DrawLine(screen, 140, 100, 140, 130, 15);
  DrawLine(screen, 140, 130, 100, 130, 15);
  DrawLine(screen, 100, 130, 100, 100, 15);
  FloodFill(screen, mask, 120, 115, 15, checks);
  for (int y = 101; y < 130; ++y) {
    for (int x = 101; x < 140; ++x) {
      const bool set = checks.pattern[y % 8] & (0x80 >> (x % 8));
      ASSERT_EQ(screen.At(x, y), set ? 15 : 0) << "(" << x << "," << y << ")";
    }
  }
  EXPECT_EQ(screen.At(99, 115), 0);

  Screen black;
  FloodFill(black, mask, 5, 5, 15, Solid(0));
  EXPECT_TRUE(LitPixels(black).empty());
}

TEST(FloodFill, RunsStopAtTheBorderWhereverItLiesInTheRow) {
  // One row between two border rows, closed at columns `left` and `right`
  // (-1 and 640: the screen's edges), filled from each end and the middle;
  // in the border colour itself, and in another one.
  const int kLefts[] = {-1, 0, 3, 7, 8, 9, 100, 631};
  const int kWidths[] = {1, 2, 7, 8, 9, 15, 16, 17, 63, 64, 65, 200, 700};
  for (uint8_t color : {uint8_t{15}, uint8_t{2}}) {
    for (int left : kLefts) {
      for (int width : kWidths) {
        const int right = std::min(left + width + 1, kScreenWidth);
        for (int seed : {left + 1, (left + right) / 2, right - 1}) {
          SCOPED_TRACE(testing::Message() << "colour " << int{color} << ", open from " << left + 1 << " to "
                                          << right - 1 << ", seed " << seed);
          Screen screen;
          DrawLine(screen, 0, 9, kScreenWidth - 1, 9, 15);
          DrawLine(screen, 0, 11, kScreenWidth - 1, 11, 15);
          screen.Plot(left, 10, 15);
          screen.Plot(right, 10, 15);
          FloodFill(screen, mask, seed, 10, 15, Solid(color));
          for (int x = 0; x < kScreenWidth; ++x) {
            const bool open = x > left && x < right;
            ASSERT_EQ(screen.At(x, 10), open ? color : (x == left || x == right) ? 15 : 0) << "column " << x;
          }
        }
      }
    }
  }
}

TEST(FloodFill, FollowsAWholeScreenSerpentine) {
  // Walls in every odd column, open at the top and the bottom in turn: one
  // path of the whole screen's length.
  Screen screen;
  int walls = 0;
  for (int x = 1; x < kScreenWidth; x += 2) {
    const bool openAtTop = (x / 2) % 2 == 0;
    DrawLine(screen, x, openAtTop ? 1 : 0, x, openAtTop ? kScreenHeight - 1 : kScreenHeight - 2, 15);
    walls += kScreenHeight - 1;
  }
  FloodFill(screen, mask, 0, 0, 15, Solid(6));
  EXPECT_EQ(PixelsOf(screen, 6).size(), size_t{kScreenWidth} * kScreenHeight - walls);
}

}  // namespace
}  // namespace pc::raster
