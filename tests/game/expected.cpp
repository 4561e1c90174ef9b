/*
 * Compares captured screens with what the game should draw. Figures are tables of pixel offsets
 * that ExpectPixels walks, while torches are worked out from two rectangles. End screens have no
 * table: IsEndScreen takes the colour from the screen itself, lets EndScreen draw the same text in
 * that colour in a separate headless run, and compares the two whole pictures.
 */
#include "tests/game/expected.h"

#include <algorithm>

#include "platform/graph.h"

#include "tests/game/harness.h"

namespace gametest {

// The anchor is the left foot and rows grow downwards, so with the anchor at (320, 240) the hip is
// checked at (325, 230).
const std::vector<PixelCheck> kSkeletonPixels = {
    {0, 0, 15, "left foot"},
    {10, 0, 15, "right foot"},
    {5, -10, 15, "hip"},
    {5, -14, 15, "spine"},
    {5, -21, 15, "top of the spine"},
    {2, -12, 15, "lowest rib, left end"},
    {8, -12, 15, "lowest rib, right end"},
    {3, -15, 15, "middle rib"},
    {8, -18, 15, "top rib, right end"},
    {2, -18, 15, "top rib, left end"},
    {14, -15, 15, "right hand"},
    {-2, -15, 15, "left hand"},
    {14, -17, 14, "short yellow stroke, top"},
    {12, -13, 14, "short yellow stroke, bottom"},
    {21, -10, 14, "long yellow stroke, end"},
    {5, -27, 15, "skull top"},
    {5, -26, 15, "skull inside"},
    {2, -24, 15, "skull rim, left, kept white"},
    {4, -24, 15, "skull inside"},
    {6, -24, 15, "skull inside"},
    {5, -25, 15, "skull between the eyes"},
    {4, -22, 15, "skull inside"},
    {6, -22, 15, "skull inside"},
    {4, -25, 0, "left eye"},
    {3, -25, 0, "left eye"},
    {6, -25, 0, "right eye"},
    {7, -25, 0, "right eye"},
    {5, -24, 0, "nose"},
    {5, -23, 0, "nose"},
    {3, -22, 0, "rim"},
    {2, -23, 0, "rim"},
    {8, -24, 0, "rim"},
    {7, -22, 0, "rim"},
    {8, -23, 0, "rim"},
};

// Each point lies one pixel past the figure's extent: (22, -10) is next to the long stroke's end
// at (21, -10).
const std::vector<PixelCheck> kSkeletonSurroundings = {
    {5, -28, 0, "above the skull"},
    {-3, -15, 0, "left of the left hand"},
    {22, -10, 0, "right of the long stroke"},
    {5, 1, 0, "below the feet"},
};

// The anchor is the middle of the head, on the edge between the halves: at dy 0 the sides are
// still brown, at dy 5 they are white.
const std::vector<PixelCheck> kDogPixels = {
    {-8, -5, 6, "brown upper half, left"},
    {8, -5, 6, "brown upper half, right"},
    {-6, -8, 6, "brown upper half"},
    {6, -8, 6, "brown upper half"},
    {-9, -1, 6, "brown upper half, low"},
    {-8, 0, 6, "brown straight edge, left"},
    {8, 0, 6, "brown straight edge, right"},
    {0, -11, 15, "white stripe, top"},
    {0, -6, 15, "white stripe"},
    {-2, -8, 15, "white stripe"},
    {2, -4, 15, "white stripe"},
    {0, -1, 15, "white stripe, bottom"},
    {0, 0, 15, "stripe runs into the white lower half"},
    {-7, 5, 15, "white lower half"},
    {7, 5, 15, "white lower half"},
    {0, 8, 15, "white lower half"},
    {-5, 10, 15, "white lower half"},
    {14, 0, 15, "right ear, lower end"},
    {10, -8, 15, "right ear, upper end"},
    {-14, 0, 15, "left ear, lower end"},
    {-10, -8, 15, "left ear, upper end"},
    {-6, -2, 0, "left eye"},
    {-5, -2, 0, "left eye"},
    {-8, -2, 0, "left eye rim"},
    {-6, -4, 0, "left eye rim"},
    {6, -2, 0, "right eye"},
    {8, -2, 0, "right eye rim"},
    {6, 0, 0, "right eye rim"},
    {0, 3, 0, "nose"},
    {0, 1, 0, "nose rim"},
    {2, 3, 0, "nose rim"},
    {0, 5, 0, "nose rim"},
    {10, 15, 15, "right paw"},
    {16, 15, 15, "right paw, outer end"},
    {10, 19, 15, "right paw, bottom"},
    {-10, 15, 15, "left paw"},
    {-16, 15, 15, "left paw, outer end"},
    {-10, 11, 15, "left paw, top"},
};

const std::vector<PixelCheck> kDogSurroundings = {
    {0, 15, 0, "between the paws"},
    {0, 13, 0, "below the head"},
    {17, 15, 0, "beside the right paw"},
    {0, -13, 0, "above the head"},
    {0, 20, 0, "below the paws"},
};

void ExpectPixels(const pc::Screen& screen, int x, int y, const std::vector<PixelCheck>& checks,
                  const std::string& where) {
  for (const PixelCheck& check : checks) {
    int px = x + check.dx;
    int py = y + check.dy;
    // Skipping these lets one table serve clipped figures too: with the dog at x 5, the entry at
    // dx -8 falls on column -3. A figure wholly off the screen therefore checks nothing.
    if (!pc::Screen::Contains(px, py)) continue;
    EXPECT_EQ(screen.At(px, py), check.color)
        << where << ": " << check.what << " at (" << px << ", " << py << ")";
  }
}

// The box is 8 columns by 14 rows: 24 cup pixels, 44 stick pixels and 44 black ones beside the
// stick. Only its bottom is cut, by `lastRow`; the other sides must lie on the screen.
void ExpectTorchBody(const pc::Screen& screen, int x, int y, const std::string& where, int lastRow) {
  for (int py = y - 3; py <= std::min(y + 10, lastRow); ++py) {
    for (int px = x - 2; px <= x + 5; ++px) {
      bool stick = px >= x && px <= x + 3 && py >= y;
      // No column test is needed, because the loop spans exactly the cup's 8 columns.
      bool cup = py <= y - 1;
      EXPECT_EQ(screen.At(px, py), stick || cup ? 15 : 0)
          << where << ": torch at (" << x << ", " << y << "), pixel (" << px << ", " << py << ")";
    }
  }
}

int FlamePixels(const pc::Screen& screen, int x, int y, uint8_t color) {
  // The last row, y-3, is also the cup's top row, so asking for colour 15 counts cup pixels even
  // without a flame.
  return CountColor(screen, color, x - 1, y - 12, x + 3, y - 3);
}

pc::Screen EndScreen(Ending ending, uint8_t color) {
  return Picture([ending, color] {
    SetColor(color);
    switch (ending) {
      case Ending::Fallen:
        SetTextStyle(GothicFont, HorizDir, 4);
        OutTextXY(120, 200, "Das Gerippel ist Runtergefallen");
        break;
      case Ending::Happy:
        SetTextStyle(SmallFont, HorizDir, 5);
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c would become part of it.
        OutTextXY(120, 200, "Das Gerippel ist Gl\x81" "cklich, weil alle Lichter an sind.");
        break;
      case Ending::Eaten:
        SetTextStyle(SmallFont, HorizDir, 5);
        OutTextXY(120, 200, "Der unheimlich brutale Hund hat dich aufgefressen .");
        break;
    }
  });
}

uint8_t TextColor(const pc::Screen& screen) {
  for (int i = 0; i < pc::kScreenWidth * pc::kScreenHeight; ++i) {
    if (screen.Data()[i] != 0) return screen.Data()[i];
  }
  return 0;
}

::testing::AssertionResult IsEndScreen(const pc::Screen& screen, Ending ending) {
  // Indexed by the value of Ending, so the order must match the enum.
  static const char* const kNames[] = {"fallen", "happy", "eaten"};
  uint8_t color = TextColor(screen);
  // This must come before the comparison: text drawn in colour 0 leaves a black picture, which
  // would equal a black screen and pass.
  if (color == 0) return ::testing::AssertionFailure() << "the screen is black";
  // The reference has one colour, so a stray pixel or a second colour anywhere fails.
  if (screen == EndScreen(ending, color)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not the " << kNames[static_cast<int>(ending)]
                                       << " screen in colour " << int{color};
}

}  // namespace gametest
