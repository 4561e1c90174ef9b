// Drawing one line of stroke text, the longest of the title screen.
#include <benchmark/benchmark.h>

#include "platform/fonts/fonts.h"

namespace {

void BM_StrokeTitleLine(benchmark::State& state) {
  pc::Screen screen;
  for (auto _ : state) {
    pc::fonts::DrawText(screen, 3, 0, 2, 50, 420,
                        "wenn sie mit ihrem Fu\xE1 auf seiner Nase sind, sind sie TOT ", 2);
    benchmark::DoNotOptimize(screen.Data());
  }
}
BENCHMARK(BM_StrokeTitleLine);

void BM_GothicTitle(benchmark::State& state) {
  pc::Screen screen;
  for (auto _ : state) {
    pc::fonts::DrawText(screen, 4, 0, 6, 200, 160, "Das Gerippel ", 15);
    benchmark::DoNotOptimize(screen.Data());
  }
}
BENCHMARK(BM_GothicTitle);

}  // namespace
