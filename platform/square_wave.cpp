/*
 * Generates a square wave from an integer phase and lays a list of tones into one buffer.
 * RenderTones sizes the buffer first, then walks the tones in order with a single SquareWave,
 * filling the span of each. Gaps are never rendered: they keep the zeros the buffer was created
 * with.
 */
#include "platform/square_wave.h"

#include <algorithm>

namespace pc {

SquareWave::SquareWave(int sampleRate) : sampleRate_(sampleRate) {}

void SquareWave::SetFrequency(uint16_t hz) {
  // A tone out of silence starts a fresh period; a change of pitch keeps the phase.
  if (hz_ == 0) phase_ = 0;
  hz_ = hz;
}

void SquareWave::Render(int16_t* out, size_t count) {
  if (hz_ == 0) {
    std::fill(out, out + count, int16_t{0});
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // At 48000 samples a second, 12000 Hz steps the phase through 0, 12000, 24000 and 36000: two
    // samples high, two low.
    out[i] = 2 * phase_ < sampleRate_ ? kSquareAmplitude : static_cast<int16_t>(-kSquareAmplitude);
    phase_ = (phase_ + hz_) % sampleRate_;
  }
}

int64_t SampleIndexAt(Micros at, int sampleRate) {
  constexpr Micros kSecond = 1'000'000;
  return at / kSecond * sampleRate + at % kSecond * sampleRate / kSecond;
}

std::vector<int16_t> RenderTones(const std::vector<ToneRecord>& tones, Micros end,
                                 int sampleRate) {
  // The buffer must reach the end of the latest tone, since Render writes there without a bounds
  // check.
  for (const ToneRecord& tone : tones) end = std::max(end, tone.start + tone.duration);
  std::vector<int16_t> samples(static_cast<size_t>(SampleIndexAt(end, sampleRate)), 0);
  SquareWave wave(sampleRate);
  int64_t at = 0;  // samples rendered so far
  for (const ToneRecord& tone : tones) {
    int64_t first = std::max(at, SampleIndexAt(tone.start, sampleRate));
    int64_t last = std::max(first, SampleIndexAt(tone.start + tone.duration, sampleRate));
    // Passing through 0 makes the next SetFrequency restart the phase; tones that meet skip this
    // and share it.
    if (first > at) wave.SetFrequency(0);  // a gap of silence between tones
    wave.SetFrequency(tone.hz);
    wave.Render(samples.data() + first, static_cast<size_t>(last - first));
    at = last;
  }
  return samples;
}

}  // namespace pc
