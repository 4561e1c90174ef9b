// Writes true-colour PNG images with an alpha channel: the icons need
// transparency, which the screen's 16-colour shots do not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/icon/rgba_image.h"

namespace icon {

// The PNG file's bytes; empty when the image cannot be packed.
std::vector<uint8_t> EncodeRgbaPng(const RgbaImage& image);

// False when the file cannot be written.
bool WriteRgbaPng(const std::string& path, const RgbaImage& image);

}  // namespace icon
