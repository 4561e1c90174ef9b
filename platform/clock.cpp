/*
 * Does time-of-day arithmetic in whole hundredths of a second since midnight, and splits the
 * host's current time into the same fields.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace pc {

TimeOfDay TimeOfDayAfter(const TimeOfDay& start, Micros elapsed) {
  constexpr int64_t kHundredthsPerDay = 24 * 60 * 60 * 100;
  int64_t hundredths =
      ((int64_t{start.hour} * 60 + start.minute) * 60 + start.second) * 100 + start.hundredths;
  // Part hundredths are dropped; 23:59:59.99 plus 10'000 microseconds gives 8640000, which wraps
  // to 0, midnight. The sum must not be negative, as % keeps the sign.
  hundredths = (hundredths + elapsed / 10'000) % kHundredthsPerDay;
  TimeOfDay time;
  time.hundredths = static_cast<int>(hundredths % 100);
  time.second = static_cast<int>(hundredths / 100 % 60);
  time.minute = static_cast<int>(hundredths / 6000 % 60);
  time.hour = static_cast<int>(hundredths / 360000);
  return time;
}

TimeOfDay LocalTimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // Both parts come from one reading, so the hundredths, 0 to 99, belong to this second.
  const auto second = floor<seconds>(now);
  const std::time_t seconds = system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto hundredths = static_cast<int>(duration_cast<milliseconds>(now - second).count() / 10);
  return TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), hundredths};
}

}  // namespace pc
