#include "apps/icon/icon_scale.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace icon {
namespace {

constexpr uint32_t kOpaqueBlack = 0x000000FF;

bool IsOpaque(uint32_t pixel) { return (pixel & 0xFF) != 0; }

bool OpaqueAt(const RgbaImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height && IsOpaque(image.At(x, y));
}

// A one-pixel black border around everything opaque, so that the white
// figure stands out on light backgrounds too.
RgbaImage AddOutline(const RgbaImage& image) {
  RgbaImage framed(image.width + 2, image.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      int fromX = x - 1, fromY = y - 1;
      if (OpaqueAt(image, fromX, fromY)) {
        framed.Set(x, y, image.At(fromX, fromY));
        continue;
      }
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (OpaqueAt(image, fromX + dx, fromY + dy)) framed.Set(x, y, kOpaqueBlack);
        }
      }
    }
  }
  return framed;
}

// The sprite pixels that target pixel `i` covers: [first, last).
void Covered(int i, double scale, int limit, int& first, int& last) {
  first = std::min(limit - 1, int(i / scale));
  last = std::clamp(int(std::ceil((i + 1) / scale)), first + 1, limit);
}

// Scaling down, one pixel stands for a block of sprite pixels. Taking just one
// of them would drop every other line of the figure, so the block's most
// common colour of the figure wins, then black (the face), then transparency.
uint32_t BlockColour(const RgbaImage& sprite, int left, int top, int right, int bottom) {
  std::map<uint32_t, int> counts;
  bool black = false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      uint32_t pixel = sprite.At(x, y);
      if (pixel == kOpaqueBlack) {
        black = true;
      } else if (IsOpaque(pixel)) {
        ++counts[pixel];
      }
    }
  }
  if (counts.empty()) return black ? kOpaqueBlack : RgbaImage::kTransparent;
  return std::max_element(counts.begin(), counts.end(),
                          [](auto& a, auto& b) { return a.second < b.second; })->first;
}

RgbaImage Resize(const RgbaImage& sprite, double scale) {
  RgbaImage resized(std::max(1, int(std::lround(sprite.width * scale))),
                    std::max(1, int(std::lround(sprite.height * scale))));
  for (int y = 0; y < resized.height; ++y) {
    for (int x = 0; x < resized.width; ++x) {
      int x0, x1, y0, y1;
      Covered(x, scale, sprite.width, x0, x1);
      Covered(y, scale, sprite.height, y0, y1);
      // Scaling up, each pixel covers one sprite pixel: nearest neighbour.
      resized.Set(x, y, scale >= 1 ? sprite.At(std::min(sprite.width - 1, int((x + 0.5) / scale)),
                                               std::min(sprite.height - 1, int((y + 0.5) / scale)))
                                   : BlockColour(sprite, x0, y0, x1, y1));
    }
  }
  return resized;
}

double ChooseScale(int spriteSide, int size) {
  double fitting = double(size) / spriteSide;
  double whole = std::floor(fitting);
  return whole >= 1 && whole / fitting >= 0.75 ? whole : fitting;
}

}  // namespace

RgbaImage ScaleToIcon(const RgbaImage& figure, int size) {
  RgbaImage scaled;
  int side = std::max(figure.width, figure.height);
  if (side + 2 <= size) {
    // The outline as thick as one pixel of the old screen.
    RgbaImage framed = AddOutline(figure);
    scaled = Resize(framed, ChooseScale(side + 2, size));
  } else {
    // Too small for that: the figure shrinks and the outline stays one pixel.
    scaled = AddOutline(Resize(figure, double(std::max(1, size - 2)) / side));
  }
  RgbaImage icon(size, size);
  int width = std::min(size, scaled.width);
  int height = std::min(size, scaled.height);
  int left = (size - width) / 2;
  int top = (size - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) icon.Set(left + x, top + y, scaled.At(x, y));
  }
  return icon;
}

RgbaImage MaskableIcon(const RgbaImage& figure, int size) {
  // The largest square inside the safe circle: its diagonal is the circle's diameter.
  int inner = int(size * 0.8 / std::sqrt(2.0));
  RgbaImage figureIcon = ScaleToIcon(figure, inner);
  RgbaImage icon(size, size);
  std::fill(icon.pixels.begin(), icon.pixels.end(), kOpaqueBlack);
  int offset = (size - inner) / 2;
  for (int y = 0; y < inner; ++y) {
    for (int x = 0; x < inner; ++x) {
      uint32_t pixel = figureIcon.At(x, y);
      if (IsOpaque(pixel)) icon.Set(offset + x, offset + y, pixel);
    }
  }
  return icon;
}

}  // namespace icon
