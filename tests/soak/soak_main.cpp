// gerippel-soak LAPS: plays the soak route for LAPS laps (10204 laps make a
// million turns) and prints the turns, the time per turn and the memory.
// Exits 1 when the game did not play every turn or its memory grew after
// the first thousand turns.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/soak_route.h"
#include "tests/soak/soak_run.h"

int main(int argc, char** argv) {
  const long long laps = argc > 1 ? std::atoll(argv[1]) : 10204;
  if (laps < 10) {
    std::fprintf(stderr, "usage: gerippel-soak [LAPS]  (LAPS >= 10; 10204 make a million turns)\n");
    return 2;
  }
  const soak::SoakResult run = soak::RunSoak(laps, 1000);
  const double mib = 1024.0 * 1024.0;
  std::printf("turns: %lld (exit code %d)\n", static_cast<long long>(run.turns), run.exitCode);
  std::printf("time per turn: %.1f us over the %lld turns after the first thousand (%.1f s)\n",
              run.MicrosPerTurn(), static_cast<long long>(run.timedTurns), run.secondsAfterWarmUp);
  std::printf("heap at turn 1000: %zu bytes; most after it: %zu bytes; high-water mark %zu -> %zu bytes\n",
              run.heapAtWarmUp, run.heapAfterWarmUp, run.peakHeapToWarmUp, run.peakHeapAfterWarmUp);
  std::printf("resident at turn 1000: %.1f MiB; most after it: %.1f MiB; peak: %.1f MiB\n",
              run.rssAtWarmUp / mib, run.rssAfterWarmUp / mib, run.peakRss / mib);

  const bool played = run.exitCode == 0 && !run.ranOutOfKeys && run.turns == soak::TurnsOf(laps) &&
                      run.finalState.skelX == 0 && run.finalState.litCount == 0;
  const bool flat = run.heapAfterWarmUp == run.heapAtWarmUp &&
                    run.peakHeapAfterWarmUp <= run.peakHeapToWarmUp;
  if (!played) std::fprintf(stderr, "gerippel-soak: the game did not play every turn\n");
  if (!flat) std::fprintf(stderr, "gerippel-soak: memory grew after the first thousand turns\n");
  return played && flat ? 0 : 1;
}
