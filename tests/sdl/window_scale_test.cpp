// Where the picture goes in the window, and the window's own sizes.
#include "platform/sdl/window_scale.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

// The opening factor is set by the tighter axis: 1920 by 1050 has room for three widths of 640 but
// only two heights of 480, so the window opens at 1280 by 960.
TEST(WindowScaleTest, OpensAtTheLargestWholeFactorOrFitsASmallerDesktop) {
  struct Case {
    PixelSize usable, opening, least;
  };
  // A single missing pixel costs a whole factor: 1279 by 960 opens at 640 by 480. Below one
  // picture, both sizes shrink to a 4:3 box rounded down, so a height of 215 gives a width of 286.
  // An empty desktop still gives 1 by 1.
  for (Case c : {Case{{1920, 1050}, {1280, 960}, {640, 480}}, Case{{1280, 960}, {1280, 960}, {640, 480}},
                 Case{{1279, 960}, {640, 480}, {640, 480}}, Case{{3840, 2120}, {2560, 1920}, {640, 480}},
                 Case{{1366, 740}, {640, 480}, {640, 480}},
                 // Smaller than the picture: the window stays on the screen.
                 Case{{320, 240}, {320, 240}, {320, 240}}, Case{{320, 215}, {286, 215}, {286, 215}},
                 Case{{800, 400}, {533, 400}, {533, 400}}, Case{{0, 0}, {1, 1}, {1, 1}}}) {
    PixelSize opening = OpeningSize(c.usable);
    PixelSize least = MinimumSize(c.usable);
    EXPECT_EQ(opening.width, c.opening.width) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(opening.height, c.opening.height) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(least.width, c.least.width) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(least.height, c.least.height) << c.usable.width << "x" << c.usable.height;
  }
}

TEST(WindowScaleTest, TheLargestCentredFourByThreeBoxWholeOrSharp) {
  struct Case {
    PixelSize window;
    int left, top, width, height, whole, sharp;
  };
  // In each row one scale is set and the other is 0. A box that is an exact multiple of 640 by 480
  // has a whole scale; otherwise the sharp scale is the box's factor rounded up, so 1440 by 1080
  // is 2.25 times the picture and gives 3. Odd margins round down: 1300 by 1000 leaves 25 rows, so
  // top is 12.
  for (Case c : {Case{{640, 480}, 0, 0, 640, 480, 1, 0}, Case{{1280, 960}, 0, 0, 1280, 960, 2, 0},
                 Case{{1400, 960}, 60, 0, 1280, 960, 2, 0}, Case{{1300, 1000}, 0, 12, 1300, 975, 0, 3}, Case{{1920, 1080}, 240, 0, 1440, 1080, 0, 3},
                 Case{{1366, 768}, 171, 0, 1024, 768, 0, 2}, Case{{1440, 900}, 120, 0, 1200, 900, 0, 2},
                 Case{{3840, 2160}, 480, 0, 2880, 2160, 0, 5}, Case{{1000, 900}, 0, 75, 1000, 750, 0, 2},
                 Case{{2560, 1920}, 0, 0, 2560, 1920, 4, 0}, Case{{320, 240}, 0, 0, 320, 240, 0, 1},
                 Case{{50, 40}, 0, 1, 50, 37, 0, 1}}) {
    PictureLayout layout = LayOut(c.window);
    std::string at = std::to_string(c.window.width) + "x" + std::to_string(c.window.height);
    EXPECT_EQ(layout.left, c.left) << at;
    EXPECT_EQ(layout.top, c.top) << at;
    EXPECT_EQ(layout.width, c.width) << at;
    EXPECT_EQ(layout.height, c.height) << at;
    EXPECT_EQ(layout.wholeScale, c.whole) << at;
    EXPECT_EQ(layout.sharpScale, c.sharp) << at;
  }
}

}  // namespace
}  // namespace pc
