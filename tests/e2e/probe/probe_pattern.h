// The test picture the probe shows, and a check of a screenshot against it.
#pragma once

#include <string>

#include "platform/raster/screen.h"

namespace probe {

// Blocks of all 16 colours, one-pixel diagonals and a one-pixel frame, so
// that a shifted, blurred or wrongly scaled picture shows.
void DrawPattern(pc::Screen& screen);

// Compares a binary PPM screenshot of the window with the pattern (or with
// black, in text mode) as the window should show it: at the largest whole
// scale that fits, centred between black bars. Empty when it matches,
// otherwise what differs.
std::string CompareShot(const std::string& ppmPath, bool black);

}  // namespace probe
