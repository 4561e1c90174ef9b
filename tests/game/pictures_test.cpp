// The pictures drawn straight onto a blank screen: torches, flames, the
// skeleton figure and the dog, also where the screen edge clips them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "game/game_state.h"
#include "pictures/dog.h"
#include "pictures/scene.h"
#include "pictures/skeleton.h"
#include "platform/graph.h"
#include "tests/game/expected.h"
#include "tests/game/harness.h"

namespace gametest {
namespace {

// The game's state at its start, with the figure and lit flags as given.
GameState Scene(int skelX, int skelY, int16_t lit1, int16_t lit2, int16_t lit3, int16_t lit4) {
  GameState state{};
  state.skelX = static_cast<int16_t>(skelX);
  state.skelY = static_cast<int16_t>(skelY);
  state.torches[0] = {200, 200, lit1};
  state.torches[1] = {260, 420, lit2};
  state.torches[2] = {100, 100, lit3};
  state.torches[3] = {360, 80, lit4};
  return state;
}

TEST(Torch, BodyIsStickAndCupInTheFill) {
  Screen screen = Picture([] { DrawTorch(100, 100); });
  ExpectTorchBody(screen, 100, 100, "torch");
  EXPECT_EQ(CountLit(screen), 4 * 11 + 8 * 3);
}

TEST(Torch, FlameIsATriangleOnTheCupsTopRow) {
  const int x = 100;
  const int y = 100;
  Screen screen = Picture([] {
    DrawTorch(100, 100);
    DrawFlame(100, 100, 9);
  });
  // Its 15 inner pixels, apex and base.
  const int inner[15][2] = {{1, -9}, {1, -8}, {2, -8}, {1, -7}, {2, -7}, {0, -7}, {0, -6}, {1, -6},
                            {2, -6}, {0, -5}, {1, -5}, {2, -5}, {0, -4}, {1, -4}, {2, -4}};
  for (const auto& p : inner) EXPECT_EQ(screen.At(x + p[0], y + p[1]), 9) << p[0] << ", " << p[1];
  EXPECT_EQ(screen.At(x + 1, y - 12), 9) << "apex";
  for (int px = x - 1; px <= x + 3; ++px) EXPECT_EQ(screen.At(px, y - 3), 9) << "base " << px;
  // The cup's top row keeps white only at x-2, x+4 and x+5.
  EXPECT_EQ(screen.At(x - 2, y - 3), 15);
  EXPECT_EQ(screen.At(x + 4, y - 3), 15);
  EXPECT_EQ(screen.At(x + 5, y - 3), 15);
  // Each row of the triangle has flame; nothing of it lies outside its box.
  for (int py = y - 12; py <= y - 3; ++py) {
    EXPECT_GT(CountColor(screen, 9, x - 1, py, x + 3, py), 0) << "row " << py;
  }
  EXPECT_EQ(FlamePixels(screen, x, y, 9), CountColor(screen, 9));
  EXPECT_EQ(CountColor(screen, 15), 4 * 11 + 8 * 3 - 5);
}

TEST(Scene, EachLitTorchFlamesInItsOwnColourOnlyWhenLitIsOne) {
  struct Case {
    int16_t lit;
    bool flames;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.lit);
    const GameState state = Scene(500, 300, c.lit, c.lit, c.lit, c.lit);
    Screen screen = Picture([&] { DrawScene(state); });
    const int spots[4][2] = {{200, 200}, {260, 420}, {100, 100}, {360, 80}};
    const uint8_t colors[4] = {4, 14, 6, 9};
    for (int i = 0; i < 4; ++i) {
      int flame = FlamePixels(screen, spots[i][0], spots[i][1], colors[i]);
      if (c.flames) {
        EXPECT_EQ(screen.At(spots[i][0] + 1, spots[i][1] - 6), colors[i]) << "torch " << i + 1;
        EXPECT_GE(flame, 21) << "torch " << i + 1;
      } else {
        EXPECT_EQ(flame, 0) << "torch " << i + 1;
        ExpectTorchBody(screen, spots[i][0], spots[i][1], "unlit");
      }
    }
    ExpectPixels(screen, 500, 300, kSkeletonPixels, "figure");
  }
}

TEST(Scene, SkullOverALitTorchTurnsItsFlameWhite) {
  // One step below torch 4 the skull (centre 365, 76) lies over its cup and flame.
  const GameState state = Scene(360, 100, 0, 0, 0, 1);
  Screen screen = Picture([&] { DrawScene(state); });
  EXPECT_EQ(screen.At(363, 76), 15) << "flame pixel inside the skull";
  EXPECT_EQ(screen.At(361, 68), 9) << "the flame's apex, outside the skull";
  ExpectPixels(screen, 360, 100, kSkeletonPixels, "figure below the torch");
}

// A figure drawn at (x, y) on a blank screen, with the white fill graphics
// start with.
Screen Figure(void (*draw)(int16_t, int16_t), int16_t x, int16_t y) {
  return Picture([=] { draw(x, y); });
}

TEST(Figures, DrawTheirTablesPixelsAndNothingAroundThem) {
  struct Case {
    const char* name;
    void (*draw)(int16_t, int16_t);
    const std::vector<PixelCheck>& pixels;
    const std::vector<PixelCheck>& surroundings;
  };
  for (const Case& c : {Case{"skeleton", DrawSkeleton, kSkeletonPixels, kSkeletonSurroundings},
                        Case{"dog", DrawDog, kDogPixels, kDogSurroundings}}) {
    const Screen screen = Figure(c.draw, 320, 240);
    ExpectPixels(screen, 320, 240, c.pixels, c.name);
    ExpectPixels(screen, 320, 240, c.surroundings, std::string("around the ") + c.name);
  }
}

TEST(Skeleton, LinesSkullAndFace) {
  const int x = 320;
  const int y = 240;
  Screen screen = Figure(DrawSkeleton, x, y);
  // All of it within its 24 x 28 box; the table holds a pixel on each side of it.
  EXPECT_EQ(CountLitIn(screen, x - 2, y - 27, x + 21, y), CountLit(screen));
  // Below the hip only the two legs: one pixel each per row, left then right
  // (just below the hip they may share a pixel).
  for (int py = y - 8; py <= y - 1; ++py) {
    EXPECT_EQ(CountColor(screen, 15, x - 2, py, x + 21, py), 2) << "row " << py;
    EXPECT_EQ(CountColor(screen, 15, x, py, x + 4, py), 1) << "left leg, row " << py;
    EXPECT_EQ(CountColor(screen, 15, x + 6, py, x + 10, py), 1) << "right leg, row " << py;
  }
  // The ribs: three lines of 7, centred on the spine.
  for (int rib : {12, 15, 18}) {
    EXPECT_EQ(CountColor(screen, 15, x + 2, y - rib, x + 8, y - rib), 7) << "rib " << rib;
  }
}

TEST(Skeleton, ClippedAtTheScreenEdges) {
  const Screen whole = Figure(DrawSkeleton, 320, 240);
  const int all = CountLit(whole);

  // x 0: the left hand's two leftmost columns are lost, and nothing wraps.
  Screen left = Figure(DrawSkeleton, 0, 240);
  EXPECT_EQ(CountLit(left), all - 2);
  EXPECT_EQ(CountLitIn(left, 0, 213, 21, 240), CountLit(left)) << "nothing wraps to the right edge";
  ExpectPixels(left, 0, 240, kSkeletonPixels, "x 0");

  // x 640: only the left arm's first two columns, 638 and 639.
  Screen right = Figure(DrawSkeleton, 640, 240);
  EXPECT_EQ(CountLit(right), 2);
  EXPECT_EQ(CountColor(right, 15, 638, 223, 639, 225), 2);

  // y 0: only the two feet on row 0.
  Screen top = Figure(DrawSkeleton, 320, 0);
  EXPECT_EQ(CountLit(top), 2);
  EXPECT_EQ(top.At(320, 0), 15);
  EXPECT_EQ(top.At(330, 0), 15);

  // y 480: only the feet's row is lost.
  Screen bottom = Figure(DrawSkeleton, 320, 480);
  EXPECT_EQ(CountLit(bottom), all - 2);
  ExpectPixels(bottom, 320, 480, kSkeletonPixels, "y 480");

  // y 500: only the skull, rows 473 to 479, exactly as drawn whole.
  Screen below = Figure(DrawSkeleton, 320, 500);
  int skull = 0;
  for (int dy = -27; dy <= -21; ++dy) {
    for (int px = 0; px < pc::kScreenWidth; ++px) {
      EXPECT_EQ(below.At(px, 500 + dy), whole.At(px, 240 + dy)) << px << ", " << 500 + dy;
      if (whole.At(px, 240 + dy) != 0) ++skull;
    }
  }
  EXPECT_EQ(CountLit(below), skull);
}

TEST(Dog, HeadStripeEarsPawsEyesAndNose) {
  const int x = 320;
  const int y = 240;
  Screen screen = Figure(DrawDog, x, y);
  // All of it within its 33 x 32 box; the table holds a pixel on each side of it.
  EXPECT_EQ(CountLitIn(screen, x - 16, y - 12, x + 16, y + 19), CountLit(screen));
  EXPECT_EQ(screen.At(x, y - 12), 15) << "the head's top, under the stripe's outline";
  // The brown upper half has no white or black outside the stripe, eyes and ears.
  for (int py = y - 11; py <= y - 5; ++py) {
    for (int px = x - 11; px <= x - 5; ++px) {
      int ddx = px - x;
      int ddy = py - y;
      if (ddx * ddx + ddy * ddy >= 100) continue;
      EXPECT_EQ(screen.At(px, py), 6) << px << ", " << py;
    }
  }
}

TEST(Dog, PawsStayUnfilledWhenTheirSeedIsOffTheScreen) {
  struct Case {
    int y;
    uint8_t pawInside;  // (x+10, 479), inside the right paw
  };
  for (Case c : {Case{464, 15}, Case{465, 0}}) {
    SCOPED_TRACE(c.y);
    Screen screen = Figure(DrawDog, 320, c.y);
    EXPECT_EQ(screen.At(330, 479), c.pawInside);
    EXPECT_EQ(screen.At(310, 479), c.pawInside);
    ExpectPixels(screen, 320, c.y, kDogPixels, "near the bottom");
  }
}

TEST(Dog, ClippedWithoutWrapping) {
  // At the left edge and the bottom, nothing reaches the far side.
  Screen left = Figure(DrawDog, 5, 240);
  EXPECT_EQ(CountLitIn(left, 0, 228, 21, 259), CountLit(left));
  ExpectPixels(left, 5, 240, kDogPixels, "left edge");
  Screen low = Figure(DrawDog, 320, 475);
  EXPECT_EQ(CountLitIn(low, 304, 463, 336, 479), CountLit(low));
  ExpectPixels(low, 320, 475, kDogPixels, "bottom edge");
}

// Where a pixel at offset (dx, dy) lies against an ellipse of radii a x b,
// with a pixel's margin either way, so that the checks do not depend on how
// the outline is rounded.
double Scaled(double dx, double dy, double a, double b) { return (dx * dx) / (a * a) + (dy * dy) / (b * b); }
bool WellInside(double dx, double dy, double a, double b) { return Scaled(dx, dy, a - 1, b - 1) < 1; }
bool WellOutside(double dx, double dy, double a, double b) { return Scaled(dx, dy, a + 1, b + 1) > 1; }

// A pixel near an ear arc, the only outlines that run loose inside the head.
bool NearEar(int dx, int dy) { return dy <= 0 && dy >= -9 && std::abs(dx) >= 9 && std::abs(dx) <= 15; }

// Checks the dog at (x, y). A fill whose seed lies off the screen fills
// nothing; `outsideBlack` is false when more was drawn around the dog.
void ExpectDog(const Screen& screen, int x, int y, bool outsideBlack = true) {
  const bool stripeFilled = Screen::Contains(x, y - 1);
  const bool leftPawFilled = Screen::Contains(x - 10, y + 15);
  const bool rightPawFilled = Screen::Contains(x + 10, y + 15);
  int wrong = 0;
  for (int dy = -20; dy <= 25; ++dy) {
    for (int dx = -25; dx <= 25; ++dx) {
      if (!Screen::Contains(x + dx, y + dy)) continue;
      const uint8_t pixel = screen.At(x + dx, y + dy);
      // Eyes and nose are black through and through, outline and all.
      const bool eye = WellInside(dx + 6, dy + 2, 3, 3) || WellInside(dx - 6, dy + 2, 3, 3);
      const bool nearEye = !WellOutside(dx + 6, dy + 2, 2, 2) || !WellOutside(dx - 6, dy + 2, 2, 2);
      const bool nose = WellInside(dx, dy - 3, 3, 3);
      const bool nearNose = !WellOutside(dx, dy - 3, 2, 2);
      const bool leftPaw = WellInside(dx + 10, dy - 15, 6, 4);
      const bool rightPaw = WellInside(dx - 10, dy - 15, 6, 4);
      const bool stripe = dy <= 0 && WellInside(dx, dy, 4, 12);
      const bool nearStripe = dy <= 0 && !WellOutside(dx, dy, 4, 12);
      const bool head = WellInside(dx, dy, 12, 12);
      const bool outsideAll = WellOutside(dx, dy, 12, 12) && WellOutside(dx - 10, dy - 15, 6, 4) &&
                              WellOutside(dx + 10, dy - 15, 6, 4) && !NearEar(dx, dy);
      int expected = -1;  // not checked: on or next to an outline
      if (eye || nose) {
        expected = 0;
      } else if (leftPaw || rightPaw) {
        expected = (leftPaw ? leftPawFilled : rightPawFilled) ? 15 : 0;
      } else if (stripe) {
        expected = stripeFilled ? 15 : dy < 0 ? 6 : -1;
      } else if (head && dy > 0 && !nearNose) {
        expected = 15;
      } else if (head && dy < 0 && !nearStripe && !NearEar(dx, dy) && !nearEye) {
        expected = 6;
      } else if (outsideAll && outsideBlack) {
        expected = 0;
      }
      if (expected >= 0 && pixel != expected && ++wrong <= 10) {
        ADD_FAILURE() << "offset (" << dx << "," << dy << ") is " << int{pixel} << ", not " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Dog, FillsStayInsideTheirOutlinesAnywhereOnTheScreen) {
  const std::pair<int16_t, int16_t> kCentres[] = {{100, 100}, {2, 240},   {637, 240}, {320, 2},
                                                  {320, 5},   {320, 464}, {320, 466}, {320, 479},
                                                  {0, 0},     {639, 479}, {16, 12}};
  for (const auto& [x, y] : kCentres) {
    SCOPED_TRACE(testing::Message() << "dog at (" << x << "," << y << ")");
    const Screen screen = Figure(DrawDog, x, y);
    ExpectDog(screen, x, y);
  }
}

TEST(Dog, IsDrawnOverWhatLayThere) {
  // Text and a line under the head: the sector covers the upper half, and
  // the white fill paints over the coloured pixels of the lower half.
  const Screen screen = Picture([] {
    SetColor(12);
    OutTextXY(85, 90, "Dog dog");
    SetColor(9);
    Line(85, 104, 115, 108);
    DrawDog(100, 100);
  });
  ExpectDog(screen, 100, 100, /*outsideBlack=*/false);
}

}  // namespace
}  // namespace gametest
