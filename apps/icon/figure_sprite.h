// The skeleton as the game draws it, lifted off the emulated PC's screen.
#pragma once

#include "apps/icon/rgba_image.h"

namespace icon {

// Draws the skeleton on the headless host and returns the smallest image
// that holds it, opaque where the figure is (its black face too) and
// transparent around it. Empty (width 0) when the emulated PC could not draw.
RgbaImage DrawFigureSprite();

}  // namespace icon
