// Writes true-colour PNG images with an alpha channel: the icons need
// transparency, which the screen's 16-colour shots do not.
#pragma once

#include <string>

#include "tools/icon/rgba_image.h"

namespace icon {

// False when the file cannot be written.
bool WriteRgbaPng(const std::string& path, const RgbaImage& image);

}  // namespace icon
