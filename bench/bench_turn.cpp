// One game turn's drawing: the frame (torches, flames, figure) and the dog over
// it, on the screen the game draws into. Its reference is the same pictures
// over plain graphics calls (bench/plain/).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/turn_state.h"
#include "bench/with_graphics.h"
#include "platform/pc.h"

namespace {

void BM_TurnDrawing(benchmark::State& state) {
  const GameState game = bench::MidGame();
  bench::TimeDrawing(state, [&] { bench::DrawTurn(game); });
  bench::RunWithGraphics(state, [&](benchmark::State&) {
    bench::DrawTurn(game);
    state.counters["picture"] = bench::Fingerprint(pc::ThePc().screen.Data());
  });
}
BENCHMARK(BM_TurnDrawing);

// The floor under any way of drawing it, for information: the turn's picture,
// taken once, written back as a cleared screen and a memset for each run of
// one colour.
void BM_TurnPixelsPlain(benchmark::State& state) {
  const GameState game = bench::MidGame();
  bench::RunWithGraphics(state, [&](benchmark::State& running) {
    bench::DrawTurn(game);
    struct Run { int at, length; uint8_t color; };
    std::vector<Run> runs;
    const uint8_t* picture = pc::ThePc().screen.Data();
    for (int at = 0; at < pc::kScreenWidth * pc::kScreenHeight;) {
      int end = at;
      while (end < pc::kScreenWidth * pc::kScreenHeight && picture[end] == picture[at] && (end == at || end % pc::kScreenWidth)) ++end;
      if (picture[at] != 0) runs.push_back({at, end - at, picture[at]});
      at = end;
    }
    std::vector<uint8_t> screen(pc::kScreenWidth * pc::kScreenHeight);
    for (auto _ : running) {
      std::memset(screen.data(), 0, screen.size());
      for (const Run& run : runs) std::memset(&screen[run.at], run.color, run.length);
      benchmark::DoNotOptimize(screen.data());
      benchmark::ClobberMemory();
    }
    running.counters["runs"] = runs.size();
  });
}
BENCHMARK(BM_TurnPixelsPlain);

}  // namespace
