// The speaker's sound as samples: 48 kHz, 16-bit, mono. The headless tool's
// WAV and the window's audio stream are both rendered by RenderSpeaker, so
// they sound the same; they differ only in where each change sounds.
//
// The square wave keeps its phase as an integer fraction of a period (hz
// added per sample, modulo the sample rate), so a tone of f Hz has exactly f
// cycles per second, and a change of pitch goes on from the current phase
// without a click. A tone after silence begins at the start of its high half;
// a tone switched off and on again at the same sample goes on as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/speaker_timeline.h"

namespace pc {

inline constexpr int kSampleRate = 48000;
// A quarter of full scale (a peak of -12 dBFS): loud enough, never harsh.
inline constexpr int16_t kSquareAmplitude = 8192;

// The sample at which program time `at` falls: at * kSampleRate / 1'000'000,
// rounded down, computed without overflow.
int64_t SampleIndexAt(Micros at);

// A change of the speaker at the sample where it sounds.
struct SampleChange {
  int64_t sample = 0;
  uint16_t hz = 0;
};

// The timeline's changes at the samples of their program times: the sound
// of a run from program time 0 on, as the WAV holds it.
std::vector<SampleChange> AtSamples(std::span<const SpeakerChange> changes);

// Where one piece of rendering stopped and the next goes on.
struct SpeakerWave {
  int64_t sample = 0;         // the next sample to render
  std::size_t sounded = 0;    // how many of the changes have sounded
  uint16_t hz = 0;            // what sounds there; 0 is silence
  int64_t phase = 0;          // the place in the period, in 1/kSampleRate of one
  bool silenceHeard = false;  // silence was rendered since the last tone
};

// The `out.size()` samples after `wave`, each change of `changes` (in order
// of their samples) sounding at its sample, or at once when that has passed.
// Returns where the next piece goes on; rendering in pieces gives the same
// samples as rendering at once.
SpeakerWave RenderSpeaker(std::span<const SampleChange> changes, SpeakerWave wave, std::span<int16_t> out);

}  // namespace pc
