#include "platform/program.h"

#include <cstdio>

#include "platform/console.h"

namespace pc {
namespace {

Machine machine;
Host* host = nullptr;

}  // namespace

Machine& TheMachine() { return machine; }

Host& TheHost() { return *host; }

int RunProgram(Host& programHost, void (*program)()) {
  machine.Reset();
  host = &programHost;
  host->Attach(machine);
  int code = 0;
  try {
    program();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  }
  std::fflush(stdout);
  host->Shutdown();
  host = nullptr;
  return code;
}

}  // namespace pc
