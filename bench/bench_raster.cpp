// The graphics calls on their own, for information (the goals are on a turn
// and a frame, in frames.py): clearing, a whole-screen flood fill, the dog's
// twenty-seven calls, and shapes that lie mostly off the screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/with_graphics.h"
#include "pictures/dog.h"
#include "platform/graph.h"
#include "platform/pc.h"

namespace {

void Keep() {
  benchmark::DoNotOptimize(pc::ThePc().screen.Data());
  benchmark::ClobberMemory();
}

void ClearLoop(benchmark::State& state) {
  for (auto _ : state) {
    ClearDevice();
    Keep();
  }
}
void BM_ClearDevice(benchmark::State& state) { bench::RunWithGraphics(state, ClearLoop); }
BENCHMARK(BM_ClearDevice);

// No border pixel anywhere: each fill covers all 640 x 480 pixels.
void WholeScreenFillLoop(benchmark::State& state) {
  FillPatternType pattern;
  GetFillPattern(pattern);
  uint16_t color = 1;
  for (auto _ : state) {
    SetFillPattern(pattern, color);
    FloodFill(320, 240, 15);
    color = color == 1 ? 2 : 1;
    Keep();
  }
}
void BM_FloodFillWholeScreen(benchmark::State& state) { bench::RunWithGraphics(state, WholeScreenFillLoop); }
BENCHMARK(BM_FloodFillWholeScreen);

void DogLoop(benchmark::State& state) {
  for (auto _ : state) {
    DrawDog(250, 260);  // the dog is twenty-seven graphics calls
    Keep();
  }
}
void BM_DogPrimitives(benchmark::State& state) { bench::RunWithGraphics(state, DogLoop); }
BENCHMARK(BM_DogPrimitives);

// Huge shapes that lie mostly off the screen, the costliest calls there are:
// every row of each shape is worked out, every pixel of the wedge tested.
void OffScreenLoop(benchmark::State& state) {
  FillPatternType pattern;
  GetFillPattern(pattern);
  SetFillPattern(pattern, 2);
  for (auto _ : state) {
    Line(-32768, -32768, 32767, 32767);
    Circle(-29000, 240, 30000);
    Ellipse(320, -32768, 30, 150, 65535, 32900);
    Sector(32767, 240, 150, 210, 65535, 65535);
    Keep();
  }
}
void BM_HugeShapesMostlyOffScreen(benchmark::State& state) { bench::RunWithGraphics(state, OffScreenLoop); }
BENCHMARK(BM_HugeShapesMostlyOffScreen);

}  // namespace
