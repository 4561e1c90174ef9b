// The dog's pursuit: drawn where it stands, then one step toward the figure.
#pragma once

#include <cstdint>

// Draws the dog at (dogX, dogY), then moves it 10 pixels toward the figure
// on each axis on which the two differ, the y axis first.
void MoveDog(int16_t& dogX, int16_t& dogY);
