#include "tests/soak/soak_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "game/main_program.h"
#include "platform/headless/headless_host.h"
#include "platform/program.h"
#include "tests/soak/heap_count.h"
#include "tests/soak/soak_route.h"

namespace soak {
namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 if unknown.
// Read into a buffer on the stack: the measurement must not use the heap it
// measures.
size_t StatusBytes(const char* field) {
  char text[4096];
  const int fd = open("/proc/self/status", O_RDONLY);
  if (fd < 0) return 0;
  const ssize_t length = read(fd, text, sizeof text - 1);
  close(fd);
  if (length <= 0) return 0;
  text[length] = '\0';
  const std::string_view status(text, static_cast<size_t>(length));
  char key[32];
  const int keyLength = std::snprintf(key, sizeof key, "\n%s:", field);
  const size_t at = status.find(std::string_view(key, static_cast<size_t>(keyLength)));
  if (at == std::string_view::npos) return 0;
  return std::strtoull(text + at + static_cast<size_t>(keyLength), nullptr, 10) * 1024;
}

// The resident size is read now and then only: reading it costs far more
// than a turn.
constexpr int64_t kRssEvery = 1000;

}  // namespace

double SoakResult::MicrosPerTurn() const {
  return timedTurns > 0 ? secondsAfterWarmUp * 1e6 / static_cast<double>(timedTurns) : 0;
}

SoakResult RunSoak(int64_t laps, int64_t warmUpTurns) {
  SoakResult result;
  int64_t waits = 0;
  std::chrono::steady_clock::time_point warmedUp;

  pc::HeadlessHost::Options options;
  options.script = SoakScript(laps);
  // The game waits once before each turn's key and once on the end screen.
  options.onIdle = [&](const pc::Screen&) {
    ++waits;
    if (waits == warmUpTurns) {
      result.heapAtWarmUp = LiveHeapBytes();
      result.peakHeapToWarmUp = PeakHeapBytes();
      ResetPeakHeap();
      result.rssAtWarmUp = StatusBytes("VmRSS");
      warmedUp = std::chrono::steady_clock::now();
    } else if (waits > warmUpTurns) {
      result.heapAfterWarmUp = std::max(result.heapAfterWarmUp, LiveHeapBytes());
      if (waits % kRssEvery == 0) result.rssAfterWarmUp = std::max(result.rssAfterWarmUp, StatusBytes("VmRSS"));
    }
  };
  pc::HeadlessHost host(std::move(options));
  ResetPeakHeap();
  result.exitCode = pc::RunProgram(host, MainProgram).exitCode;
  const auto end = std::chrono::steady_clock::now();

  result.ranOutOfKeys = host.RanOutOfKeys();
  result.turns = waits - 1;
  result.finalState = gameState;
  result.peakHeapAfterWarmUp = PeakHeapBytes();
  result.rssAfterWarmUp = std::max(result.rssAfterWarmUp, StatusBytes("VmRSS"));
  result.peakRss = StatusBytes("VmHWM");
  if (waits > warmUpTurns) {
    result.timedTurns = result.turns - warmUpTurns;
    result.secondsAfterWarmUp = std::chrono::duration<double>(end - warmedUp).count();
  }
  return result;
}

}  // namespace soak
