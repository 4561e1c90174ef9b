/*
 * Turns timed frequency changes into samples. Post queues them; Render, once per buffer, gives
 * each a sample position and switches the wave exactly there. One mutex guards the queue and the
 * wave, and after Silence further posts are dropped.
 */
#include "platform/sdl/speaker_stream.h"

#include <algorithm>

namespace pc {

void SpeakerStream::Post(Micros at, uint16_t hz) {
  std::lock_guard lock(mutex_);
  if (silenced_ || hz == lastPosted_) return;
  lastPosted_ = hz;
  pending_.push_back({at, hz});
}

void SpeakerStream::Silence() {
  std::lock_guard lock(mutex_);
  silenced_ = true;
  pending_.clear();
  wave_.SetFrequency(0);
}

bool SpeakerStream::Settled() {
  std::lock_guard lock(mutex_);
  return pending_.empty() && wave_.Frequency() == 0;
}

void SpeakerStream::Place(Change& change, int64_t cursor, int64_t end, Micros now) {
  bool startsTone = change.hz != 0 && wave_.Frequency() == 0;
  if (startsTone && (!anchored_ || change.at - silentSince_ >= kResyncSilence)) {
    // The program's present lands `margin_` past this buffer.
    offset_ = end + margin_ - SampleIndexAt(now);
    anchored_ = true;
  }
  change.sample = SampleIndexAt(change.at) + offset_;
  // A late change moves up to the cursor and takes the offset along: due at 990 with the cursor at
  // 1000, it adds 10, so the next change keeps its distance.
  if (change.sample < cursor) {
    offset_ += cursor - change.sample;
    change.sample = cursor;
  }
  change.placed = true;
}

void SpeakerStream::Render(int16_t* out, int count, Micros now) {
  std::lock_guard lock(mutex_);
  const int64_t end = rendered_ + count;
  int64_t cursor = rendered_;
  while (!pending_.empty()) {
    Change& change = pending_.front();
    if (!change.placed) Place(change, cursor, end, now);
    // Stays queued with its sample fixed, so a later buffer does not place it again.
    if (change.sample >= end) break;
    wave_.Render(out + (cursor - rendered_), static_cast<size_t>(change.sample - cursor));
    cursor = change.sample;
    wave_.SetFrequency(change.hz);
    if (change.hz == 0) silentSince_ = change.at;
    pending_.pop_front();
  }
  wave_.Render(out + (cursor - rendered_), static_cast<size_t>(end - cursor));
  rendered_ = end;
}

}  // namespace pc
