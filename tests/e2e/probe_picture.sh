#!/usr/bin/env bash
# The window shows the screen in the EGA/VGA palette at the largest whole
# scale that fits the desktop, pixel for pixel; black in text mode; resized,
# in the largest 4:3 box that fits, scaled sharp.
. "$E2E_DIR/lib.sh"

e2e_pattern
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p'; }

e2e_xvfb 1600x1200x24
SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
e2e_window

[ "$(geometry)" = 1280x960 ] || e2e_fail "window is $(geometry), not 1280x960 on a 1600x1200 desktop"
e2e_expect_picture "the picture is not the screen at scale 2" "$E2E_TMP/pattern.ppm"

e2e_keys c
e2e_expect_picture "text mode does not show black" --black
e2e_keys o
e2e_expect_picture "graphics do not come back after text mode" "$E2E_TMP/pattern.ppm"

xdotool windowsize "$E2E_WID" 1000 900
e2e_until 15 test "$(geometry)" = 1000x900 || e2e_fail "the window cannot be resized"
e2e_expect_picture "a resized window does not show the picture sharp in a 1000x750 box" "$E2E_TMP/pattern.ppm"

e2e_keys Escape
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC after Esc"
