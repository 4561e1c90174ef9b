// Sectors: the inside in the fill, the arc and both radii in the drawing
// colour, and nothing outside the slice, at small and huge sizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/raster/ellipse.h"
#include "tests/raster/screen_picture.h"

namespace pc::raster {
namespace {

// Draws sectors on a blank screen with drawing colour 4 and compares them with expectations worked
// out from offsets to the centre. Small slices are checked against exact text or the InDisc and
// OnRim definitions, huge ones by plain comparisons of coordinates, since their arcs lie far off
// the screen. Angles run anticlockwise from the right while y grows downwards, so "up" is a
// negative dy.
constexpr FillStyle kSolid(uint8_t color) { return {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, color}; }

Screen DrawnSector(int cx, int cy, int start, int end, int a, int b, const FillStyle& fill) {
  Screen screen;
  DrawSector(screen, cx, cy, ArcAngles::FromDegrees(start, end), a, b, 4, fill);
  return screen;
}

TEST(Sector, QuarterSliceHasExactPixels) {
  const Screen screen = DrawnSector(100, 100, 0, 90, 5, 5, kSolid(2));
  const std::vector<std::string> expected = {
      "444...",
      "4224..",
      "42224.",
      "422224",
      "422224",
      "444444",
  };
  EXPECT_EQ(Region(screen, 100, 95, 6, 6), expected);
  EXPECT_EQ(LitPixels(screen).size(), 30u) << "nothing outside the quarter";
}

// Every pixel of the box around a slice centred on (100, 100), one pixel
// beyond its radii, against `expected`: the colour at offset (dx, dy).
template <class Expected>
void ExpectAroundCentre(const Screen& screen, int a, int b, const Expected& expected) {
  for (int dy = -b - 1; dy <= b + 1; ++dy) {
    for (int dx = -a - 1; dx <= a + 1; ++dx) {
      EXPECT_EQ(screen.At(100 + dx, 100 + dy), expected(dx, dy)) << "offset (" << dx << "," << dy << ")";
    }
  }
}

TEST(Sector, UpperHalfCoversTheHeadsUpperHalfAndTheCentreRow) {
  const Screen screen = DrawnSector(100, 100, 0, 180, 12, 12, kSolid(2));
  ExpectAroundCentre(screen, 12, 12, [](int dx, int dy) {
    if (dy > 0 || !InDisc(dx, dy, 12, 12)) return 0;
    // The radii at 0 and 180 degrees both lie on the centre row, which is therefore all drawing
    // colour.
    return dy == 0 || OnRim(dx, dy, 12, 12) ? 4 : 2;
  });
}

TEST(Sector, ThreeQuartersLeaveTheMissingQuarterEmpty) {
  // The end is smaller than the start, so the slice runs on through 180 and 270 degrees to 0.
  const Screen screen = DrawnSector(100, 100, 90, 0, 10, 7, kSolid(2));
  ExpectAroundCentre(screen, 10, 7, [](int dx, int dy) {
    if (!InDisc(dx, dy, 10, 7) || (dx > 0 && dy < 0)) return 0;
    // The radius up, the radius right and the arc in the drawing colour.
    const bool outline = (dx == 0 && dy <= 0) || (dy == 0 && dx >= 0) || OnRim(dx, dy, 10, 7);
    return outline ? 4 : 2;
  });
}

TEST(Sector, PatternIsTiedToTheScreen) {
  const FillStyle checks = {{0xAA, 0x55, 0xAA, 0x55, 0xF0, 0x0F, 0x81, 0x18}, 5};
  // The centre is not on a multiple of eight, so a pattern counted from the centre would give
  // other pixels.
  const Screen screen = DrawnSector(103, 101, 0, 360, 20, 15, checks);
  for (int dy = -15; dy <= 15; ++dy) {
    for (int dx = -20; dx <= 20; ++dx) {
      // The rim and the radius to the right are in the drawing colour, not the pattern.
      if (!InDisc(dx, dy, 20, 15) || OnRim(dx, dy, 20, 15) || (dy == 0 && dx >= 0)) continue;
      const int x = 103 + dx, y = 101 + dy;
      // At (102, 101) row 5 is 0x0F and the mask 0x80 >> 6 is 0x02, so the pixel is set; at (99,
      // 101) the mask is 0x10 and it is not.
      const bool set = checks.pattern[y % 8] & (0x80 >> (x % 8));
      EXPECT_EQ(screen.At(x, y), set ? 5 : 0) << "(" << x << "," << y << ")";
    }
  }
}

TEST(Sector, HugeFullSliceFillsTheScreenWithOneRadius) {
  const Screen screen = DrawnSector(320, 240, 0, 360, 30000, 30000, kSolid(2));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Both radii of a full slice fall on the same ray, right from the centre. ASSERT stops at
      // the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(screen.At(x, y), (y == 240 && x >= 320) ? 4 : 2) << "(" << x << "," << y << ")";
    }
  }
}

TEST(Sector, HugeQuarterFillsOnlyItsQuarterOfTheScreen) {
  const Screen screen = DrawnSector(320, 240, 0, 90, 60000, 60000, kSolid(2));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t expected = (x < 320 || y > 240) ? 0 : (x == 320 || y == 240) ? 4 : 2;
      ASSERT_EQ(screen.At(x, y), expected) << "(" << x << "," << y << ")";
    }
  }
}

TEST(Sector, HugeWedgeStaysBetweenItsRays) {
  // 45 to 135 degrees: the pixels at least as far above the centre as beside it.
  const Screen screen = DrawnSector(320, 300, 45, 135, 60000, 60000, kSolid(2));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int up = 300 - y, side = std::abs(x - 320);
      // Pixels within one step of a ray are left unchecked, as rounding decides them: with side
      // 10, up is checked below 9 and above 11.
      if (up < side - 1) {
        ASSERT_EQ(screen.At(x, y), 0) << "(" << x << "," << y << ")";
      } else if (up > side + 1) {
        ASSERT_EQ(screen.At(x, y), 2) << "(" << x << "," << y << ")";
      }
    }
  }
}

TEST(Sector, FarOffTheScreenDrawsNothing) {
  EXPECT_TRUE(LitPixels(DrawnSector(-32768, -32768, 0, 360, 30000, 30000, kSolid(2))).empty());
  // The whole ellipse would reach left to x = -32768 and cross the screen, but this slice opens to
  // the right of its centre.
  EXPECT_TRUE(LitPixels(DrawnSector(32767, 240, -60, 60, 65535, 30, kSolid(2))).empty());
}

}  // namespace
}  // namespace pc::raster
