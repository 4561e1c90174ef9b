// The speaker's tones as text, one line per tone:
//   start_ms frequency_hz duration_ms
// Times are milliseconds of program time, whole numbers where they are whole
// and otherwise with as many decimals as they need (at most three, since the
// clock counts microseconds): "250", "1.5", "0.125".
#pragma once

#include <string>
#include <vector>

#include "apps/headless/output_file.h"
#include "platform/speaker_timeline.h"

namespace cli {

std::string FormatMs(pc::Micros time);

std::string SoundLogLine(const pc::ToneRecord& tone);

// Writes every tone and closes the file; an error message, or empty on success.
std::string WriteSoundLog(OutputFile& file, const std::vector<pc::ToneRecord>& tones);

}  // namespace cli
