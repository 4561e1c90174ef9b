// The game's whole state: one record that lives for the whole run.
#pragma once

#include <cstdint>

struct Torch {
  int16_t x;
  int16_t y;
  int16_t lit;  // 0 unlit, 1 lit; once lit it stays lit
};

struct GameState {
  int16_t skelX;
  int16_t skelY;
  int16_t dogX;
  int16_t dogY;
  uint8_t lastKey;  // the last code ReadSteering read: a character or a scan code
  int16_t graphDriver;
  int16_t graphMode;
  int16_t litCount;
  Torch torches[4];  // torches 1 to 4 are torches[0] to torches[3]
};

// The one game state. Every field is zero when the program starts. One per
// thread: the game has one, and games played side by side in threads (a test)
// each keep their own.
extern thread_local GameState gameState;
