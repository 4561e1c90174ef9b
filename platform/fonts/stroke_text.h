// Text in the stroke fonts: each glyph's polylines scaled by the character
// size and drawn as lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/fonts/stroke_font.h"
#include "platform/raster/screen.h"

namespace pc::fonts {

// The top-left corner of the text is (x, y); the baseline lies one text
// height below it. Direction 1 turns the text a quarter counter-clockwise
// about the same corner box, so it reads upwards.
void DrawStrokeText(Screen& screen, const StrokeFont& font, int direction, int size, int x,
                    int y, std::string_view text, uint8_t color);

int StrokeTextWidth(const StrokeFont& font, int size, std::string_view text);
int StrokeTextHeight(const StrokeFont& font, int size);

}  // namespace pc::fonts
