// The physical limits the drawing figures are compared with: writing every
// byte of the screen once, and copying it (what the headless host does to
// show it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kScreenBytes = 640 * 480;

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

// Two blocks this large come from the allocator at the same offset within a
// page, where the string copy of some processors (AMD Zen) runs ten times
// slower; the limit is the copy between blocks that are not so aligned.
constexpr size_t kAliasingShift = 64;

void BM_BaselineMemcpyScreen(benchmark::State& state) {
  std::vector<uint8_t> from(kScreenBytes, 0x55);
  std::vector<uint8_t> block(kScreenBytes + kAliasingShift);
  uint8_t* to = block.data() + kAliasingShift;
  for (auto _ : state) {
    std::memcpy(to, from.data(), kScreenBytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenBytes));
}
BENCHMARK(BM_BaselineMemcpyScreen);

}  // namespace
