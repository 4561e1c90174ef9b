// Where the picture goes in the window, and the window's own sizes.
#include "platform/sdl/window_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pc {
namespace {

TEST(WindowScaleTest, OpensAtAWholeFactorFromTwoUpOtherwiseAsLargeAsFitsWhereTheFrameIsKnown) {
  struct Case {
    PixelSize usable;
    // An empty optional is different from a frame of zero width: the first allows only whole
    // factors, the second lets the picture fill the room.
    std::optional<FrameExtents> frame;  // none: not known
    // `least` equals `opening` wherever even 640x480 has no room, so the minimum never exceeds the
    // size the window opens at.
    PixelSize opening, least;
  };
  // `none` is a known frame that takes no room; the rows that pass {} instead leave the optional
  // empty.
  const FrameExtents none, border = {1, 1, 1, 1}, titled = {2, 2, 37, 2};
  // Sizes that are no whole factor are still exact 4:3, in steps of 4x3. 1366x741 less the title
  // bar's 37 + 2 leaves 702 rows, so 234 steps give 936x702. With 1281x962 the border leaves
  // 1279x960, one column short of factor 2, so 319 steps give 1276x957. No room at all still gives
  // one step.
  for (Case c : {// Laptops: a bare 1366x768, with a window manager's border,
                 // with a panel of 27 and a title bar.
                 Case{{1366, 768}, none, {1024, 768}, {640, 480}}, Case{{1366, 768}, border, {1020, 765}, {640, 480}},
                 Case{{1366, 741}, titled, {936, 702}, {640, 480}}, Case{{1600, 900}, border, {1196, 897}, {640, 480}},
                 Case{{1600, 873}, titled, {1112, 834}, {640, 480}},
                 // A whole factor of 2 or more wins over a larger picture.
                 Case{{1920, 1080}, border, {1280, 960}, {640, 480}},
                 Case{{3840, 2160}, titled, {2560, 1920}, {640, 480}},
                 Case{{1282, 962}, border, {1280, 960}, {640, 480}}, Case{{1281, 962}, border, {1276, 957}, {640, 480}},
                 Case{{642, 482}, border, {640, 480}, {640, 480}},
                 // The frame unknown: whole factors only.
                 Case{{1366, 740}, {}, {640, 480}, {640, 480}}, Case{{1279, 960}, {}, {640, 480}, {640, 480}},
                 Case{{1920, 1050}, {}, {1280, 960}, {640, 480}}, Case{{3840, 2120}, {}, {2560, 1920}, {640, 480}},
                 // Smaller than the picture: the window stays on the screen.
                 Case{{320, 240}, {}, {320, 240}, {320, 240}}, Case{{320, 215}, border, {284, 213}, {284, 213}},
                 Case{{800, 400}, {}, {532, 399}, {532, 399}}, Case{{0, 0}, {}, {4, 3}, {4, 3}}}) {
    PixelSize room = c.frame ? RoomInside(c.usable, *c.frame) : c.usable;
    // The flag goes in separately because the room alone can't tell a frame of zero from an
    // unknown one.
    PixelSize opening = OpeningSize(room, c.frame.has_value());
    PixelSize least = MinimumSize(opening);
    std::string at = std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height) +
                     (c.frame ? " with a frame of " + std::to_string(c.frame->top) : " with no frame known");
    EXPECT_EQ(opening.width, c.opening.width) << at;
    EXPECT_EQ(opening.height, c.opening.height) << at;
    EXPECT_EQ(least.width, c.least.width) << at;
    EXPECT_EQ(least.height, c.least.height) << at;
  }
}

TEST(WindowScaleTest, TheLargestCentredFourByThreeBoxWholeOrSharp) {
  struct Case {
    PixelSize window;
    // One of `whole` and `sharp` is 0 in each row: `whole` is the exact multiple of 640x480,
    // `sharp` the inexact factor rounded up, as 1440 / 640 = 2.25 gives 3.
    int left, top, width, height, whole, sharp;
  };
  for (Case c : {Case{{640, 480}, 0, 0, 640, 480, 1, 0}, Case{{1280, 960}, 0, 0, 1280, 960, 2, 0},
                 Case{{1400, 960}, 60, 0, 1280, 960, 2, 0}, Case{{1300, 1000}, 0, 12, 1300, 975, 0, 3}, Case{{1920, 1080}, 240, 0, 1440, 1080, 0, 3},
                 Case{{1366, 768}, 171, 0, 1024, 768, 0, 2}, Case{{1440, 900}, 120, 0, 1200, 900, 0, 2},
                 Case{{3840, 2160}, 480, 0, 2880, 2160, 0, 5}, Case{{1000, 900}, 0, 75, 1000, 750, 0, 2},
                 Case{{2560, 1920}, 0, 0, 2560, 1920, 4, 0}, Case{{320, 240}, 0, 0, 320, 240, 0, 1},
                 Case{{50, 40}, 0, 1, 50, 37, 0, 1}}) {
    // Odd leftovers round down: 1300x1000 holds 1300x975, and half of the 25 spare rows puts the
    // top at 12.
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
