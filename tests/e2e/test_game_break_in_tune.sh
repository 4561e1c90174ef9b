#!/usr/bin/env bash
# Ctrl+Break while the title's tune plays ends the game at once with exit
# code 255, the tune cut short.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
break_in_tune() {
  game_record
  game_window
  game_wait_intro
  game_type enter
  game_wait_tune || return 0
  e2e_keys ctrl+Pause
  e2e_ends_at_once "Ctrl+Break during the tune"
  # All five notes sounded: the break came after them.
  if game_audio | awk '$1 == "tone" && $3 >= 2500 * 48 { whole = 1 } END { exit !whole }'; then
    GAME_TOO_SLOW="the tune's notes were over before the break"
  fi
}
game_try 3 break_in_tune
