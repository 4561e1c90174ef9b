// The player's skeleton figure, standing with its left foot on (x, y).
#pragma once

#include <cstdint>

// Draws the figure; expects the fill solid white and leaves the drawing
// colour 15.
void DrawSkeleton(int16_t x, int16_t y);
