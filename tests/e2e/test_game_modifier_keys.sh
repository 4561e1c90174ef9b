#!/usr/bin/env bash
# Real Ctrl, Shift and Alt with the arrows in the window: Ctrl+Left and
# Alt+Right give codes of their own, so each passes a turn and the figure
# stays where it is; Shift+Right is Right and steers. The window shows each
# turn as the headless host draws it for the same keys.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
game_expect title "enter"
game_expect stays "enter enter ctrl-left"
game_expect stays-again "enter enter ctrl-left alt-right"
game_expect steered "enter enter ctrl-left alt-right shift-right"
game_expect passed "enter enter esc esc"
game_expect moved "enter enter right"
game_same_pictures "$E2E_TMP/stays-again.png" "$E2E_TMP/passed.png" ||
  e2e_fail "Ctrl+Left and Alt+Right are not two turns that pass"
game_same_pictures "$E2E_TMP/stays-again.png" "$E2E_TMP/stays.png" &&
  e2e_fail "a passed turn looks like no turn"
game_same_pictures "$E2E_TMP/moved.png" "$E2E_TMP/stays.png" &&
  e2e_fail "the figure looks the same after Right and after Ctrl+Left"

SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro
game_type enter
game_wait_for 30 game_shows "$E2E_TMP/title.png"
game_type enter ctrl-left
game_wait_for 30 game_shows "$E2E_TMP/stays.png"
game_type alt-right
game_wait_for 30 game_shows "$E2E_TMP/stays-again.png"
game_type shift-right
game_wait_for 30 game_shows "$E2E_TMP/steered.png"
game_stop
