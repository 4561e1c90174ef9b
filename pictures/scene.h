// One frame of the game: the torches, their flames and the skeleton figure.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// Clears the screen and draws the four torches (the lit ones with a flame)
// and the figure. Leaves the drawing colour 15 and the fill solid 15.
void DrawScene(const GameState& state);
// A torch's stick and cup, the stick's top-left pixel at (x, y), in the
// current fill.
void DrawTorch(int16_t x, int16_t y);
// The flame over the torch at (x, y); leaves the drawing colour 15.
void DrawFlame(int16_t x, int16_t y, uint16_t color);
