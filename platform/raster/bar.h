// Filled rectangles.
#pragma once

#include "platform/raster/fill_style.h"
#include "platform/raster/screen.h"

namespace pc::raster {

// Fills the rectangle with corners (x1, y1) and (x2, y2), both included, in
// either order, with the fill; no outline. Clipped to the screen.
void FillBar(Screen& screen, int x1, int y1, int x2, int y2, const FillStyle& fill);

}  // namespace pc::raster
