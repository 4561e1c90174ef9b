// The steering keys: one key per turn, the arrow keys move the figure 20 pixels.
#pragma once

#include <cstdint>

// Waits for one key. An arrow key moves (skelX, skelY) by 20 pixels; any
// other key moves nothing. lastKey keeps the last code read.
void ReadSteering(int16_t& skelX, int16_t& skelY, uint8_t& lastKey);
