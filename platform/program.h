// Runs a program on the emulated PC and returns its exit code.
#pragma once

#include <functional>

#include "platform/host.h"

namespace pc {

// Resets the PC, starts the host, runs `program` until it returns (exit
// code 0) or ends through ExitProgram, shuts the host down and returns the
// code. Afterwards ThePc() holds what the run left: its screen, its
// speaker's timeline (with a tone still sounding switched off at the end)
// and its clock at the end.
int RunProgram(Host& host, const std::function<void()>& program);

}  // namespace pc
