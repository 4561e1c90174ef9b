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

// Every byte value, at every start and length around the 16-pixel steps:
// each way of converting gives ArgbOf of each byte, and writes no further.
void ExpectConvertsLikeArgbOf(void (*convert)(const uint8_t*, uint32_t*, int)) {
  std::vector<uint8_t> bytes(256 + 64);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  for (int start : {0, 1, 5}) {
    for (int count : {0, 1, 15, 16, 17, 31, 256, 259}) {
      std::vector<uint32_t> out(count + 1, 0x12345678);
      convert(bytes.data() + start, out.data(), count);
      for (int x = 0; x < count; ++x) {
        ASSERT_EQ(out[x], ArgbOf(bytes[start + x])) << "byte " << int{bytes[start + x]};
      }
      ASSERT_EQ(out[count], 0x12345678u) << "past a run of " << count;
    }
  }
}

TEST(ScreenToArgbTest, PlainLookupGivesThePaletteForEveryByte) {
  ExpectConvertsLikeArgbOf(RowToArgbPlain);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(ArgbOf(static_cast<uint8_t>(i)), 0xFF000000u | kPalette[i % 16]) << i;
  }
}

#if defined(__x86_64__) || defined(__i386__)
TEST(ScreenToArgbTest, ByteShufflesGiveWhatThePlainLookupGives) {
  if (!HasSsse3()) GTEST_SKIP() << "this processor has no SSSE3";
  ExpectConvertsLikeArgbOf(RowToArgbSsse3);
}
#endif

}  // namespace
}  // namespace pc
