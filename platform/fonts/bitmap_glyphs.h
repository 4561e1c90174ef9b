// The code page 437 glyph tables of the bitmap fonts, made by
// scripts/make_fonts.py from Debian's console fonts.
#pragma once

#include <cstdint>

namespace pc::fonts {

extern const uint8_t kGlyphs8x8[256][8];
extern const uint8_t kGlyphs8x16[256][16];

}  // namespace pc::fonts
