// A shot of a turn as a PNG: the headless tool's writer beside the plainest
// writer of the same pixels, a loop packing the rows and one call of zlib's
// compress2 at the same level.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "apps/headless/png_writer.h"
#include "bench/turn_state.h"
#include "bench/with_graphics.h"
#include "platform/pc.h"

namespace {

void BM_PngShot(benchmark::State& state) {
  bench::RunWithGraphics(state, [](benchmark::State& running) {
    bench::DrawTurn(bench::MidGame());
    for (auto _ : running) benchmark::DoNotOptimize(cli::EncodePng(pc::ThePc().screen));
  });
}
BENCHMARK(BM_PngShot);

// Only the compressed rows: the chunks around them are a few dozen bytes.
void BM_PngPlainZlib(benchmark::State& state) {
  bench::RunWithGraphics(state, [](benchmark::State& running) {
    bench::DrawTurn(bench::MidGame());
    const pc::Screen& screen = pc::ThePc().screen;
    std::vector<uint8_t> rows(480 * 321);
    std::vector<uint8_t> packed(compressBound(rows.size()));
    for (auto _ : running) {
      uint8_t* out = rows.data();
      for (int y = 0; y < 480; ++y) {
        const uint8_t* pixel = screen.Row(y);
        *out++ = 0;
        for (int x = 0; x < 640; x += 2) *out++ = static_cast<uint8_t>((pixel[x] & 15) << 4 | (pixel[x + 1] & 15));
      }
      uLongf size = packed.size();
      compress2(packed.data(), &size, rows.data(), rows.size(), Z_DEFAULT_COMPRESSION);
      benchmark::DoNotOptimize(packed.data());
      running.counters["bytes"] = static_cast<double>(size);
    }
  });
}
BENCHMARK(BM_PngPlainZlib);

}  // namespace
