/*
 * Owns the one emulated PC and borrows the current host, both reached through accessors. State is
 * wiped when a run starts, not when it ends, so the finished run stays readable.
 */
#include "platform/program.h"

#include <algorithm>
#include <cstdio>

#include "platform/console.h"
#include "platform/graph_state.h"
#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/wait.h"

namespace pc {
namespace {

Pc thePc;
Host* host = nullptr;

void Reset() {
  thePc.keyboard.Reset();
  thePc.screen.Clear(0);
  thePc.speaker.Reset();
  thePc.clock.Set(0);
  TheConsoleText() = ConsoleText{};
  ResetGraphics();
  thePc.randomSeed = 0;
  ResetWaits();
}

}  // namespace

Pc& ThePc() { return thePc; }

// Valid only while RunProgram is running; the pointer is null before the first run.
Host& TheHost() { return *host; }

int RunProgram(Host& programHost, const std::function<void()>& program) {
  Reset();
  host = &programHost;
  host->Start();
  int code = 0;
  try {
    program();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  }
  std::fflush(stdout);
  PresentLast();
  // The later of the two times, so the end never falls before a moment the PC's clock already
  // reached.
  Micros end = std::max(host->Now(), thePc.clock.Now());
  host->Shutdown();
  // The record of the run ends here; a tone still sounding stops with it.
  thePc.speaker.Set(end, 0);
  thePc.clock.Set(end);
  host = nullptr;
  return code;
}

}  // namespace pc
