// The turn the drawing benchmarks draw: a game under way, two torches lit so
// that their flames are drawn, the dog a few steps behind the figure; and its
// picture's fingerprint, by which two ways of drawing it are compared.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"
#include "pictures/dog.h"
#include "pictures/scene.h"

namespace bench {

inline GameState MidGame() {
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

// What a turn draws: the scene, then the dog over it.
inline void DrawTurn(const GameState& state) {
  DrawScene(state);
  DrawDog(state.dogX, state.dogY);
}

// FNV-1a of the 640x480 colour indices, small enough to be a benchmark's
// counter and compared to the last digit.
inline double Fingerprint(const uint8_t* pixels) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < 640 * 480; ++i) hash = (hash ^ pixels[i]) * 16777619u;
  return hash;
}

}  // namespace bench
