// The screen the plain graphics calls draw into (plain_graphics.cpp).
#pragma once

#include <cstdint>

namespace plain {

extern uint8_t screen[480][640];

}  // namespace plain
