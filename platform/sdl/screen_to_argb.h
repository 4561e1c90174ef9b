// The screen's colour indices as the window's ARGB8888 pixels.
#pragma once

#include <cstdint>

#include "platform/raster/screen.h"

namespace pc {

// The palette as opaque ARGB8888. The VGA's colour lookup sees only the low
// four bits of a pixel, so 16 shows as 0 and 17 as 1.
uint32_t ArgbOf(uint8_t colorIndex);

// Writes the whole screen into `pixels`, rows `pitch` bytes apart, the
// fastest way this processor has.
void ScreenToArgb(const Screen& screen, void* pixels, int pitch);

// One run of `count` pixels, each way it can be done; every way gives
// ArgbOf of every byte. The plain lookup works everywhere.
void RowToArgbPlain(const uint8_t* in, uint32_t* out, int count);
#if defined(__x86_64__) || defined(__i386__)
// Sixteen pixels a step through byte shuffles, on processors with SSSE3.
bool HasSsse3();
void RowToArgbSsse3(const uint8_t* in, uint32_t* out, int count);
#endif

}  // namespace pc
