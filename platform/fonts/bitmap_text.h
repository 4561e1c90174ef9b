// Text in the 8x8 bitmap font, each font pixel drawn as a size x size block.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/raster/screen.h"

namespace pc::fonts {

void DrawBitmapText(Screen& screen, int direction, int size, int x, int y,
                    std::string_view text, uint8_t color);

}  // namespace pc::fonts
