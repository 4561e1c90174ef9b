// What presenting the screen costs before SDL sees it: the palette lookup of
// all 640x480 pixels into the ARGB texture, next to a plain copy of a
// texture's bytes, the least any present could cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/sdl/screen_to_argb.h"

namespace {

constexpr int kPitch = pc::kScreenWidth * 4;
constexpr size_t kTextureBytes = size_t{kPitch} * pc::kScreenHeight;

void BM_PresentPaletteToArgb(benchmark::State& state) {
  pc::Screen screen;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>((x ^ y) & 15));
  }
  std::vector<uint8_t> texture(kTextureBytes);
  for (auto _ : state) {
    pc::ScreenToArgb(screen, texture.data(), kPitch);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextureBytes));
}
BENCHMARK(BM_PresentPaletteToArgb);

void BM_PresentCopyTexture(benchmark::State& state) {
  std::vector<uint8_t> from(kTextureBytes, 0x55);
  std::vector<uint8_t> to(kTextureBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextureBytes));
}
BENCHMARK(BM_PresentCopyTexture);

}  // namespace
