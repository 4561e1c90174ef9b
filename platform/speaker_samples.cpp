#include "platform/speaker_samples.h"

#include <algorithm>

namespace pc {
namespace {

// From `wave`, what the speaker sounds after switching to `hz`.
void Switch(SpeakerWave& wave, uint16_t hz) {
  // Out of silence that was heard, a fresh period; otherwise the phase goes on.
  if (wave.hz == 0 && wave.silenceHeard) wave.phase = 0;
  if (hz != 0) wave.silenceHeard = false;
  wave.hz = hz;
}

// `out` filled with what `wave` sounds, its phase carried on.
void Wave(SpeakerWave& wave, std::span<int16_t> out) {
  if (out.empty()) return;
  if (wave.hz == 0) {
    std::fill(out.begin(), out.end(), int16_t{0});
    wave.silenceHeard = true;
    return;
  }
  for (int16_t& sample : out) {
    sample = 2 * wave.phase < kSampleRate ? kSquareAmplitude : static_cast<int16_t>(-kSquareAmplitude);
    wave.phase = (wave.phase + wave.hz) % kSampleRate;
  }
}

}  // namespace

int64_t SampleIndexAt(Micros at) {
  constexpr Micros kSecond = 1'000'000;
  // Whole seconds and the remainder are scaled apart to keep the products small: 1'500'000 gives
  // 48000 + 24000 = 72000.
  return at / kSecond * kSampleRate + at % kSecond * kSampleRate / kSecond;
}

std::vector<SampleChange> AtSamples(std::span<const SpeakerChange> changes) {
  std::vector<SampleChange> placed;
  placed.reserve(changes.size());
  for (const SpeakerChange& change : changes) placed.push_back({SampleIndexAt(change.at), change.hz});
  return placed;
}

SpeakerWave RenderSpeaker(std::span<const SampleChange> changes, SpeakerWave wave, std::span<int16_t> out) {
  const int64_t first = wave.sample;
  const int64_t end = first + static_cast<int64_t>(out.size());
  // Renders what sounds now, up to sample `to`.
  auto renderTo = [&](int64_t to) {
    if (to <= wave.sample) return;
    Wave(wave, out.subspan(static_cast<std::size_t>(wave.sample - first), static_cast<std::size_t>(to - wave.sample)));
    wave.sample = to;
  };
  for (; wave.sounded < changes.size(); ++wave.sounded) {
    const SampleChange& next = changes[wave.sounded];
    if (next.sample >= end) break;
    renderTo(next.sample);
    Switch(wave, next.hz);
  }
  renderTo(end);
  return wave;
}

}  // namespace pc
