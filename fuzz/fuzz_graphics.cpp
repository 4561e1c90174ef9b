// Fuzzes every graphics call with any arguments: a byte stream becomes a
// sequence of calls on a headless PC, each checked as it returns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/graphics_call.h"
#include "fuzz/require.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace {

// Enough for any mix of calls; the cap keeps one input's work bounded.
constexpr int kMaxCalls = 48;

void Program(FuzzedDataProvider& input, fuzz::GraphicsModel& model) {
  // Most runs start with graphics open, so that the drawing calls draw.
  if (input.ConsumeBool()) {
    int16_t driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    model.open = pc::ThePc().graph.open;
    model.status = model.open ? grOk : grNotDetected;
  }
  for (int i = 0; i < kMaxCalls && input.remaining_bytes() > 0; ++i) {
    fuzz::MakeOneCall(input, model);
  }
}

pc::HeadlessHost::Options WithDisplay(bool hasDisplay) {
  pc::HeadlessHost::Options options;
  options.hasDisplay = hasDisplay;
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::HeadlessHost withDisplay(WithDisplay(true));
  static pc::HeadlessHost withoutDisplay(WithDisplay(false));
  FuzzedDataProvider provider(data, size);
  pc::HeadlessHost& host = provider.ConsumeIntegral<uint8_t>() == 0xFF ? withoutDisplay : withDisplay;
  fuzz::GraphicsModel model;
  const int code = pc::RunProgram(host, [&] { Program(provider, model); }).exitCode;
  // 0 after the last call, 1 when a call needed graphics that were closed.
  fuzz::Require(code == 0 || (code == 1 && model.mustEndProgram), "the run ends as the calls say");
  return 0;
}
