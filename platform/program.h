// Runs a program on the emulated PC and returns its exit code.
#pragma once

#include "platform/host.h"

namespace pc {

// Resets the machine, attaches the host, runs `program` until it returns
// (exit code 0) or ends through ExitProgram, shuts the host down and returns
// the code.
int RunProgram(Host& host, void (*program)());

}  // namespace pc
