#include "platform/program.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/wait.h"

namespace pc {
namespace {

// The PC of the program that runs on this thread: the one binding of the
// services to a PC.
thread_local Pc* boundPc = nullptr;

// Binds a PC to this thread for one run; the PC bound before comes back after.
class Binding {
 public:
  explicit Binding(Pc& pc) : outer_(std::exchange(boundPc, &pc)) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() { boundPc = outer_; }

 private:
  Pc* outer_;
};

}  // namespace

Pc& ThePc() { return *boundPc; }

KeyScript KeysSoFar() {
  if (!boundPc || !boundPc->tape) return {};
  KeyScript keys = boundPc->tape->Recorded();
  if (keys.events.empty() || !keys.events.back().isBreak) {
    // The tape's time of the break: its clock, a moment on.
    keys.events.push_back({boundPc->tape->Now() + 1000, true, {}});
  }
  return keys;
}

ProgramRun RunProgram(Host& host, const std::function<void()>& program,
                      const RunOptions& options) {
  // On the heap: the screen alone is larger than some threads' stacks.
  auto pc = std::make_unique<Pc>(host);
  if (options.recordKeys) pc->tape = ScriptTape::Recording();
  if (options.playKeys) pc->tape = ScriptTape::Playing(*options.playKeys);
  Binding binding(*pc);
  host.Start();
  ProgramRun run;
  try {
    program();
  } catch (const ProgramExit& exit) {
    run.exitCode = exit.code;
  }
  std::fflush(stdout);
  PresentLast();
  run.end = std::max(host.Now(), pc->clock.Now());
  host.Shutdown();
  // The record of the run ends here; a tone still sounding stops with it.
  pc->speaker.Set(run.end, 0);
  run.speaker = std::move(pc->speaker);
  if (pc->tape) {
    if (options.recordKeys) run.keys = pc->tape->Recorded();
    run.ranOutOfKeys = run.exitCode == kOutOfKeysExitCode && pc->tape->PlayedOut();
    run.scriptEnd = pc->tape->Now();
  }
  return run;
}

}  // namespace pc
