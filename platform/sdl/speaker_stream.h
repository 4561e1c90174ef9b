// The speaker's timeline laid into an audio stream by program time.
//
// The program posts speaker changes at program times; the audio thread
// renders the stream a buffer at a time. A change at program time t sounds at
// stream sample SampleIndexAt(t) + offset, so every tone keeps its exact
// length and back-to-back tones meet without a gap, however the threads are
// scheduled.
//
// The offset is chosen when a tone starts out of a long silence (and for the
// first tone): a change posted at the moment a callback runs lands `margin`
// samples after the end of the buffer it renders, so a program up to that
// late still places its next change in time. A change whose sample has
// already been rendered (the program ran later) sounds at once and moves the
// offset by its lateness: that lengthens what sounded before it and shortens
// nothing after it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/machine.h"
#include "platform/square_wave.h"

namespace pc {

class SpeakerStream {
 public:
  // Silence at least this long lets the next tone choose a fresh offset, so
  // the latency lost to a late program comes back. Rests within a tune are
  // shorter and keep their lengths.
  static constexpr Micros kResyncSilence = 500'000;

  explicit SpeakerStream(int64_t margin) : margin_(margin) {}

  // Any thread. A frequency equal to the last one posted changes nothing.
  void Post(Micros at, uint16_t hz);
  // Silence from now on, whatever was posted.
  void Silence();
  // Every change posted has sounded, and the speaker is off.
  bool Settled();

  // The audio thread: the next `count` samples. `now` is the program clock
  // as the callback runs.
  void Render(int16_t* out, int count, Micros now);

 private:
  struct Change {
    Micros at = 0;
    uint16_t hz = 0;
    bool placed = false;
    int64_t sample = 0;  // stream position, once placed
  };

  void Place(Change& change, int64_t cursor, int64_t end, Micros now);

  std::mutex mutex_;
  std::deque<Change> pending_;
  uint16_t lastPosted_ = 0;
  bool silenced_ = false;

  // Owned by the audio thread (and guarded by the same mutex).
  const int64_t margin_;
  int64_t rendered_ = 0;  // samples rendered so far
  int64_t offset_ = 0;    // stream sample minus program sample
  bool anchored_ = false;
  Micros silentSince_ = 0;  // program time the speaker went off
  SquareWave wave_;
};

}  // namespace pc
