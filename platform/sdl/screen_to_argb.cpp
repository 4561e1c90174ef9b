#include "platform/sdl/screen_to_argb.h"

#include <array>
#include <cstddef>

namespace pc {
namespace {

constexpr std::array<uint32_t, 16> kArgb = [] {
  std::array<uint32_t, 16> argb{};
  for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | kPalette[i];
  return argb;
}();

}  // namespace

uint32_t ArgbOf(uint8_t colorIndex) { return kArgb[colorIndex & 15]; }

void ScreenToArgb(const Screen& screen, void* pixels, int pitch) {
  auto* rowStart = static_cast<uint8_t*>(pixels);
  for (int y = 0; y < kScreenHeight; ++y, rowStart += pitch) {
    const uint8_t* in = screen.Row(y);
    auto* out = reinterpret_cast<uint32_t*>(rowStart);
    for (int x = 0; x < kScreenWidth; ++x) out[x] = kArgb[in[x] & 15];
  }
}

}  // namespace pc
