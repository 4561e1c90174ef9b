// The graphics calls on their own: clearing, a whole-screen flood fill, the
// dog from raw primitives, and shapes that lie mostly off the screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/with_graphics.h"
#include "platform/graph.h"
#include "platform/machine.h"

namespace {

void Keep() {
  benchmark::DoNotOptimize(pc::TheMachine().screen.Data());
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

void DrawDogFromPrimitives(int16_t x, int16_t y) {
  FillPatternType pattern;
  GetFillPattern(pattern);
  SetFillPattern(pattern, 15);
  SetColor(15);
  Circle(x, y, 12);
  FloodFill(x + 1, y + 1, 15);
  SetColor(6);
  SetFillPattern(pattern, 6);
  Sector(x, y, 0, 180, 12, 12);
  SetFillPattern(pattern, 15);
  SetColor(15);
  Ellipse(x, y, 0, 90, 4, 12);
  Ellipse(x, y, 90, 0, 4, 12);
  Ellipse(x + 10, y, 0, 90, 4, 8);
  Ellipse(x - 10, y, 90, 180, 4, 8);
  FloodFill(x, y - 1, 15);
  Ellipse(x + 10, y + 15, 0, 360, 6, 4);
  FloodFill(x + 10, y + 15, 15);
  Ellipse(x - 10, y + 15, 0, 360, 6, 4);
  FloodFill(x - 10, y + 15, 15);
  SetFillPattern(pattern, 0);
  SetColor(0);
  Circle(x - 6, y - 2, 2);
  FloodFill(x - 5, y - 2, 0);
  Circle(x + 6, y - 2, 2);
  FloodFill(x + 6, y - 2, 0);
  Circle(x, y + 3, 2);
  FloodFill(x, y + 3, 0);
}

void DogLoop(benchmark::State& state) {
  for (auto _ : state) {
    DrawDogFromPrimitives(250, 260);
    Keep();
  }
}
void BM_DogPrimitives(benchmark::State& state) { bench::RunWithGraphics(state, DogLoop); }
BENCHMARK(BM_DogPrimitives);

// Huge shapes whose visible part is small: the cost must follow what shows.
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
