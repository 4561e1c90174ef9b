// The test picture the probe shows.
#pragma once

#include <string>

#include "platform/raster/screen.h"

namespace probe {

// Blocks of all 16 colours, one-pixel diagonals and a one-pixel frame, so
// that a shifted, blurred or wrongly scaled picture shows; and two fields of
// one-pixel stripes (kStripes), columns above and rows below, in which a
// column or row drawn twice shows.
void DrawPattern(pc::Screen& screen);

// The fields of stripes: x, y, width and height of each.
struct Field {
  int x, y, width, height;
};
inline constexpr Field kColumnStripes = {32, 32, 96, 48};
inline constexpr Field kRowStripes = {32, 80, 96, 48};

// The pattern as a binary PPM of 640x480, what the window should show.
bool WritePattern(const std::string& ppmPath);

}  // namespace probe
