// The title screen's picture: its seven texts and the dog, without the tune
// and the wait for Enter that follow it.
#include <benchmark/benchmark.h>

#include "bench/with_graphics.h"
#include "screens/title.h"

namespace {

void BM_TitleDrawing(benchmark::State& state) { bench::TimeDrawing(state, DrawTitlePicture); }
BENCHMARK(BM_TitleDrawing);

}  // namespace
