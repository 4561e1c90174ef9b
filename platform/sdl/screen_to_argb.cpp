/*
 * Converts colour indices to opaque 32-bit pixels through a sixteen-entry table built at compile
 * time, with the row converter chosen on the first ScreenToArgb call and kept.
 */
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

using RowConverter = void (*)(const uint8_t*, uint32_t*, int);

// Asked once: the processor does not change while the program runs.
RowConverter FastestRowConverter() {
#if defined(__x86_64__) || defined(__i386__)
  // Must be asked first: a processor without these instructions would fault on them.
  if (HasSsse3()) return RowToArgbSsse3;
#endif
  return RowToArgbPlain;
}

}  // namespace

uint32_t ArgbOf(uint8_t colorIndex) { return kArgb[colorIndex & 15]; }

void RowToArgbPlain(const uint8_t* in, uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) out[x] = kArgb[in[x] & 15];
}

void ScreenToArgb(const Screen& screen, void* pixels, int pitch) {
  static const RowConverter convert = FastestRowConverter();
  auto* rowStart = static_cast<uint8_t*>(pixels);
  // Steps in bytes, because the pitch may exceed the four bytes a pixel that a row fills.
  for (int y = 0; y < kScreenHeight; ++y, rowStart += pitch) {
    convert(screen.Row(y), reinterpret_cast<uint32_t*>(rowStart), kScreenWidth);
  }
}

}  // namespace pc
