#!/usr/bin/env bash
# Whole games in the window, typed as real keys, to the dog eating the
# figure: once by the dog's step, once by the figure stepping onto the dog.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
for route in eaten-by-dog-step eaten-onto-dog; do
  game_play_route "$E2E_DIR/../data/routes/$route.keys"
done
