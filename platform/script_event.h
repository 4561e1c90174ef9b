// A game as its keys: every key and break with the time it came, on the
// clock a key script runs on, and the time of day the game started. That is
// all a replay needs: the rest follows from the program.
#pragma once

#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace pc {

struct ScriptEvent {
  Micros at = 0;         // arrival, program time
  bool isBreak = false;  // Ctrl+Break instead of a key
  KeyEvent key;
};

struct KeyScript {
  std::vector<ScriptEvent> events;  // in order of arrival
  // The time of day at program time 0; none: the time of day the run starts.
  std::optional<TimeOfDay> clock;
};

// The exit code of a run whose program waited for a key when its script had
// none left.
inline constexpr int kOutOfKeysExitCode = 124;

}  // namespace pc
