// The screen as a PNG file: the shared encoder (apps/png) written to a path.
#pragma once

#include <string>

#include "apps/png/png_encoder.h"

namespace cli {

using png::EncodePng;

// Writes the screen to `path`; an error message, or empty on success.
std::string WritePng(const std::string& path, const pc::Screen& screen);

}  // namespace cli
