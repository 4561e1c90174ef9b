// The speaker's changes laid out as samples: 48 kHz, 16-bit, mono. The
// window's audio stream and the headless tool's WAV are both rendered here,
// so they sound the same.
//
// The square wave keeps its phase as an integer fraction of a period (hz
// added per sample, modulo the sample rate), so a tone of f Hz has exactly f
// cycles per second, and a change of pitch goes on from the current phase
// without a click. A tone after silence begins at the start of its high half;
// a tone switched off and on again at the same sample goes on as one.
//
// Offline, program time t is sample SampleIndexAt(t). Live, the audio thread
// renders a buffer at a time while the program posts changes, and a change
// sounds at SampleIndexAt(t) + offset. The offset is chosen when a tone
// starts out of a long silence (and for the first tone): a change posted as a
// callback runs lands `margin` samples after the end of the buffer it
// renders, so a program up to that late still places its next change in
// time. A change whose sample has already been rendered (the program ran
// later) sounds at once and moves the offset by its lateness: that lengthens
// what sounded before it and shortens nothing after it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/speaker_timeline.h"

namespace pc {

inline constexpr int kSampleRate = 48000;
// A quarter of full scale (a peak of -12 dBFS): loud enough, never harsh.
inline constexpr int16_t kSquareAmplitude = 8192;

// The sample at which program time `at` falls: at * kSampleRate / 1'000'000,
// rounded down, computed without overflow.
int64_t SampleIndexAt(Micros at);

class SpeakerSamples {
 public:
  // Silence at least this long lets the next tone choose a fresh offset
  // (live), so the latency lost to a late program comes back. Rests within
  // a tune are shorter and keep their lengths.
  static constexpr Micros kResyncSilence = 500'000;

  // Offline: sample 0 is program time 0.
  SpeakerSamples() = default;
  // Live, placing tones `margin` samples after the buffer that finds them.
  explicit SpeakerSamples(int64_t margin) : live_(true), margin_(margin), anchored_(false) {}

  // Any thread. Changes come in the order of their times.
  void Post(SpeakerChange change);
  // Silence from now on, whatever was posted.
  void Silence();
  // Every change posted has sounded, and the speaker is off.
  bool Settled();
  // The next `count` samples. `now`, live: the program clock as the audio
  // callback runs.
  void Render(int16_t* out, int64_t count, Micros now = 0);

 private:
  struct Pending {
    SpeakerChange change;
    bool placed = false;
    int64_t sample = 0;  // stream position, once placed
  };

  void Place(Pending& pending, int64_t cursor, int64_t end, Micros now);
  void Switch(uint16_t hz);
  void Wave(int16_t* out, int64_t count);

  std::mutex mutex_;
  std::deque<Pending> pending_;
  bool silenced_ = false;
  const bool live_ = false;
  const int64_t margin_ = 0;
  int64_t rendered_ = 0;  // samples rendered so far
  int64_t offset_ = 0;    // stream sample minus program sample
  bool anchored_ = true;
  Micros silentSince_ = 0;  // program time the speaker went off
  uint16_t hz_ = 0;         // the wave's frequency as rendered
  int64_t phase_ = 0;       // position in the period, in 1/kSampleRate of one
  bool silenceRendered_ = false;
};

}  // namespace pc
