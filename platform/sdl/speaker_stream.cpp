#include "platform/sdl/speaker_stream.h"

#include <span>

namespace pc {

void SpeakerStream::Post(SpeakerChange change) {
  std::lock_guard lock(mutex_);
  if (!silenced_) posted_.push_back(change);
}

void SpeakerStream::Silence() {
  std::lock_guard lock(mutex_);
  silenced_ = true;
  posted_.clear();
  placed_.clear();
  wave_.hz = 0;
}

bool SpeakerStream::Settled() {
  std::lock_guard lock(mutex_);
  return posted_.empty() && placed_.empty() && wave_.hz == 0;
}

void SpeakerStream::PlaceNext(int64_t end, Micros now) {
  const SpeakerChange change = posted_.front();
  posted_.pop_front();
  // The stream has sounded everything up to here: this buffer's start, or
  // the change before this one.
  const int64_t cursor = placed_.empty() ? wave_.sample : placed_.back().sample;
  const bool startsTone = change.hz != 0 && placedHz_ == 0;
  if (startsTone && (!anchored_ || change.at - silentSince_ >= kResyncSilence)) {
    // The program's present lands `margin_` past this buffer.
    offset_ = end + margin_ - SampleIndexAt(now);
    anchored_ = true;
  }
  int64_t sample = SampleIndexAt(change.at) + offset_;
  if (sample < cursor) {
    offset_ += cursor - sample;
    sample = cursor;
  }
  placed_.push_back({sample, change.hz});
  placedHz_ = change.hz;
  if (change.hz == 0) silentSince_ = change.at;
}

void SpeakerStream::Render(int16_t* out, int64_t count, Micros now) {
  std::lock_guard lock(mutex_);
  const int64_t end = wave_.sample + count;
  // A change is placed once the one before it sounds within this buffer, so
  // that a late one moves only what comes after it.
  while (!posted_.empty() && (placed_.empty() || placed_.back().sample < end)) PlaceNext(end, now);
  wave_ = RenderSpeaker(placed_, wave_, std::span(out, static_cast<std::size_t>(count)));
  placed_.erase(placed_.begin(), placed_.begin() + static_cast<std::ptrdiff_t>(wave_.sounded));
  wave_.sounded = 0;
}

}  // namespace pc
