// The one emulated PC the program runs on: its devices, and the host that
// connects them to the outside world. The services of graph.h and console.h
// use them; RunProgram sets them up afresh for each program.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/raster/screen.h"
#include "platform/speaker_timeline.h"

namespace pc {

struct Pc {
  Screen screen;
  Keyboard keyboard;
  SpeakerTimeline speaker;
  ProgramClock clock;
  // The random generator's seed: 0 at program start, the time of day after Randomize.
  uint32_t randomSeed = 0;
};

Pc& ThePc();
// The host of the program that runs; only while one runs.
Host& TheHost();

}  // namespace pc
