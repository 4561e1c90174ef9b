// What presenting the screen costs before SDL sends it to the display: the
// whole picture into a window surface (after a resize or an expose), and a
// frame of the intro, whose sparkles change a few pixels, at 640x480 and in
// full screen at 1920x1080 and 3840x2160 (sharp scaling at both).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "platform/raster/screen.h"
#include "platform/sdl/picture_presenter.h"

namespace {

// A patterned screen and a started presenter, drawing to a surface of the
// benchmark's size.
struct Presenting {
  explicit Presenting(const benchmark::State& state)
      : target(SDL_CreateRGBSurfaceWithFormat(0, int(state.range(0)), int(state.range(1)), 32,
                                              SDL_PIXELFORMAT_RGB888)) {
    for (int y = 0; y < pc::kScreenHeight; ++y) {
      for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>((x / 7 ^ y / 5) & 15));
    }
    presenter.Start();
  }
  size_t Draw(bool whole) { return presenter.Draw(screen, target.get(), whole).size(); }

  pc::SurfacePtr target;
  pc::Screen screen;
  pc::PicturePresenter presenter;
};

void BM_PresentWholePicture(benchmark::State& state) {
  Presenting presenting(state);
  for (auto _ : state) benchmark::DoNotOptimize(presenting.Draw(true));
}
BENCHMARK(BM_PresentWholePicture)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160});

// 26 pixels a frame, as the intro's sparkles change.
void BM_PresentSparkles(benchmark::State& state) {
  Presenting presenting(state);
  presenting.Draw(true);
  uint32_t seed = 1;
  for (auto _ : state) {
    for (int i = 0; i < 26; ++i) {
      seed = seed * 1103515245u + 12345u;
      presenting.screen.Set(int(seed >> 8) % pc::kScreenWidth, int(seed >> 20) % pc::kScreenHeight,
                            uint8_t(seed & 15));
    }
    benchmark::DoNotOptimize(presenting.Draw(false));
  }
}
BENCHMARK(BM_PresentSparkles)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160});

}  // namespace
