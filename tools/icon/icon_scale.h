// Scales a sprite into a square icon, nearest neighbour, centred on a
// transparent background.
#pragma once

#include "tools/icon/rgba_image.h"

namespace icon {

// The sprite as large as fits `size` x `size`. A whole scale factor is
// preferred, since it keeps every pixel of the old screen the same size, as
// long as it fills at least three quarters of the icon; otherwise the sprite
// is stretched to fill it, some pixels one wider than others.
RgbaImage ScaleToIcon(const RgbaImage& sprite, int size);

}  // namespace icon
