// The random generator's state, for RunProgram and the tests.
#pragma once

#include <cstdint>

namespace pc {

// The generator's seed: 0 at program start, the time of day after Randomize.
uint32_t RandomSeed();
void ResetRandom();

}  // namespace pc
