#!/usr/bin/env bash
# Keys typed while the title's tune plays wait for it: an Enter and an arrow
# typed then leave the title on the screen until the tune is over, and then
# the arrow is the first turn. The window shows that turn's frame pixel for
# pixel as the headless host draws it, each pixel a 2x2 square in a 1280x960
# window on a 1920x1080 desktop.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
game_expect title "enter"
game_expect first-turn "enter enter left"
# The window's game starts at some time of day; the frame draws nothing
# random, so any other gives the same picture.
game_expect first-turn-at-night "enter enter left" 23:59:59.99
game_same_pictures "$E2E_TMP/first-turn.png" "$E2E_TMP/first-turn-at-night.png" ||
  e2e_fail "the first turn's frame depends on the time of day"

type_during_tune() {
  game_record
  game_window
  [ "$GAME_SCALE" -eq 2 ] || e2e_fail "the window's scale is $GAME_SCALE, not 2, on a 1920x1080 desktop"
  game_wait_intro
  game_type enter
  game_wait_tune || return 0
  game_type enter left
  xwd -id "$E2E_WID" -silent >"$E2E_TMP/during-tune.xwd"
  # Still in the tune's notes after the keys and the picture: both came
  # while it played.
  game_sounding || { GAME_TOO_SLOW="the tune was over before the keys and the picture"; return; }
  game_window_640 "$E2E_TMP/during-tune.xwd" || e2e_fail "no picture of the window"
  convert "$E2E_TMP/title.png" PNG24:"$E2E_TMP/title-24.png"
  game_same_pictures "$E2E_TMP/window-640.png" "$E2E_TMP/title-24.png" ||
    e2e_fail "the keys typed during the tune did not wait for its end ($GAME_DIFFER pixels differ from the title)"
}
game_try 3 type_during_tune

game_wait_for 30 game_shows "$E2E_TMP/first-turn.png"
game_window_640 || e2e_fail "no picture of the window"
# Each pixel a whole square: the picture scaled back up is the window's.
convert "$E2E_TMP/window-640.png" -sample 1280x960! PNG24:"$E2E_TMP/window-again.png"
convert "$E2E_TMP/window.png" PNG24:"$E2E_TMP/window-24.png"
game_same_pictures "$E2E_TMP/window-again.png" "$E2E_TMP/window-24.png" ||
  e2e_fail "the window's pixels are not 2x2 squares ($GAME_DIFFER differ)"
game_stop
