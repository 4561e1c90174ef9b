/*
 * Runs a benchmark's loop inside a program on a headless host. TimeDrawing builds the timed loop
 * and hands it to RunWithGraphics, which opens graphics, calls it and closes them again, so
 * opening and closing stay outside the measured iterations.
 */
#include "bench/with_graphics.h"

#include <cstdint>

#include "platform/graph.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace bench {
namespace {

// Keeps the optimiser from dropping what was drawn into the screen.
void KeepScreen() {
  benchmark::DoNotOptimize(pc::ThePc().screen.Data());
  benchmark::ClobberMemory();
}

}  // namespace

void RunWithGraphics(benchmark::State& state, const std::function<void(benchmark::State&)>& loop) {
  pc::HeadlessHost host({});
  int code = pc::RunProgram(host, [&] {
    int16_t driver = Detect;
    int16_t mode = 0;
    InitGraph(driver, mode, "");
    if (GraphResult() != grOk) {
      state.SkipWithError("graphics did not open on the headless host");
      return;
    }
    loop(state);
    CloseGraph();
  }).exitCode;
  if (code != 0) state.SkipWithError("the benchmark's program did not end normally");
}

void TimeDrawing(benchmark::State& state, const std::function<void()>& draw) {
  RunWithGraphics(state, [&](benchmark::State& running) {
    for (auto _ : running) {
      draw();
      // Inside the timed loop, so that the drawing of each iteration counts as used, not just the
      // last one's.
      KeepScreen();
    }
  });
}

}  // namespace bench
