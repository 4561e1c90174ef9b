// An image of true colours with alpha, for the icons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace icon {

// Pixels row by row, each as 0xRRGGBBAA.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), kTransparent) {}

  static constexpr uint32_t kTransparent = 0;

  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  void Set(int x, int y, uint32_t rgba) { pixels[size_t(y) * size_t(width) + size_t(x)] = rgba; }
};

}  // namespace icon
