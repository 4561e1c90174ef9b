/*
 * Pure integer arithmetic with no shared state: RoomInside's result is meant for OpeningSize,
 * whose result MinimumSize caps at one screen. LayOut stands apart and works from a window's size
 * alone, through FourByThreeBox.
 */
#include "platform/sdl/window_scale.h"

#include <algorithm>

#include "platform/raster/screen.h"

namespace pc {

PixelSize FourByThreeBox(PixelSize area) {
  PixelSize box;
  // Cross-multiplied, so no division rounds the comparison of the two shapes.
  if (area.width * kScreenHeight <= area.height * kScreenWidth) {
    box.width = area.width;
    box.height = area.width * kScreenHeight / kScreenWidth;
  } else {
    box.height = area.height;
    box.width = area.height * kScreenWidth / kScreenHeight;
  }
  // Rounding down can give 0: a 1x1 area yields height 480 / 640 = 0, raised to 1.
  return {std::max(1, box.width), std::max(1, box.height)};
}

// Goes negative where the frame exceeds the area; OpeningSize then still returns 4x3.
PixelSize RoomInside(PixelSize usable, const FrameExtents& frame) {
  return {usable.width - frame.left - frame.right, usable.height - frame.top - frame.bottom};
}

PixelSize OpeningSize(PixelSize room, bool roomIsExact) {
  int scale = std::min(room.width / kScreenWidth, room.height / kScreenHeight);
  if (scale >= 2 || (scale == 1 && !roomIsExact)) return {kScreenWidth * scale, kScreenHeight * scale};
  // Four by three in whole pixels, so the picture fills the window exactly.
  int unit = std::max(1, std::min(room.width / 4, room.height / 3));
  return {4 * unit, 3 * unit};
}

PixelSize MinimumSize(PixelSize opening) {
  return {std::min(opening.width, kScreenWidth), std::min(opening.height, kScreenHeight)};
}

PictureLayout LayOut(PixelSize window) {
  PixelSize box = FourByThreeBox(window);
  PictureLayout layout;
  layout.width = box.width;
  layout.height = box.height;
  layout.left = std::max(0, (window.width - box.width) / 2);
  layout.top = std::max(0, (window.height - box.height) / 2);
  int scale = box.width / kScreenWidth;
  if (scale >= 1 && box.width == kScreenWidth * scale && box.height == kScreenHeight * scale) {
    layout.wholeScale = scale;
  } else {
    // A 1366x768 window has a 1024x768 box: scale is 1, so sharpScale is 2.
    layout.sharpScale = scale + 1;
  }
  return layout;
}

}  // namespace pc
