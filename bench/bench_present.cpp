// What presenting the screen costs before SDL sends it to the display: the
// whole picture into a window surface (after a resize or an expose), and a
// frame of the intro, whose sparkles change a few pixels, at 640x480 and in
// full screen at 1920x1080 and 3840x2160 (sharp scaling at both).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/raster/screen.h"
#include "platform/sdl/picture_presenter.h"

namespace {

struct Target {
  explicit Target(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~Target() { SDL_FreeSurface(surface); }
  SDL_Surface* surface;
};

void Pattern(pc::Screen& screen) {
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>((x / 7 ^ y / 5) & 15));
  }
}

void BM_PresentWholePicture(benchmark::State& state) {
  Target target(int(state.range(0)), int(state.range(1)));
  pc::Screen screen;
  Pattern(screen);
  pc::PicturePresenter presenter;
  presenter.Start();
  for (auto _ : state) benchmark::DoNotOptimize(presenter.Draw(screen, target.surface, true).size());
}
BENCHMARK(BM_PresentWholePicture)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160});

// 26 pixels a frame, as the intro's sparkles change.
void BM_PresentSparkles(benchmark::State& state) {
  Target target(int(state.range(0)), int(state.range(1)));
  pc::Screen screen;
  Pattern(screen);
  pc::PicturePresenter presenter;
  presenter.Start();
  presenter.Draw(screen, target.surface, true);
  uint32_t seed = 1;
  for (auto _ : state) {
    for (int i = 0; i < 26; ++i) {
      seed = seed * 1103515245u + 12345u;
      screen.Set(int(seed >> 8) % pc::kScreenWidth, int(seed >> 20) % pc::kScreenHeight, uint8_t(seed & 15));
    }
    benchmark::DoNotOptimize(presenter.Draw(screen, target.surface, false).size());
  }
}
BENCHMARK(BM_PresentSparkles)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160});

}  // namespace
