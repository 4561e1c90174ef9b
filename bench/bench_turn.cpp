// One game turn's drawing: the frame (torches, flames, figure) and the dog over
// it, on the screen the game draws into.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/with_graphics.h"
#include "platform/pc.h"
#include "game/game_state.h"
#include "pictures/dog.h"
#include "pictures/scene.h"

namespace {

// A game under way: two torches lit, so their flames are drawn, the dog a few
// steps behind the figure.
GameState MidGame() {
  GameState state{};
  state.skelX = 300;
  state.skelY = 300;
  state.dogX = 250;
  state.dogY = 260;
  state.torches[0] = {200, 200, 1};
  state.torches[1] = {260, 420, 0};
  state.torches[2] = {100, 100, 1};
  state.torches[3] = {360, 80, 0};
  state.litCount = 2;
  return state;
}

void BM_TurnDrawing(benchmark::State& state) {
  const GameState game = MidGame();
  bench::TimeDrawing(state, [&] {
    DrawScene(game);
    DrawDog(game.dogX, game.dogY);
  });
}
BENCHMARK(BM_TurnDrawing);

}  // namespace

// The plainest code that puts the same picture on the screen: the turn's
// picture, taken once, written back as a cleared screen and a memset for each
// run of one colour.
void BM_TurnPixelsPlain(benchmark::State& state) {
  const GameState game = MidGame();
  bench::RunWithGraphics(state, [&](benchmark::State& running) {
    DrawScene(game);
    DrawDog(game.dogX, game.dogY);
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
