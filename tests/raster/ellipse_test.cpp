// Ellipse outlines and arcs: exact small circles, the rim they promise at any
// size and place, closed thin outlines, and arcs that fit together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/raster/ellipse.h"
#include "platform/raster/flood_fill.h"
#include "tests/raster/screen_picture.h"

namespace pc::raster {
namespace {

// Draws ellipses and arcs on new screens and checks the lit pixels against pictures written out by
// hand, against the rim and disc predicates pixel by pixel, or against another screen. Outline
// makes most of these screens, with a full turn and colour 15 unless told otherwise. The
// predicates take offsets from the centre, not screen positions. Angles run counterclockwise from
// the right while y grows downwards, so 0 to 90 degrees is the upper right quadrant.
const ArcAngles kFull = ArcAngles::FromDegrees(0, 360);

// Each call starts from a new screen and returns it by value, so two results can only influence
// each other through what DrawEllipse itself keeps between calls.
Screen Outline(int cx, int cy, int a, int b, ArcAngles arc = kFull, uint8_t color = 15) {
  Screen screen;
  DrawEllipse(screen, cx, cy, arc, a, b, color);
  return screen;
}

// The picture has 2b + 1 rows of 2a + 1 characters, top row first. Radii 3 and 0 therefore give
// one row of seven pixels.
struct SmallShape {
  int a, b;
  std::vector<std::string> picture;  // centred on (10, 10)
};

const SmallShape kSmallShapes[] = {
    {0, 0, {"#"}},
    {1, 1, {"###", "#.#", "###"}},
    {2, 2, {".###.", "#...#", "#...#", "#...#", ".###."}},
    {3, 3, {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}},
    {3, 0, {"#######"}},
    {0, 2, {"#", "#", "#", "#", "#"}},
};

TEST(Ellipse, SmallCirclesAndFlatEllipsesHaveExactPixels) {
  for (const SmallShape& shape : kSmallShapes) {
    SCOPED_TRACE(testing::Message() << shape.a << " x " << shape.b);
    const Screen screen = Outline(10, 10, shape.a, shape.b);
    EXPECT_EQ(Region(screen, 10 - shape.a, 10 - shape.b, 2 * shape.a + 1, 2 * shape.b + 1), shape.picture);
    int lit = 0;
    for (const std::string& row : shape.picture) lit += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    // Region sees only the bounding box. Equal totals over the whole screen rule out strays beyond
    // it: the circle of radius 1 must light 8 pixels and no ninth anywhere.
    EXPECT_EQ(static_cast<int>(LitPixels(screen).size()), lit) << "nothing outside the picture";
  }
}

// Centres and radii may lie far outside the screen. A circle of radius 30500 around (320, -30100)
// reaches down to y = 400 and crosses the screen, while one of radius 30000 around (-29000, 240)
// passes at about x = 1000 and must light nothing.
struct Placed {
  int cx, cy, a, b;
};

// Small shapes, the game's, and huge ones across or beside the screen.
const Placed kPlaced[] = {
    {100, 100, 12, 12},   {100, 100, 4, 12},     {100, 100, 6, 4},      {50, 60, 1, 20},
    {50, 60, 20, 1},      {320, 240, 239, 239},  {320, 240, 300, 200},  {2, 3, 12, 12},
    {637, 476, 12, 8},    {-29000, 240, 30000, 30000}, {320, -30100, 30500, 30500},
    {-32768, -32768, 65535, 65535}, {32767, 240, 32400, 100}, {320, 32767, 65535, 32400},
    {320, 240, 65535, 3}, {-40, 240, 65535, 65535}, {320, 240, 0, 65535},
};

TEST(Ellipse, OutlineIsTheDiscsRimWhereverItLies) {
  for (const Placed& e : kPlaced) {
    SCOPED_TRACE(testing::Message() << "centre (" << e.cx << "," << e.cy << "), " << e.a << " x " << e.b);
    const Screen screen = Outline(e.cx, e.cy, e.a, e.b);
    int mismatches = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool expected = OnRim(x - e.cx, y - e.cy, e.a, e.b);
        // The counter moves only on a wrong pixel, because && skips the increment otherwise. All
        // mismatches are counted but just the first five are reported, so a badly wrong shape does
        // not flood the log.
        if (expected != (screen.At(x, y) == 15) && ++mismatches <= 5) {
          ADD_FAILURE() << "pixel (" << x << "," << y << ") " << (expected ? "missing" : "stray");
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(Ellipse, OutlineDoesNotDependOnTheShapesDrawnBefore) {
  // Rows' widths are kept for the shapes drawn last: a shape drawn again
  // after many others, and others with one radius of it, are still the rim.
  const Screen first = Outline(200, 200, 12, 8);
  // The returned screens are dropped; the calls matter only for what they push out of the kept
  // widths. Each shape shares a radius with 12 x 8, and the rounds from r = 13 on never draw 12 x
  // 8 itself again.
  for (int r = 1; r <= 40; ++r) {
    Outline(300, 300, r, 8);
    Outline(300, 300, 12, r);
  }
  EXPECT_TRUE(Outline(200, 200, 12, 8) == first);
  // The swapped radii have not been drawn earlier in this test, so there is no screen to compare
  // with and the rim decides. Widths kept for 12 x 8 but used for 8 x 12 would show here.
  const Screen flipped = Outline(200, 200, 8, 12);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(flipped.At(x, y) == 15, OnRim(x - 200, y - 200, 8, 12)) << "(" << x << "," << y << ")";
    }
  }
}

int CountColor(const Screen& screen, uint8_t color) {
  int n = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) n += screen.Data()[i] == color;
  return n;
}

// Pixels 8-connected to (x, y) that have its colour.
int Connected8(const Screen& screen, int x, int y) {
  const uint8_t color = screen.At(x, y);
  std::vector<bool> seen(kScreenWidth * kScreenHeight);
  std::vector<Point> todo = {{x, y}};
  // A pixel is marked when it is pushed, not when it is popped. Otherwise several neighbours could
  // push it and it would be counted more than once.
  seen[y * kScreenWidth + x] = true;
  int n = 0;
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    ++n;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = px + dx, ny = py + dy;
        // The bounds check has to come first: the index and At are used only for positions on the
        // screen. The step (0, 0) needs no special case, as that pixel is already seen.
        if (Screen::Contains(nx, ny) && !seen[ny * kScreenWidth + nx] && screen.At(nx, ny) == color) {
          seen[ny * kScreenWidth + nx] = true;
          todo.push_back({nx, ny});
        }
      }
    }
  }
  return n;
}

TEST(Ellipse, OutlineIsClosedConnectedAndThin) {
  const int kRadii[][2] = {{1, 1}, {2, 2}, {3, 3}, {12, 12}, {4, 12}, {6, 4}, {4, 8},
                           {1, 20}, {20, 1}, {2, 30}, {100, 37}, {150, 150}, {230, 5}};
  for (const auto& r : kRadii) {
    const int a = r[0], b = r[1];
    SCOPED_TRACE(testing::Message() << a << " x " << b);
    Screen screen = Outline(320, 240, a, b);
    const int outline = CountColor(screen, 15);
    // The rightmost point (320 + a, 240) is on every outline, so it is a sure start. If the walk
    // reaches fewer pixels than the screen holds in colour 15, the outline is broken.
    EXPECT_EQ(Connected8(screen, 320 + a, 240), outline) << "one 8-connected piece";
    // (x, y) is the top left pixel of each 2x2 window, so both loops stop one short of the box's
    // far edge.
    for (int y = 240 - b; y < 240 + b; ++y) {
      for (int x = 320 - a; x < 320 + a; ++x) {
        EXPECT_FALSE(screen.At(x, y) && screen.At(x + 1, y) && screen.At(x, y + 1) && screen.At(x + 1, y + 1))
            << "a 2x2 block at (" << x << "," << y << ")";
      }
    }
    // A 4-connected fill from the centre stays inside and fills all of it.
    int inside = 0;
    // The expected area comes from the predicates, not from the drawing: the disc without its rim.
    // For radii 1 and 1 that is the centre alone.
    for (int dy = -b; dy <= b; ++dy) {
      for (int dx = -a; dx <= a; ++dx) inside += InDisc(dx, dy, a, b) && !OnRim(dx, dy, a, b);
    }
    FillMask mask;
    // The fill changes the screen, so it comes after the outline checks. A gap would let it leak
    // and make the count too large; a pinched interior would make it too small.
    FloodFill(screen, mask, 320, 240, 15, {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2});
    EXPECT_EQ(CountColor(screen, 2), inside);
    // The corner must stay black after the fill. Only the 1 x 1 outline, a full ring of eight
    // pixels, has its corners lit.
    EXPECT_EQ(screen.At(320 - a, 240 - b), a == 1 && b == 1 ? 15 : 0) << "corner of the box";
  }
}

TEST(Ellipse, QuarterArcIsTheOutlineInItsQuadrant) {
  const int kRadii[][2] = {{12, 12}, {4, 12}, {4, 8}, {6, 4}, {30, 7}, {1, 1}, {0, 5}};
  for (const auto& r : kRadii) {
    const int a = r[0], b = r[1];
    SCOPED_TRACE(testing::Message() << a << " x " << b);
    const Screen arc = Outline(100, 100, a, b, ArcAngles::FromDegrees(0, 90));
    std::set<Point> quadrant;
    // Both ranges include 0, so the end pixels on the two axes belong to the arc. For radii 0 and
    // 5 the expected set is the six pixels from (100, 95) down to the centre.
    for (int dy = -b; dy <= 0; ++dy) {
      for (int dx = 0; dx <= a; ++dx) {
        if (OnRim(dx, dy, a, b)) quadrant.insert({100 + dx, 100 + dy});
      }
    }
    EXPECT_EQ(LitPixels(arc), quadrant);
  }
}

TEST(Ellipse, EarArcsRunBetweenTheirEnds) {
  const Screen right = Outline(110, 100, 4, 8, ArcAngles::FromDegrees(0, 90));
  EXPECT_EQ(right.At(114, 100), 15);
  EXPECT_EQ(right.At(110, 92), 15);
  const Screen left = Outline(90, 100, 4, 8, ArcAngles::FromDegrees(90, 180));
  EXPECT_EQ(left.At(90, 92), 15);
  EXPECT_EQ(left.At(86, 100), 15);
  // The end points alone would also be lit by an arc that goes the long way round. Keeping every
  // pixel left of and above the centre excludes that.
  for (const Point& p : LitPixels(left)) {
    EXPECT_LE(p.first, 90);
    EXPECT_LE(p.second, 100);
  }
}

TEST(Ellipse, ArcAndItsComplementMakeTheWholeOutline) {
  const int kRadii[][2] = {{12, 12}, {4, 12}, {6, 4}, {30, 7}, {2, 2}, {100, 90}};
  const int kAngles[][2] = {{0, 90}, {30, 200}, {45, 315}, {-90, 90}, {359, 1}, {10, 11}, {200, 100}};
  for (const auto& r : kRadii) {
    const Screen whole = Outline(320, 240, r[0], r[1]);
    for (const auto& angles : kAngles) {
      SCOPED_TRACE(testing::Message() << r[0] << " x " << r[1] << ", " << angles[0] << " to " << angles[1]);
      Screen both;
      // Both arcs go onto one screen, where pixels shared at the ends do no harm. An end smaller
      // than its start passes through 0: 200 to 100 covers 260 degrees, and 100 to 200 covers the
      // rest.
      DrawEllipse(both, 320, 240, ArcAngles::FromDegrees(angles[0], angles[1]), r[0], r[1], 15);
      DrawEllipse(both, 320, 240, ArcAngles::FromDegrees(angles[1], angles[0]), r[0], r[1], 15);
      EXPECT_TRUE(both == whole);
    }
  }
}

TEST(Ellipse, AnglesCountModulo360AndAFullTurnIsTheWholeOutline) {
  const Screen whole = Outline(100, 100, 12, 8);
  const Screen upperLeft = Outline(100, 100, 12, 8, ArcAngles::FromDegrees(90, 180));
  struct Case {
    int start, end;
    // A reference, so the screens above must outlive the table.
    const Screen& expected;
  } const kCases[] = {
      {0, 360, whole}, {-90, 270, whole}, {0, 720, whole}, {45, 405, whole},
      {450, 540, upperLeft}, {-270, -180, upperLeft}, {90, -180, upperLeft},
  };
  // Whole turns drop out: 450 to 540 is 90 to 180, and so is -270 to -180. A span of 360 or more,
  // such as 0 to 720, must not shrink to the single angle 0.
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    EXPECT_TRUE(Outline(100, 100, 12, 8, ArcAngles::FromDegrees(c.start, c.end)) == c.expected);
  }
}

TEST(Ellipse, EqualAnglesGiveTheOnePixelAtThatAngle) {
  EXPECT_EQ(LitPixels(Outline(100, 100, 12, 8, ArcAngles::FromDegrees(90, 90))), (std::set<Point>{{100, 92}}));
  // The order matters: 0 to 360 is a full turn, but 360 to 0 is the single angle 0, the rightmost
  // pixel.
  EXPECT_EQ(LitPixels(Outline(100, 100, 12, 8, ArcAngles::FromDegrees(360, 0))), (std::set<Point>{{112, 100}}));
  // Which pixel stands for 30 degrees is left open here; only that there is exactly one.
  EXPECT_EQ(LitPixels(Outline(100, 100, 5, 5, ArcAngles::FromDegrees(30, 30))).size(), 1u);
}

TEST(Ellipse, ShortArcStillReachesItsEnds) {
  // No pixel of a radius-2 circle lies between 10 and 11 degrees.
  const auto lit = LitPixels(Outline(100, 100, 2, 2, ArcAngles::FromDegrees(10, 11)));
  // The circle's pixels nearest to these angles lie at 0 and about 27 degrees, so both ends fall
  // on the one at 0.
  EXPECT_EQ(lit, (std::set<Point>{{102, 100}}));
}

TEST(Ellipse, ArcHoldsAPixelExactlyWhenItsAngleLiesWithin) {
  // Ends on the axes, inside one quadrant, both in one, across 360, and a
  // single angle: the quadrant shortcut must agree with the pixel's angle.
  const int kArcs[][2] = {{0, 90}, {90, 0}, {0, 180}, {90, 180}, {30, 200}, {10, 80}, {300, 45}, {45, 45},
                          {359, 1}, {270, 360}};
  for (const auto& angles : kArcs) {
    const ArcAngles arc = ArcAngles::FromDegrees(angles[0], angles[1]);
    // Heights count upwards here, the reverse of the screen's y. The whole square is tested, not
    // just one rim, so the answer has to hold at every distance.
    for (int dyUp = -30; dyUp <= 30; ++dyUp) {
      for (int dx = -30; dx <= 30; ++dx) {
        // The centre has no angle and belongs to every arc. Flat ellipses rely on this, since
        // their outline runs through the centre.
        const bool expected = (dx == 0 && dyUp == 0) || arc.Contains(PixelAngle(dx, dyUp));
        ASSERT_EQ(arc.ContainsPixel(dx, dyUp), expected)
            << angles[0] << " to " << angles[1] << ", pixel (" << dx << "," << dyUp << ")";
      }
    }
  }
}

}  // namespace
}  // namespace pc::raster
