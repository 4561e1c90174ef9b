/*
 * Fits the screen into a pixel area with integer arithmetic alone. LayOut takes its box from
 * FourByThreeBox, as does OpeningSize when not even one unscaled screen fits. MinimumSize builds
 * on OpeningSize.
 */
#include "platform/sdl/window_scale.h"

#include <algorithm>

#include "platform/raster/screen.h"

namespace pc {

PixelSize FourByThreeBox(PixelSize area) {
  PixelSize box;
  // Compares the aspect ratios by cross-multiplying, free of rounding. An area of 1000x600 gives
  // 480000 against 384000, so the height rules and the box is 800x600.
  if (area.width * kScreenHeight <= area.height * kScreenWidth) {
    box.width = area.width;
    box.height = area.width * kScreenHeight / kScreenWidth;
  } else {
    box.height = area.height;
    box.width = area.height * kScreenWidth / kScreenHeight;
  }
  return {std::max(1, box.width), std::max(1, box.height)};
}

PixelSize OpeningSize(PixelSize usable) {
  int scale = std::min(usable.width / kScreenWidth, usable.height / kScreenHeight);
  if (scale < 1) return FourByThreeBox(usable);
  return {kScreenWidth * scale, kScreenHeight * scale};
}

PixelSize MinimumSize(PixelSize usable) {
  PixelSize opening = OpeningSize(usable);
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
  // The factor was rounded down, so the size is checked too: an 800x600 box gives 1 but is not
  // 640x480, and sharpScale becomes 2.
  if (scale >= 1 && box.width == kScreenWidth * scale && box.height == kScreenHeight * scale) {
    layout.wholeScale = scale;
  } else {
    layout.sharpScale = scale + 1;
  }
  return layout;
}

}  // namespace pc
