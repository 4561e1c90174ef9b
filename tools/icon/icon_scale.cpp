/*
 * Scales by the sprite's longer side, keeping its proportions, and gives each pixel of the centred
 * area the sprite pixel under its centre.
 */
#include "tools/icon/icon_scale.h"

#include <algorithm>
#include <cmath>

namespace icon {
namespace {

// For a 128-pixel icon, a side of 50 fits 2.56 times and gets 2 (78% filled); a side of 70 keeps
// 1.83, as 1 would fill only 55%.
double ChooseScale(int spriteSide, int size) {
  double fitting = double(size) / spriteSide;
  double whole = std::floor(fitting);
  return whole >= 1 && whole / fitting >= 0.75 ? whole : fitting;
}

}  // namespace

RgbaImage ScaleToIcon(const RgbaImage& sprite, int size) {
  RgbaImage icon(size, size);
  double scale = ChooseScale(std::max(sprite.width, sprite.height), size);
  int width = std::min(size, int(std::lround(sprite.width * scale)));
  int height = std::min(size, int(std::lround(sprite.height * scale)));
  int left = (size - width) / 2;
  int top = (size - height) / 2;
  for (int y = 0; y < height; ++y) {
    int fromY = std::min(sprite.height - 1, int((y + 0.5) / scale));
    for (int x = 0; x < width; ++x) {
      int fromX = std::min(sprite.width - 1, int((x + 0.5) / scale));
      icon.Set(left + x, top + y, sprite.At(fromX, fromY));
    }
  }
  return icon;
}

}  // namespace icon
