/*
 * Turns the recorded tones into one text line each and writes them in order, stopping at the first
 * failed write; the result is whatever error the file holds after closing.
 */
#include "apps/headless/sound_log.h"

namespace cli {

std::string FormatMs(pc::Micros time) {
  std::string text = time < 0 ? "-" : "";
  // Converting to unsigned before negating avoids signed overflow for the lowest value.
  uint64_t magnitude = time < 0 ? 0 - static_cast<uint64_t>(time) : static_cast<uint64_t>(time);
  text += std::to_string(magnitude / 1000);
  if (uint64_t micros = magnitude % 1000; micros != 0) {
    // 2050 leaves 50: "1050" is cut to "050" and trimmed to "05", giving "2.05".
    std::string fraction = std::to_string(1000 + micros).substr(1);  // three digits
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

std::string SoundLogLine(const pc::ToneRecord& tone) {
  return FormatMs(tone.start) + " " + std::to_string(tone.hz) + " " + FormatMs(tone.duration) +
         "\n";
}

std::string WriteSoundLog(OutputFile& file, const std::vector<pc::ToneRecord>& tones) {
  for (const pc::ToneRecord& tone : tones) {
    if (!file.Write(SoundLogLine(tone))) break;
  }
  file.Close();
  return file.Error();
}

}  // namespace cli
