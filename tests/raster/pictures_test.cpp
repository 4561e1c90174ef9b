// The game's pictures drawn with the raw graphics calls: a torch and the
// skeleton's skull, whose fills must stay inside their outlines.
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
  Screen drawn;
  RunOn(host, [&] {
    OpenGraphics();
    draw();
    drawn = ThePc().screen;
  });
  return drawn;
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

}  // namespace
}  // namespace pc
