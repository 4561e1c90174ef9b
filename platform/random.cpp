// The PC's random numbers: a 32-bit linear congruential generator that
// steps before each number and scales it to the range by a multiply.
#include "platform/random.h"

#include "platform/console.h"
#include "platform/pc.h"

namespace pc {
namespace {

uint32_t seed = 0;

}  // namespace

uint32_t RandomSeed() { return seed; }

void ResetRandom() { seed = 0; }

}  // namespace pc

uint16_t Random(uint16_t n) {
  pc::seed = pc::seed * 134775813u + 1u;  // unsigned, so it wraps modulo 2^32
  return static_cast<uint16_t>((uint64_t{pc::seed} * n) >> 32);
}

// The DOS clock packed into the seed: hour and minute in the low half,
// second and hundredths in the high half.
void Randomize() {
  pc::TimeOfDay time = pc::TheHost().TimeOfDayAt(pc::ThePc().clock.Now());
  uint32_t low = static_cast<uint32_t>(time.hour * 256 + time.minute) & 0xFFFF;
  uint32_t high = static_cast<uint32_t>(time.second * 256 + time.hundredths) & 0xFFFF;
  pc::seed = high << 16 | low;
}
