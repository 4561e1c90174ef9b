// The emulated PC: one object that owns everything the machine is while a
// program runs on it — its devices, what the graphics and console services
// remember between calls, what its display shows — and the host that
// connects it to the outside world.
//
// RunProgram makes a PC for each run, binds it to the thread that runs the
// program and drops it at the end; the services of graph.h and console.h
// reach it through ThePc(). Nothing else of it lives anywhere, so two PCs in
// two threads run side by side without seeing each other.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/graph_state.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/raster/screen.h"
#include "platform/script_tape.h"
#include "platform/speaker_timeline.h"
#include "platform/wait.h"

namespace pc {

struct Pc {
  explicit Pc(Host& host) : host(host) {}
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  Host& host;
  Screen screen;
  Keyboard keyboard;
  SpeakerTimeline speaker;
  ProgramClock clock;
  // The random generator's seed: 0 at program start, the time of day after Randomize.
  uint32_t randomSeed = 0;
  GraphState graph;
  ConsoleText console;
  DisplayState display;
  // Set while the run records its keys or plays a script's.
  std::unique_ptr<ScriptTape> tape;
};

// The PC of the program that runs on this thread; only while one runs.
Pc& ThePc();

}  // namespace pc
