// Plays the soak route's game on the headless host and measures it: the
// heap and the resident size at every wait for a key, and the time the
// turns take once the first ones have warmed everything up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"

namespace soak {

struct SoakResult {
  int exitCode = -1;
  bool ranOutOfKeys = false;
  int64_t turns = 0;  // turns the game waited for a key for
  GameState finalState{};

  // At the warm-up turn, and the most seen at any wait after it.
  size_t heapAtWarmUp = 0;
  size_t heapAfterWarmUp = 0;
  // The heap's high-water mark up to the warm-up turn, and after it: a turn
  // that held more than any before it would raise the second.
  size_t peakHeapToWarmUp = 0;
  size_t peakHeapAfterWarmUp = 0;
  size_t rssAtWarmUp = 0;
  size_t rssAfterWarmUp = 0;
  size_t peakRss = 0;  // the process's high-water mark, at the end

  // The turns after the warm-up and the time they took.
  int64_t timedTurns = 0;
  double secondsAfterWarmUp = 0;
  double MicrosPerTurn() const;
};

// `warmUpTurns`: the turn after which memory must stay flat.
SoakResult RunSoak(int64_t laps, int64_t warmUpTurns);

}  // namespace soak
