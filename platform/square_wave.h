// The PC speaker's sound as samples: a square wave switched on and off at
// given program times. The window's audio stream and the headless WAV writer
// both play through it, so they sound the same.
//
// The generator keeps its phase as an integer fraction of a period (hz added
// per sample, modulo the sample rate), so a tone of f Hz has exactly f cycles
// per second with no rounding of the period, and a change of frequency goes
// on from the current phase without a click. A tone started from silence
// begins at the start of its high half. Silence is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace pc {

inline constexpr int kSampleRate = 48000;
// A quarter of full scale: loud enough, never harsh.
inline constexpr int16_t kSquareAmplitude = 8192;

class SquareWave {
 public:
  explicit SquareWave(int sampleRate = kSampleRate);

  // 0 switches the speaker off.
  void SetFrequency(uint16_t hz);
  uint16_t Frequency() const { return hz_; }
  // Writes the next `count` samples to `out`.
  void Render(int16_t* out, size_t count);

 private:
  int sampleRate_;
  uint16_t hz_ = 0;
  // Position in the current period, in 1/sampleRate_ of a period.
  int64_t phase_ = 0;
};

// The sample at which something happening at program time `at` falls:
// at * rate / 1'000'000, rounded down, computed without overflow.
int64_t SampleIndexAt(Micros at, int sampleRate = kSampleRate);

// One stretch of the speaker sounding. The headless host records these.
struct ToneRecord {
  Micros start = 0;
  uint16_t hz = 0;
  Micros duration = 0;
};

// The whole recording as samples from program time 0 to `end` (or to the end
// of the last tone, when that is later). Tones must not overlap; back-to-back
// tones share one phase.
std::vector<int16_t> RenderTones(const std::vector<ToneRecord>& tones, Micros end = 0,
                                 int sampleRate = kSampleRate);

}  // namespace pc
