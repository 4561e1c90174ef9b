// The window host's clock: microseconds of the steady clock since the
// program started. Read from the program and from the audio thread.
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace pc {

class WallClock {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  Micros Now() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pc
