#include "bench/with_graphics.h"

#include <cstdint>

#include "platform/graph.h"
#include "platform/headless/headless_host.h"
#include "platform/program.h"

namespace bench {
void RunWithGraphics(benchmark::State& state, void (*loop)(benchmark::State&)) {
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
  });
  if (code != 0) state.SkipWithError("the benchmark's program did not end normally");
}

}  // namespace bench
