#include "platform/speaker_timeline.h"

#include <cstddef>

namespace pc {

bool SpeakerTimeline::Set(Micros at, uint16_t hz) {
  if (hz == Hz()) return false;
  changes_.push_back({at, hz});
  return true;
}

std::vector<ToneRecord> SpeakerTimeline::Tones() const {
  std::vector<ToneRecord> tones;
  for (std::size_t i = 1; i < changes_.size(); ++i) {
    const SpeakerChange& from = changes_[i - 1];
    Micros end = changes_[i].at;
    // A tone switched off the moment it began never sounded.
    if (from.hz != 0 && end > from.at) tones.push_back({from.at, from.hz, end - from.at});
  }
  return tones;
}

}  // namespace pc
