// Runs a benchmark's loop as a program on the headless host with graphics
// open, so the drawing calls reach the screen as they do in the game.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

void RunWithGraphics(benchmark::State& state, const std::function<void(benchmark::State&)>& loop);
// Times `draw`, once an iteration, with graphics open.
void TimeDrawing(benchmark::State& state, const std::function<void()>& draw);

}  // namespace bench
