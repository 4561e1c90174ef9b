#include "tools/headless/local_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace cli {

pc::TimeOfDay LocalTimeOfDay() {
  using namespace std::chrono;
  auto now = system_clock::now();
  auto second = floor<seconds>(now);
  std::time_t seconds = system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto hundredths = static_cast<int>(duration_cast<milliseconds>(now - second).count() / 10);
  // A leap second shows as 60; the PC's clock knows no such second.
  return pc::TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), hundredths};
}

}  // namespace cli
