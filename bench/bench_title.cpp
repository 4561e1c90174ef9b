// The title screen's picture: its seven texts and the dog, without the tune
// and the wait for Enter that follow it.
#include <benchmark/benchmark.h>

#include "bench/with_graphics.h"
#include "platform/pc.h"
#include "screens/title.h"

namespace {

void TitleLoop(benchmark::State& state) {
  for (auto _ : state) {
    DrawTitlePicture();
    benchmark::DoNotOptimize(pc::ThePc().screen.Data());
    benchmark::ClobberMemory();
  }
}

void BM_TitleDrawing(benchmark::State& state) { bench::RunWithGraphics(state, TitleLoop); }
BENCHMARK(BM_TitleDrawing);

}  // namespace
