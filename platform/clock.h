// Time on the emulated PC: program time in microseconds, and the time of day
// that DOS reports.
#pragma once

#include <cstdint>

namespace pc {

// Program time in microseconds since the program started.
using Micros = int64_t;
inline constexpr Micros kForever = INT64_MAX;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// `start` moved on by `elapsed`, round the clock past midnight.
TimeOfDay TimeOfDayAfter(const TimeOfDay& start, Micros elapsed);

// The computer's local time of day now, to the hundredth of a second, as a
// host tells it to the PC. A leap second shows as 59: the PC's clock knows
// no second 60.
TimeOfDay LocalTimeOfDay();

// The program's own clock. Delay moves it by exactly its length, so tones
// laid on it keep their lengths; a wait for input brings it up to the host's
// clock, so that a tone after a key starts when the key came.
class ProgramClock {
 public:
  Micros Now() const { return now_; }
  void Set(Micros now) { now_ = now; }
  void CatchUp(Micros hostNow) {
    if (hostNow > now_) now_ = hostNow;
  }

 private:
  Micros now_ = 0;
};

}  // namespace pc
