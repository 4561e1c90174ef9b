// The built-in fonts: the 8x8 bitmap font of the graphics screen, the 8x16
// font of the line input's echo, and the stroke fonts that stand in for the
// old LITT, SANS and GOTH font files.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/raster/screen.h"

namespace pc::fonts {

// Eight rows of a code page 437 character, bit 7 the leftmost pixel.
const uint8_t* Glyph8x8(uint8_t ch);
// Sixteen rows of a code page 437 character, bit 7 the leftmost pixel.
const uint8_t* Glyph8x16(uint8_t ch);

// True for the fonts that SetTextStyle can select: 0 (bitmap), 2, 3 and 4.
bool IsBuiltIn(int font);

// Draws text with its top-left corner at (x, y), clipped to the screen.
// Font 0 draws 8x8 cells scaled by `size` (each font pixel a size x size
// block); fonts 2, 3, 4 draw strokes scaled by the factor of `size` (1 to 10).
// Direction 0 is horizontal, 1 vertical (text rotated to run upwards).
// Sizes outside 1 to 10 count as the nearest; a font number that is not
// built in draws as font 0. A stroke font leaves a blank the width of a
// space for a character it lacks.
void DrawText(Screen& screen, int font, int direction, int size, int x, int y,
              std::string_view text, uint8_t color);

}  // namespace pc::fonts
