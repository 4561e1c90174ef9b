// Runs a benchmark's loop as a program on the headless host with graphics
// open, so the drawing calls reach the screen as they do in the game.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

void RunWithGraphics(benchmark::State& state, void (*loop)(benchmark::State&));

}  // namespace bench
