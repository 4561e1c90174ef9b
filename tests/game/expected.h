// What the game's pictures and screens must show: pixels of the figures relative
// to their anchors, and the end screens.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/screen.h"

namespace gametest {

struct PixelCheck {
  int dx;
  int dy;
  uint8_t color;
  const char* what;
};

// The skeleton figure: feet, legs, spine, ribs, arms, the yellow strokes,
// the white skull and its 11 black face pixels.
extern const std::vector<PixelCheck> kSkeletonPixels;
// Black pixels just beside the figure, on each side.
extern const std::vector<PixelCheck> kSkeletonSurroundings;
// The dog: brown upper half, white stripe and lower half, ears, paws, black
// eyes and nose.
extern const std::vector<PixelCheck> kDogPixels;
// Black pixels around and between its parts.
extern const std::vector<PixelCheck> kDogSurroundings;

// Checks each pixel at (x + dx, y + dy) that lies on the screen.
void ExpectPixels(const pc::Screen& screen, int x, int y, const std::vector<PixelCheck>& checks,
                  const std::string& where);

// A torch body in white: stick and cup exactly, nothing around them in its
// box, down to `lastRow`.
void ExpectTorchBody(const pc::Screen& screen, int x, int y, const std::string& where, int lastRow = 479);

// The box of a torch's flame: columns x-1 to x+3, rows y-12 to y-3.
int FlamePixels(const pc::Screen& screen, int x, int y, uint8_t color);

enum class Ending { Fallen, Happy, Eaten };

// The end screen's one line of text in `color` on black, drawn directly with
// the graphics services.
pc::Screen EndScreen(Ending ending, uint8_t color);
// The colour of the first lit pixel, or 0 for a black screen.
uint8_t TextColor(const pc::Screen& screen);
// The screen is exactly `ending`'s text, all in one colour.
::testing::AssertionResult IsEndScreen(const pc::Screen& screen, Ending ending);

}  // namespace gametest
