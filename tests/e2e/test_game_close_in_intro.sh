#!/usr/bin/env bash
# The window's close button during the intro's animation ends the game at
# once with exit code 255.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro

python3 "$E2E_DIR/close_window.py" "$E2E_WID" || e2e_fail "could not press the close button"
e2e_ends_at_once "the close button during the intro"
