// The graphics calls on their own, for information (the goals are on a turn
// and a frame, in frames.py): clearing, a whole-screen flood fill, the dog's
// twenty-seven calls, and shapes that lie mostly off the screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/with_graphics.h"
#include "pictures/dog.h"
#include "platform/graph.h"

namespace {

const FillPatternType kSolid = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

void BM_ClearDevice(benchmark::State& state) { bench::TimeDrawing(state, ClearDevice); }
BENCHMARK(BM_ClearDevice);

// No border pixel anywhere: each fill covers all 640 x 480 pixels.
void BM_FloodFillWholeScreen(benchmark::State& state) {
  uint16_t color = 1;
  bench::TimeDrawing(state, [&] {
    SetFillPattern(kSolid, color);
    FloodFill(320, 240, 15);
    color = color == 1 ? 2 : 1;
  });
}
BENCHMARK(BM_FloodFillWholeScreen);

// The dog is twenty-seven graphics calls.
void BM_DogPrimitives(benchmark::State& state) {
  bench::TimeDrawing(state, [] { DrawDog(250, 260); });
}
BENCHMARK(BM_DogPrimitives);

// Huge shapes that lie mostly off the screen, the costliest calls there are:
// every row of each shape is worked out, every pixel of the wedge tested.
void BM_HugeShapesMostlyOffScreen(benchmark::State& state) {
  bench::TimeDrawing(state, [] {
    SetFillPattern(kSolid, 2);
    Line(-32768, -32768, 32767, 32767);
    Circle(-29000, 240, 30000);
    Ellipse(320, -32768, 30, 150, 65535, 32900);
    Sector(32767, 240, 150, 210, 65535, 65535);
  });
}
BENCHMARK(BM_HugeShapesMostlyOffScreen);

}  // namespace
