/*
 * Turns posted speaker changes into one unbroken run of samples. Render takes changes from the
 * front of the queue, has Place fix the stream position of each, fills up to it with Wave and then
 * applies it with Switch. These three helpers take no lock and rely on the caller holding the
 * mutex. Silence is final: it empties the queue, and later posts are dropped.
 */
#include "platform/speaker_samples.h"

#include <algorithm>

namespace pc {

int64_t SampleIndexAt(Micros at) {
  constexpr Micros kSecond = 1'000'000;
  // Whole seconds and the remainder are scaled apart to keep the products small: 1'500'000 gives
  // 48000 + 24000 = 72000.
  return at / kSecond * kSampleRate + at % kSecond * kSampleRate / kSecond;
}

void SpeakerSamples::Post(SpeakerChange change) {
  std::lock_guard lock(mutex_);
  if (!silenced_) pending_.push_back({change});
}

void SpeakerSamples::Silence() {
  std::lock_guard lock(mutex_);
  silenced_ = true;
  pending_.clear();
  Switch(0);
}

bool SpeakerSamples::Settled() {
  std::lock_guard lock(mutex_);
  return pending_.empty() && hz_ == 0;
}

void SpeakerSamples::Place(Pending& pending, int64_t cursor, int64_t end, Micros now) {
  const SpeakerChange& change = pending.change;
  bool startsTone = change.hz != 0 && hz_ == 0;
  if (live_ && startsTone && (!anchored_ || change.at - silentSince_ >= kResyncSilence)) {
    // The program's present lands `margin_` past this buffer.
    offset_ = end + margin_ - SampleIndexAt(now);
    anchored_ = true;
  }
  pending.sample = SampleIndexAt(change.at) + offset_;
  if (pending.sample < cursor) {
    // With the cursor at 4800 and the change at 4700, the offset grows by 100, so later changes
    // keep their distance from this one.
    offset_ += cursor - pending.sample;
    pending.sample = cursor;
  }
  pending.placed = true;
}

void SpeakerSamples::Render(int16_t* out, int64_t count, Micros now) {
  std::lock_guard lock(mutex_);
  const int64_t end = rendered_ + count;
  int64_t cursor = rendered_;
  while (!pending_.empty()) {
    Pending& next = pending_.front();
    if (!next.placed) Place(next, cursor, end, now);
    // The change stays queued with its position fixed, and a later call does not place it again.
    if (next.sample >= end) break;
    Wave(out + (cursor - rendered_), next.sample - cursor);
    cursor = next.sample;
    Switch(next.change.hz);
    if (next.change.hz == 0) silentSince_ = next.change.at;
    pending_.pop_front();
  }
  Wave(out + (cursor - rendered_), end - cursor);
  rendered_ = end;
}

void SpeakerSamples::Switch(uint16_t hz) {
  // Out of silence that was heard, a fresh period; otherwise the phase goes on.
  if (hz_ == 0 && silenceRendered_) phase_ = 0;
  if (hz != 0) silenceRendered_ = false;
  hz_ = hz;
}

void SpeakerSamples::Wave(int16_t* out, int64_t count) {
  if (count <= 0) return;
  if (hz_ == 0) {
    std::fill(out, out + count, int16_t{0});
    // Set only once silent samples are written; off and on at the same sample returns above, so
    // the phase survives.
    silenceRendered_ = true;
    return;
  }
  for (int64_t i = 0; i < count; ++i) {
    out[i] = 2 * phase_ < kSampleRate ? kSquareAmplitude : static_cast<int16_t>(-kSquareAmplitude);
    phase_ = (phase_ + hz_) % kSampleRate;
  }
}

}  // namespace pc
