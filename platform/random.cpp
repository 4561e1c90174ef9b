// The PC's random numbers: a 32-bit linear congruential generator that
// steps before each number and scales it to the range by a multiply.
#include "platform/console.h"
#include "platform/program.h"

uint16_t Random(uint16_t n) {
  uint32_t& seed = pc::TheMachine().randomSeed;
  seed = seed * 134775813u + 1u;  // unsigned, so it wraps modulo 2^32
  return static_cast<uint16_t>((uint64_t{seed} * n) >> 32);
}

// The DOS clock packed into the seed: hour and minute in the low half,
// second and hundredths in the high half.
void Randomize() {
  pc::TimeOfDay time = pc::TheHost().TimeOfDayNow();
  uint32_t low = static_cast<uint32_t>(time.hour * 256 + time.minute) & 0xFFFF;
  uint32_t high = static_cast<uint32_t>(time.second * 256 + time.hundredths) & 0xFFFF;
  pc::TheMachine().randomSeed = high << 16 | low;
}
