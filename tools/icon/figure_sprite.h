// The skeleton as the game draws it, lifted off the emulated PC's screen.
#pragma once

#include "tools/icon/rgba_image.h"

namespace icon {

// Draws the skeleton on the headless host and returns the smallest image
// that holds it, with a one-pixel black outline so that the white figure
// stands out on light backgrounds too, and everything else transparent.
// Empty (width 0) when the emulated PC could not draw.
RgbaImage DrawFigureSprite();

}  // namespace icon
