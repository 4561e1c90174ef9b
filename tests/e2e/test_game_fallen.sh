#!/usr/bin/env bash
# Whole games in the window, typed as real keys, to the figure falling off
# each of the field's four edges.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
for route in fallen-left fallen-right fallen-up fallen-down; do
  game_play_route "$E2E_DIR/../data/routes/$route.keys"
done
