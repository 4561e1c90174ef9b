#include "bench/with_graphics.h"

#include <cstdint>

#include "platform/graph.h"
#include "platform/headless/headless_host.h"
#include "platform/program.h"

namespace bench {
namespace {

// RunProgram takes a plain function: the loop and its state come through here.
benchmark::State* currentState = nullptr;
void (*currentLoop)(benchmark::State&) = nullptr;

void Program() {
  int16_t driver = Detect;
  int16_t mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    currentState->SkipWithError("graphics did not open on the headless host");
    return;
  }
  currentLoop(*currentState);
  CloseGraph();
}

}  // namespace

void RunWithGraphics(benchmark::State& state, void (*loop)(benchmark::State&)) {
  currentState = &state;
  currentLoop = loop;
  pc::HeadlessHost host({});
  int code = pc::RunProgram(host, Program);
  if (code != 0) state.SkipWithError("the benchmark's program did not end normally");
}

}  // namespace bench
