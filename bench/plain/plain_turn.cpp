// A turn's picture drawn by the game's own picture code over the plain
// graphics calls: what the turn would cost without the emulated PC's layers
// and with each shape in its textbook form. bench/frames.py compares
// BM_TurnDrawing with it; the two must draw the same pixels (the counter
// "picture" of both).
#include <benchmark/benchmark.h>

#include "bench/plain/plain_graphics.h"
#include "bench/turn_state.h"
#include "platform/graph.h"

namespace {

void BM_TurnDrawingPlain(benchmark::State& state) {
  const GameState game = bench::MidGame();
  for (auto _ : state) {
    bench::DrawTurn(game);
    benchmark::DoNotOptimize(plain::screen);
    benchmark::ClobberMemory();
  }
  state.counters["picture"] = bench::Fingerprint(&plain::screen[0][0]);
}
BENCHMARK(BM_TurnDrawingPlain);

}  // namespace
