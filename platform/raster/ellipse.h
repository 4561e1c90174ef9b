// Ellipse outlines, arcs and pie slices (sectors), clipped to the screen.
//
// Shapes follow EllipseShape, arcs ArcAngles. Radii may be anything up to
// 65535 and the centre anywhere in the 16-bit range.
#pragma once

#include <cstdint>

#include "platform/raster/arc.h"
#include "platform/raster/fill_style.h"
#include "platform/raster/screen.h"

namespace pc::raster {

// The outline pixels of the arc in `color`.
void DrawEllipse(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                 int yRadius, uint8_t color);

// A pie slice: the disc's pixels within the arc's angles (and the centre) in
// the fill, then in `color` the arc and the two radii from the centre to its
// ends. A full arc gives the whole disc with one radius to its start.
void DrawSector(Screen& screen, int cx, int cy, const ArcAngles& arc, int xRadius,
                int yRadius, uint8_t color, const FillStyle& fill);

}  // namespace pc::raster
