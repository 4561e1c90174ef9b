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
    // V: two long arms meeting in a short point at the bottom.
    {3, {{360, 100, 85}, {385, 170, 30}, {410, 100, 85}}},
    // A, two strokes wide: the left leg starts below the apex, and the gap
    // in the right stroke stands for the opening under the crossbar.
    {3, {{445, 115, 85}, {470, 100, 40}, {470, 160, 40}}},
    // N: both uprights, the diagonal through the middle. The short pieces at
    // the top left and bottom right fill in faster, so the diagonal shows
    // before the letter is solid.
    {5, {{505, 100, 35}, {505, 135, 65}, {530, 125, 50}, {555, 100, 65}, {555, 165, 35}}},
};
