// Straight lines on the screen, both end points included, clipped.
#pragma once

#include <cstdint>

#include "platform/raster/screen.h"

namespace pc::raster {

// Bresenham's line from (x1, y1) to (x2, y2); only pixels on the screen are
// set. Coordinates may be anywhere in the 16-bit range. A line and its
// reverse set the same pixels.
void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t color);

}  // namespace pc::raster
