// Flood fill of a region bounded by pixels of one colour.
#pragma once

#include <cstdint>

#include "platform/raster/fill_style.h"
#include "platform/raster/screen.h"

namespace pc::raster {

// Fills, with the fill, every pixel that can be reached from (x, y) by steps
// left, right, up or down without touching a pixel of the border colour or
// leaving the screen; the region is what the screen showed before the fill,
// whatever the fill writes. A seed off the screen or on a border pixel fills
// nothing. Works span by span with its own stack on the heap, so even a
// whole-screen maze cannot exhaust the call stack.
void FloodFill(Screen& screen, int x, int y, uint8_t border, const FillStyle& fill);

}  // namespace pc::raster
