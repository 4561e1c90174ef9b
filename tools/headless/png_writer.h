// The screen as a PNG picture: 4-bit indexed colour with the 16-colour
// palette, so a shot keeps the screen's exact colour numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster/screen.h"

namespace cli {

// The whole PNG file.
std::vector<uint8_t> EncodePng(const pc::Screen& screen);

// Writes the screen to `path`; an error message, or empty on success.
std::string WritePng(const std::string& path, const pc::Screen& screen);

}  // namespace cli
