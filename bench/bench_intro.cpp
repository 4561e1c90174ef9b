// One frame of the intro's sparkle: a random pixel in each rectangle of the
// logo and one in the dot, with the random numbers drawn as the intro draws
// them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/with_graphics.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "screens/intro_logo.h"

namespace {

void SparkleLetter(const LogoLetter& letter, uint16_t color) {
  for (int16_t i = 0; i < letter.count; ++i) {
    const LogoRect& rect = letter.rects[i];
    int16_t x = static_cast<int16_t>(rect.left + Random(kLogoStroke));
    int16_t y = static_cast<int16_t>(rect.top + Random(static_cast<uint16_t>(rect.height)));
    PutPixel(x, y, color);
  }
}

void SparkleFrame() {
  constexpr uint16_t kFixedColors[4] = {1, 2, 4, 5};
  SparkleLetter(kLogoLetters[0], Random(3) + 12);
  uint16_t dotColor = Random(15);
  int16_t x = static_cast<int16_t>(132 + Random(15));
  int16_t y = static_cast<int16_t>(185 + Random(15));
  PutPixel(x, y, dotColor);
  SparkleLetter(kLogoLetters[1], Random(3) + 15);
  for (int letter = 2; letter < 6; ++letter) SparkleLetter(kLogoLetters[letter], kFixedColors[letter - 2]);
}

void IntroLoop(benchmark::State& state) {
  Randomize();
  for (auto _ : state) {
    SparkleFrame();
    bench::KeepScreen();
  }
}

void BM_IntroFrame(benchmark::State& state) { bench::RunWithGraphics(state, IntroLoop); }
BENCHMARK(BM_IntroFrame);

}  // namespace
