#!/usr/bin/env bash
# A whole game in the window, typed as real keys, whose last turn both lights
# the fourth torch and brings the dog onto the figure: two end screens, each
# ended with its own Enter.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
game_play_route "$E2E_DIR/../data/routes/won-and-eaten.keys"
