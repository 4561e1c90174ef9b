// The speaker's changes laid into a live audio stream. The audio thread
// renders a buffer at a time while the program posts changes, and a change
// sounds at SampleIndexAt(t) + offset, rendered by RenderSpeaker as the WAV
// is.
//
// The offset is chosen when a tone starts out of a long silence (and for the
// first tone): a change posted as a callback runs lands `margin` samples
// after the end of the buffer it renders, so a program up to that late still
// places its next change in time. A change whose sample has already been
// rendered (the program ran later) sounds at once and moves the offset by its
// lateness: that lengthens what sounded before it and shortens nothing after
// it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/speaker_samples.h"

namespace pc {

class SpeakerStream {
 public:
  // Silence at least this long lets the next tone choose a fresh offset, so
  // the latency lost to a late program comes back. Rests within a tune are
  // shorter and keep their lengths.
  static constexpr Micros kResyncSilence = 500'000;

  // Tones placed `margin` samples after the buffer that finds them.
  explicit SpeakerStream(int64_t margin) : margin_(margin) {}

  // Any thread. Changes come in the order of their times.
  void Post(SpeakerChange change);
  // Silence from now on, whatever was posted.
  void Silence();
  // Every change posted has sounded, and the speaker is off.
  bool Settled();
  // The next `count` samples; `now` is the program clock as the audio
  // callback runs.
  void Render(int16_t* out, int64_t count, Micros now);

 private:
  // Places the first posted change in the stream, for the buffer that ends
  // at `end`.
  void PlaceNext(int64_t end, Micros now);

  std::mutex mutex_;
  const int64_t margin_;
  bool silenced_ = false;
  std::deque<SpeakerChange> posted_;   // not yet placed
  std::vector<SampleChange> placed_;   // placed, not yet sounded
  SpeakerWave wave_;
  int64_t offset_ = 0;      // stream sample minus program sample
  bool anchored_ = false;   // an offset has been chosen
  uint16_t placedHz_ = 0;   // the speaker after the last change placed
  Micros silentSince_ = 0;  // program time the speaker went off
};

}  // namespace pc
