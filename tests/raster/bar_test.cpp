// Bars: inclusive corners in any order, clipping, and the screen-tied pattern.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/raster/fill_style.h"
#include "tests/raster/screen_picture.h"

namespace pc::raster {
namespace {

// Each bar is drawn on a fresh screen and compared with pixels worked out separately. A solid fill
// is checked as the full set of lit points, a patterned one pixel by pixel against the pattern's
// bits.
constexpr FillStyle kSolid = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 7};

TEST(Bar, FillsItsRectangleCornersIncludedAndNothingElse) {
  // The row 1, 1, 0, 0 has left past right, so the loops below add no point and the bar must light
  // nothing.
  struct Case {
    int x1, y1, x2, y2;      // as drawn
    int left, top, right, bottom;  // what must be filled
  } const kCases[] = {
      {2, 3, 5, 4, 2, 3, 5, 4},
      {5, 4, 2, 3, 2, 3, 5, 4},
      {9, 9, 9, 9, 9, 9, 9, 9},
      {-5, -5, 2, 2, 0, 0, 2, 2},
      {637, 477, 700, 900, 637, 477, 639, 479},
      {-32768, 100, 32767, 101, 0, 100, 639, 101},
      {-32768, -32768, 32767, 32767, 0, 0, 639, 479},
      {-32768, -32768, -1, 32767, 1, 1, 0, 0},
      {640, 0, 32767, 479, 1, 1, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
    Screen screen;
    FillBar(screen, c.x1, c.y1, c.x2, c.y2, kSolid);
    std::set<Point> expected;
    for (int y = c.top; y <= c.bottom; ++y) {
      for (int x = c.left; x <= c.right; ++x) expected.insert({x, y});
    }
    EXPECT_EQ(LitPixels(screen), expected);
  }
}

TEST(Bar, PatternBitsFollowScreenCoordinates) {
  const FillStyle fill = {{0x80, 0x41, 0x22, 0x14, 0x08, 0x00, 0xFF, 0xC3}, 12};
  Screen screen;
  // Background 3 tells untouched pixels from the pattern's clear bits, which must be painted 0.
  screen.Clear(3);
  FillBar(screen, 3, 5, 20, 17, fill);
  for (int y = 5; y <= 17; ++y) {
    for (int x = 3; x <= 20; ++x) {
      // At (3, 11) row 11 % 8 = 3 is 0x14 and the mask is 0x80 >> 3 = 0x10, so the pixel is 12.
      const bool set = fill.pattern[y % 8] & (0x80 >> (x % 8));
      EXPECT_EQ(screen.At(x, y), set ? 12 : 0) << "(" << x << "," << y << ")";
    }
  }
  EXPECT_EQ(screen.At(2, 5), 3);
  EXPECT_EQ(screen.At(21, 17), 3);
}

}  // namespace
}  // namespace pc::raster
