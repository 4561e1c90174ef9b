// The speaker's sound as a WAV file: 48 kHz, mono, 16-bit, rendered by the
// same code as the window's audio stream, from program time 0 to the end of
// the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "apps/headless/output_file.h"
#include "platform/speaker_samples.h"

namespace cli {

// The longest sound a WAV file holds, in whole milliseconds: its sizes are
// 32-bit (about 12 hours 25 minutes).
int64_t WavLongestMs();

// Samples from program time 0 to `end`, or to the last change when that is later.
int64_t WavSampleCount(const pc::SpeakerTimeline& speaker, pc::Micros end);

// Hands the WAV file to `put` in pieces, until `put` says false. False,
// and nothing put, when the sound is longer than WavLongestMs().
bool PutWav(const std::function<bool(const void*, size_t)>& put, const pc::SpeakerTimeline& speaker,
            pc::Micros end);

// Writes the WAV file in pieces, so a long run needs little memory; an error
// message, or empty on success. Refuses sound longer than WavLongestMs().
std::string WriteWav(OutputFile& file, const pc::SpeakerTimeline& speaker, pc::Micros end);

}  // namespace cli
