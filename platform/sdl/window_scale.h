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

// What the window manager draws around a window, in pixels on each side.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The room a window has in the desktop's work area inside that frame.
PixelSize RoomInside(PixelSize usable, const FrameExtents& frame);

// The size the window opens at in `room`: the screen times the largest
// whole factor that fits, where 2 or more fit; where less fits, the largest
// 4:3 size of 4n x 3n that fits (1.6 times on a bare 1366x768), which the
// picture fills exactly, scaled sharp. That only where `roomIsExact` (the
// frame is known): otherwise a room for one screen but not two opens at
// 640x480, as the unknown frame may need the rest.
PixelSize OpeningSize(PixelSize room, bool roomIsExact);

// The least the window may be made: one unscaled screen, or the opening
// size where that is smaller.
PixelSize MinimumSize(PixelSize opening);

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
