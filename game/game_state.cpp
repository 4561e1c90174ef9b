/*
 * Holds the single definition of the thread-local record the game shares.
 */
#include "game/game_state.h"

thread_local GameState gameState;
