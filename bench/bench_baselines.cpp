// The physical limits the drawing and presenting figures are compared with:
// writing every byte of the screen once, and copying a whole ARGB texture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kScreenBytes = 640 * 480;
constexpr size_t kTextureBytes = 640 * 480 * 4;

void BM_BaselineMemsetScreen(benchmark::State& state) {
  std::vector<uint8_t> screen(kScreenBytes);
  int value = 0;
  for (auto _ : state) {
    std::memset(screen.data(), value++ & 15, screen.size());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenBytes));
}
BENCHMARK(BM_BaselineMemsetScreen);

void BM_BaselineMemcpyTexture(benchmark::State& state) {
  std::vector<uint8_t> from(kTextureBytes, 0x55);
  std::vector<uint8_t> to(kTextureBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextureBytes));
}
BENCHMARK(BM_BaselineMemcpyTexture);

}  // namespace
