// The title screen's picture: its seven texts and the dog, without the tune
// and the wait for Enter that follow it.
#include <benchmark/benchmark.h>

#include "bench/with_graphics.h"
#include "pictures/dog.h"
#include "platform/graph.h"
#include "platform/machine.h"

namespace {

// The drawing steps of the title screen, in its order.
void DrawTitlePicture() {
  ClearDevice();
  SetColor(15);
  SetTextStyle(GothicFont, HorizDir, 6);
  OutTextXY(200, 160, "Das Gerippel ");
  SetColor(1);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(250, 210, "by Belvon ");
  SetColor(14);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(20, 280, "Ziel und Sinn? : ");
  SetColor(12);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(50, 300, "Sie steuern das Gerippel,");
  OutTextXY(50, 320, "   und versuchen die Fackeln anzuz\x81nden ");
  SetColor(2);
  OutTextXY(50, 400, "Dieser Hund will ihre Knochen(SIE),");
  OutTextXY(50, 420, "wenn sie mit ihrem Fu\xE1 auf seiner Nase sind, sind sie TOT ");
  DrawDog(430, 400);
}

void TitleLoop(benchmark::State& state) {
  for (auto _ : state) {
    DrawTitlePicture();
    benchmark::DoNotOptimize(pc::TheMachine().screen.Data());
    benchmark::ClobberMemory();
  }
}

void BM_TitleDrawing(benchmark::State& state) { bench::RunWithGraphics(state, TitleLoop); }
BENCHMARK(BM_TitleDrawing);

}  // namespace
