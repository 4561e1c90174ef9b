// Where the 640x480 screen goes in a window: the largest 4:3 box that fits,
// centred between black bars, and how the picture is scaled into it.
#pragma once

namespace pc {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The largest 4:3 box that fits `area`, at least one pixel each way.
PixelSize FourByThreeBox(PixelSize area);

// The size the window opens at in an area of the desktop: the screen times
// the largest whole factor that fits, or, on a desktop smaller than the
// screen, the largest 4:3 box that fits it.
PixelSize OpeningSize(PixelSize usable);

// The least the window may be made: one unscaled screen, or the opening
// size where the desktop is smaller.
PixelSize MinimumSize(PixelSize usable);

struct PictureLayout {
  int left = 0;  // the box in the window's pixels
  int top = 0;
  int width = 0;
  int height = 0;
  // The box is exactly the screen times this whole factor: every pixel
  // becomes a square of that side. 0 when the factor is not whole.
  int wholeScale = 0;
  // Otherwise the picture is scaled "sharp": by nearest neighbour to this
  // whole factor, the next one up, and then smoothly (linear) down into the
  // box, so that no pixel is drawn wider than its neighbours.
  int sharpScale = 0;
};

PictureLayout LayOut(PixelSize window);

}  // namespace pc
