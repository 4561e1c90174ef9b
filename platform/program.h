// Runs a program on an emulated PC of its own and returns what it left.
#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/script_event.h"
#include "platform/speaker_timeline.h"

namespace pc {

// What a run leaves behind once its PC is gone.
struct ProgramRun {
  int exitCode = 0;
  // Every change of the speaker; a tone still sounding at the end is
  // switched off there.
  SpeakerTimeline speaker;
  // Program time at the end: the host's clock or the program's, whichever
  // is further on.
  Micros end = 0;
  // With RunOptions::recordKeys: the keys the run received, as a key script.
  KeyScript keys;
  // With RunOptions::playKeys: the program waited for a key when the script
  // had none left, at this time of the script.
  bool ranOutOfKeys = false;
  Micros scriptEnd = 0;
};

struct RunOptions {
  // Records every key and break that reaches the program, with the time a
  // virtual clock gives it there (script_tape.h).
  bool recordKeys = false;
  // Plays these keys instead of the host's, at their pace; the host's breaks
  // and quits still end the run. Ends with kOutOfKeysExitCode when the
  // program waits for a key and the script has none left.
  const KeyScript* playKeys = nullptr;
};

// While a run on this thread records its keys: what it has recorded so far,
// ended with a break now, as a run that a quit ends now would leave it.
KeyScript KeysSoFar();

// Makes a fresh PC on `host`, starts the host, runs `program` until it
// returns (exit code 0) or ends through ExitProgram, shuts the host down and
// drops the PC. While `program` runs, ThePc() on this thread is that PC; a
// run inside a run has its own, and the outer one's comes back after it.
ProgramRun RunProgram(Host& host, const std::function<void()>& program,
                      const RunOptions& options = {});

}  // namespace pc
