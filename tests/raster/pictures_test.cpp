// The game's pictures drawn with the raw graphics calls: a torch, the
// skeleton's skull and the dog, whose fills must stay inside their outlines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/pc.h"
#include "tests/raster/fake_host.h"
#include "tests/raster/screen_picture.h"

namespace pc {
namespace {

void OpenGraphics() {
  int16_t driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
}

// Runs `draw` on freshly opened graphics and returns the screen it leaves.
Screen Drawn(const std::function<void()>& draw) {
  FakeHost host;
  RunOn(host, [&] {
    OpenGraphics();
    draw();
  });
  return ThePc().screen;
}

void DrawLitTorch(int16_t x, int16_t y, uint16_t flame) {
  Bar(x, y, x + 3, y + 10);
  Bar(x - 2, y - 3, x + 5, y - 1);
  SetColor(flame);
  Line(x - 1, y - 3, x + 1, y - 12);
  Line(x + 1, y - 12, x + 3, y - 3);
  Line(x - 1, y - 3, x + 3, y - 3);
  const int inside[][2] = {{1, -9}, {1, -8}, {2, -8}, {1, -7}, {2, -7}, {0, -7}, {0, -6}, {1, -6},
                           {2, -6}, {0, -5}, {1, -5}, {2, -5}, {0, -4}, {1, -4}, {2, -4}};
  for (const auto& p : inside) PutPixel(x + p[0], y + p[1], flame);
  SetColor(15);
}

TEST(Pictures, LitTorch) {
  const Screen screen = Drawn([] { DrawLitTorch(200, 200, 4); });
  const std::vector<std::string> expected = {
      "...4....", "...4....", "...4....", "..444...", "..444...", "..444...", "..444...",
      ".44444..", ".44444..", "#44444##", "########", "########", "..####..", "..####..",
      "..####..", "..####..", "..####..", "..####..", "..####..", "..####..", "..####..",
      "..####..", "..####..",
  };
  EXPECT_EQ(Region(screen, 198, 188, 8, 23), expected);
  // Cup, stick, and the flame's rows above the cup.
  EXPECT_EQ(LitPixels(screen).size(), 8u * 3 + 4 * 11 + 3 * 1 + 4 * 3 + 2 * 5);
}

void DrawSkull(int16_t x, int16_t y) {
  SetColor(15);
  Circle(x + 5, y - 24, 3);
  FloodFill(x + 5, y - 24, 15);
  const int face[][2] = {{4, -25}, {3, -25}, {6, -25}, {7, -25}, {5, -24}, {5, -23},
                         {3, -22}, {2, -23}, {8, -24}, {7, -22}, {8, -23}};
  for (const auto& p : face) PutPixel(x + p[0], y + p[1], 0);
}

TEST(Pictures, Skull) {
  const Screen screen = Drawn([] { DrawSkull(100, 100); });
  const std::vector<std::string> expected = {
      "..###..", ".#####.", "#..#..#", "###.##.", ".##.##.", "..###..", "..###..",
  };
  EXPECT_EQ(Region(screen, 102, 73, 7, 7), expected);
  EXPECT_EQ(LitPixels(screen).size(), 26u);
}

TEST(Pictures, SkullOverATorchCupKeepsTheCupAsBorder) {
  // One step below the torch the skull's fill meets the white cup and the
  // flame: the flame's pixels inside the outline turn white.
  const Screen screen = Drawn([] {
    DrawLitTorch(200, 200, 4);
    DrawSkull(200, 220);
  });
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      if (InDisc(dx, dy, 3, 3)) {
        EXPECT_NE(screen.At(205 + dx, 196 + dy), 4) << "offset (" << dx << "," << dy << ")";
      }
    }
  }
  EXPECT_EQ(screen.At(202, 193), 4) << "the flame just outside the skull stays";
}

FillPatternType patternBuffer;

void DrawDogFigure(int16_t x, int16_t y) {
  GetFillPattern(patternBuffer);
  SetFillPattern(patternBuffer, 15);
  SetColor(15);
  Circle(x, y, 12);
  FloodFill(x + 1, y + 1, 15);
  SetColor(6);
  SetFillPattern(patternBuffer, 6);
  Sector(x, y, 0, 180, 12, 12);
  SetFillPattern(patternBuffer, 15);
  SetColor(15);
  Ellipse(x, y, 0, 90, 4, 12);
  Ellipse(x, y, 90, 0, 4, 12);
  Ellipse(x + 10, y, 0, 90, 4, 8);
  Ellipse(x - 10, y, 90, 180, 4, 8);
  FloodFill(x, y - 1, 15);
  Ellipse(x + 10, y + 15, 0, 360, 6, 4);
  FloodFill(x + 10, y + 15, 15);
  Ellipse(x - 10, y + 15, 0, 360, 6, 4);
  FloodFill(x - 10, y + 15, 15);
  SetFillPattern(patternBuffer, 0);
  SetColor(0);
  Circle(x - 6, y - 2, 2);
  FloodFill(x - 5, y - 2, 0);
  Circle(x + 6, y - 2, 2);
  FloodFill(x + 6, y - 2, 0);
  Circle(x, y + 3, 2);
  FloodFill(x, y + 3, 0);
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

TEST(Pictures, DogFillsStayInsideTheirOutlinesAnywhereOnTheScreen) {
  const Point kCentres[] = {{100, 100}, {2, 240},   {637, 240}, {320, 2}, {320, 5},
                            {320, 464}, {320, 466}, {320, 479}, {0, 0},   {639, 479}, {16, 12}};
  for (const auto& [x, y] : kCentres) {
    SCOPED_TRACE(testing::Message() << "dog at (" << x << "," << y << ")");
    const Screen screen = Drawn([x = x, y = y] { DrawDogFigure(x, y); });
    ExpectDog(screen, x, y);
  }
}

TEST(Pictures, DogIsDrawnOverWhatLayThere) {
  // Text and a line under the head: the sector covers the upper half, and
  // the white fill paints over the coloured pixels of the lower half.
  const Screen screen = Drawn([] {
    SetColor(12);
    OutTextXY(85, 90, "Dog dog");
    SetColor(9);
    Line(85, 104, 115, 108);
    DrawDogFigure(100, 100);
  });
  ExpectDog(screen, 100, 100, /*outsideBlack=*/false);
}

}  // namespace
}  // namespace pc
