// A game that goes on as long as one likes: the figure walks laps round the
// field's rim, x 40 to 600 and y 40 to 460, faster than the dog can follow
// (20 pixels a turn on one axis against its 10 on each), and far from every
// torch, so nothing beeps and nothing ends. After the last lap it steps off
// the field's left edge.
//
// From the start (360, 380): down to (360, 460), right to 600, up to 40 and
// left to (40, 40), 65 turns; then each lap is down, right, up and left again
// back to (40, 40), 98 turns; then two steps left fall off at (0, 40). The
// dog, worked out turn by turn, stays at least 90 pixels away on one axis.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/headless_host.h"

namespace soak {

inline constexpr int64_t kTurnsToFirstCorner = 65;
inline constexpr int64_t kTurnsPerLap = 98;
inline constexpr int64_t kTurnsToFall = 2;

int64_t TurnsOf(int64_t laps);

// The whole run's keys: Enter for the intro and the title, the turns, one a
// second so that the game waits for each, then Enter for the end screen.
std::vector<pc::ScriptEvent> SoakScript(int64_t laps);

}  // namespace soak
