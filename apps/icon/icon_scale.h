// Scales a sprite into a square icon, centred on a transparent background,
// with a black outline so that a white figure stands out on light
// backgrounds too.
#pragma once

#include "apps/icon/rgba_image.h"

namespace icon {

// The outlined sprite as large as fits `size` x `size`, nearest neighbour. A
// whole scale factor is preferred, since it keeps every pixel of the old
// screen the same size, as long as it fills at least three quarters of the
// icon; otherwise the sprite is stretched to fill it, some pixels one wider
// than others. An icon smaller than the sprite shrinks the figure first and
// outlines it then, so that the outline stays one pixel thin.
RgbaImage ScaleToIcon(const RgbaImage& sprite, int size);

// An icon an installed app's launcher may cut to any shape (a circle, a
// rounded square): opaque black, the figure inside the central circle of 80%
// of the icon's side that every such shape keeps.
RgbaImage MaskableIcon(const RgbaImage& sprite, int size);

}  // namespace icon
