// The speaker's sound as a WAV file: 48 kHz, mono, 16-bit, played through
// the same square-wave generator as the window's audio, from program time 0
// to the end of the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/square_wave.h"
#include "tools/headless/output_file.h"

namespace cli {

// Samples from program time 0 to `end`, or to the end of the last tone when
// that is later.
int64_t WavSampleCount(const std::vector<pc::ToneRecord>& tones, pc::Micros end);

// Writes the WAV file in pieces, so a long run needs little memory; an error
// message, or empty on success. Refuses sound too long for the format's
// 32-bit sizes (about 12 hours 25 minutes).
std::string WriteWav(OutputFile& file, const std::vector<pc::ToneRecord>& tones, pc::Micros end);

}  // namespace cli
