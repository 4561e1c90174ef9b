// Writes a Windows icon file (.ico) holding one picture per size, each as a
// PNG, as Windows has read them since Vista: what windres puts into the .exe.
#pragma once

#include <string>
#include <vector>

#include "apps/icon/rgba_image.h"

namespace icon {

// Images of at most 256x256 pixels. False when the file cannot be written.
bool WriteIco(const std::string& path, const std::vector<RgbaImage>& images);

}  // namespace icon
