// The dog, seen from the front, its head centred on (x, y).
#pragma once

#include <cstdint>

// Draws the dog with its own colours and fills; leaves the drawing colour
// and the fill black.
void DrawDog(int16_t x, int16_t y);
