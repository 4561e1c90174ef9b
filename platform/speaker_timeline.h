// The PC speaker as the program drives it: the changes of its tone, each at
// a program time, from the start of the program on. Hosts play it; the
// headless tool writes it out as a tone log and as a WAV.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace pc {

// From program time `at` on, a square wave of `hz`; 0 is off.
struct SpeakerChange {
  Micros at = 0;
  uint16_t hz = 0;
};

// One stretch of the speaker sounding.
struct ToneRecord {
  Micros start = 0;
  uint16_t hz = 0;
  Micros duration = 0;
};

class SpeakerTimeline {
 public:
  // A change at `at`; false when it changes nothing (that tone already
  // sounds, or the speaker is already off). Times never go back.
  bool Set(Micros at, uint16_t hz);
  uint16_t Hz() const { return changes_.empty() ? 0 : changes_.back().hz; }
  const std::vector<SpeakerChange>& Changes() const { return changes_; }
  // The stretches that sounded, in order; a tone still sounding is left out.
  std::vector<ToneRecord> Tones() const;
  void Reset() { changes_.clear(); }

 private:
  std::vector<SpeakerChange> changes_;
};

}  // namespace pc
