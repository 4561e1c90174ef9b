// What must hold of the screen and the PC after any graphics call,
// whatever its arguments.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc.h"

namespace fuzz {

// Every pixel is a colour of the 16-colour palette.
bool OnlyPaletteColours(const pc::Screen& screen);

// A rectangle of pixels, corners included, in any coordinates: a call's
// drawing may reach it and nothing else.
struct Box {
  int64_t left, top, right, bottom;
};

// The pixels outside `box` are as they were.
bool UnchangedOutside(const pc::Screen& before, const pc::Screen& after, Box box);

// Every pixel of `box` on the screen shows the fill: pattern bit (x % 8) of
// row y % 8 set gives `color`, clear gives 0.
bool FilledWith(const pc::Screen& screen, Box box, const std::array<uint8_t, 8>& pattern,
                uint8_t color);

// No pixel of the border colour changed: a flood fill stops at its border.
bool BorderKept(const pc::Screen& before, const pc::Screen& after, uint8_t border);

// The keyboard, which lies right behind the screen in the PC, holds
// nothing: a write past the screen's last row would land there.
bool KeyboardUntouched(const pc::Pc& pc);

}  // namespace fuzz
