#!/usr/bin/env bash
# A whole game in the window, typed as real keys, to the end where all four
# torches are lit.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
game_play_route "$E2E_DIR/../data/routes/won.keys"
