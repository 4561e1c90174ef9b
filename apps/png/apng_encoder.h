// A recording as an animated PNG: 640x480, 4-bit indexed colour with the
// 16-colour palette, played once. Each frame is drawn over the one before
// as its changed rectangle (dispose none, blend source: the rectangle's
// pixels replace those under it), and shows for exactly as long as the
// display showed it: a delay of whole milliseconds is written as n/1000 or
// shorter (9/100 for 90 ms); one longer than 65.535 s, which no 16-bit
// fraction of a second gives exactly, is split into whole seconds and the
// rest, the later parts as frames of one unchanged pixel. The last frame
// lasts until the recording's end (no time where the run ended on it).
// Pure: frames in, bytes out.
#pragma once

#include <cstdint>
#include <vector>

#include "apps/png/screen_recording.h"

namespace png {

// A delay as an animated PNG gives it: num/den seconds, both 16-bit.
struct Delay {
  uint16_t num = 0;
  uint16_t den = 1;
  bool operator==(const Delay&) const = default;
};

// Delays that add up to exactly `length` (a multiple of kTick).
std::vector<Delay> DelayPieces(pc::Micros length);

// The whole file.
std::vector<uint8_t> EncodeApng(const ScreenRecording& recording);

}  // namespace png
