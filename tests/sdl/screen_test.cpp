// The picture the window shows: its size on the desktop and its colours.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/screen_to_argb.h"
#include "platform/sdl/window_scale.h"

namespace pc {
namespace {

TEST(WindowScaleTest, LargestWholeFactorThatFitsTheUsableArea) {
  struct Case {
    int width, height, scale;
  };
  for (Case c : {Case{1920, 1050, 2}, Case{1280, 960, 2}, Case{1279, 960, 1}, Case{1280, 959, 1},
                 Case{3840, 2120, 4}, Case{2560, 1400, 2}, Case{1366, 740, 1}, Case{800, 400, 1},
                 Case{0, 0, 1}}) {
    EXPECT_EQ(WindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(ScreenToArgbTest, EveryPixelInItsPaletteColourAcrossPaddedRows) {
  Screen screen;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>((x + 3 * y) % 18));
  }
  constexpr int kPitch = kScreenWidth * 4 + 64;  // a texture's rows may be padded
  std::vector<uint32_t> pixels(kPitch / 4 * kScreenHeight, 0x12345678);
  ScreenToArgb(screen, pixels.data(), kPitch);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // 16 and 17 (the intro's sparkles) show as colours 0 and 1.
      uint32_t expected = 0xFF000000u | kPalette[(x + 3 * y) % 18 % 16];
      ASSERT_EQ(pixels[y * (kPitch / 4) + x], expected) << x << "," << y;
    }
    ASSERT_EQ(pixels[y * (kPitch / 4) + kScreenWidth], 0x12345678u) << "padding of row " << y;
  }
}

}  // namespace
}  // namespace pc
