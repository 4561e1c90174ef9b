// One game turn's drawing: the frame (torches, flames, figure) and the dog over
// it, on the screen the game draws into.
#include <benchmark/benchmark.h>

#include "bench/with_graphics.h"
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
