// The screen's colour indices as the window's ARGB8888 pixels.
#pragma once

#include <cstdint>

#include "platform/raster/screen.h"

namespace pc {

// The palette as opaque ARGB8888. The VGA's colour lookup sees only the low
// four bits of a pixel, so 16 shows as 0 and 17 as 1.
uint32_t ArgbOf(uint8_t colorIndex);

// Writes the whole screen into `pixels`, rows `pitch` bytes apart.
void ScreenToArgb(const Screen& screen, void* pixels, int pitch);

}  // namespace pc
