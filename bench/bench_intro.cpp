// The game's own intro, ShowIntro, on the headless host: its key arrives
// during frame N, so a run draws N sparkle frames between opening and
// closing graphics. bench/frames.py takes one frame as the difference of
// two lengths, per frame: what the intro costs beyond its start and end.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_host.h"
#include "platform/program.h"
#include "screens/intro.h"

namespace {

constexpr pc::Micros kFrame = 20000;  // the intro's Delay(20)

void BM_ShowIntro(benchmark::State& state) {
  const auto frames = static_cast<pc::Micros>(state.range(0));
  pc::HeadlessHost::Options options;
  // Enter, during the last frame's delay.
  options.script = {{.at = (frames - 1) * kFrame + 1, .isBreak = false, .key = {13, 0x1C}}};
  pc::HeadlessHost host(options);
  for (auto _ : state) {
    if (pc::RunProgram(host, ShowIntro).exitCode != 0) state.SkipWithError("the intro did not end normally");
  }
}
BENCHMARK(BM_ShowIntro)->Arg(1)->Arg(501);

}  // namespace
