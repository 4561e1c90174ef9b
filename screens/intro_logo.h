// The intro's block-letter logo "ZORVAN": six letters of 25-pixel strokes.
// Each rectangle is one stroke column of its letter's cell, rows 100 to 199.
#pragma once

#include <cstdint>

inline constexpr int16_t kLogoStroke = 25;  // every rectangle's width

struct LogoRect {
  int16_t left;
  int16_t top;
  int16_t height;
};

struct LogoLetter {
  int16_t count;  // rectangles in use, 3 to 5
  LogoRect rects[5];
};

// Cells start at x 50, 155, 275, 360, 445 and 505; the fifth is two strokes wide.
inline constexpr LogoLetter kLogoLetters[6] = {
    // Z: top and bottom bars, a two-stroke diagonal stepping down to the left.
    {5, {{50, 100, 20}, {50, 150, 50}, {75, 100, 100}, {100, 100, 50}, {100, 180, 20}}},
    // O
    {4, {{155, 100, 100}, {180, 100, 20}, {180, 180, 20}, {205, 100, 100}}},
    // R: stem, bowl closed by the middle bar, leg out to the right.
    {5, {{275, 100, 100}, {300, 100, 20}, {300, 140, 25}, {325, 100, 40}, {325, 165, 35}}},
    // V: two arms meeting in the middle at the bottom.
    {3, {{360, 100, 80}, {385, 160, 40}, {410, 100, 80}}},
    // A: the left leg slants in below the apex; the slit marks the crossbar.
    {3, {{445, 125, 75}, {470, 100, 55}, {470, 165, 35}}},
    // N: both uprights, the diagonal through the middle.
    {3, {{505, 100, 100}, {530, 125, 50}, {555, 100, 100}}},
};
