// Twenty thousand turns of one game: the game goes on as long as the player
// keeps out of reach, and holds no more memory after its thousandth turn
// than at it.
#include <gtest/gtest.h>

#include "tests/soak/soak_route.h"
#include "tests/soak/soak_run.h"

namespace soak {
namespace {

constexpr int64_t kLaps = 204;  // 20,059 turns
constexpr int64_t kWarmUpTurns = 1000;

TEST(Soak, TwentyThousandTurnsInConstantMemory) {
  const SoakResult run = RunSoak(kLaps, kWarmUpTurns);

  // Every turn was played: the figure fell off the left edge after the
  // last one, untouched by the dog and with every torch still dark.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.ranOutOfKeys);
  EXPECT_EQ(run.turns, TurnsOf(kLaps));
  EXPECT_EQ(run.finalState.skelX, 0);
  EXPECT_EQ(run.finalState.skelY, 40);
  EXPECT_EQ(run.finalState.litCount, 0);

  // Each turn gives back all it takes, and none takes more than the first
  // thousand did.
  EXPECT_GT(run.heapAtWarmUp, 0u);
  EXPECT_EQ(run.heapAfterWarmUp, run.heapAtWarmUp);
  EXPECT_LE(run.peakHeapAfterWarmUp, run.peakHeapToWarmUp);

  RecordProperty("micros_per_turn", std::to_string(run.MicrosPerTurn()));
  RecordProperty("peak_rss_bytes", std::to_string(run.peakRss));
}

}  // namespace
}  // namespace soak
