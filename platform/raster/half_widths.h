// The half widths of a shape's rows, kept for the shapes drawn last.
//
// A picture draws the same few shapes over and over (the dog's head, ears
// and paws every turn), and each row's width takes a search. The widths
// depend on the radii alone, wherever the shape lies.
#pragma once

#include "platform/raster/ellipse_shape.h"

namespace pc::raster {

// Shapes this tall or taller are not kept: their rows are worked out for the
// part on the screen only.
inline constexpr int kKeptYRadius = 256;

// HalfWidth(dy) of the shape for dy = 0 .. y radius + 1 (the last one -1).
// Only for y radii below kKeptYRadius; valid until the next call.
const int* KeptHalfWidths(const EllipseShape& shape);

}  // namespace pc::raster
