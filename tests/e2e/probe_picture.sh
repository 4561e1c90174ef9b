#!/usr/bin/env bash
# The window shows the screen in the EGA/VGA palette at the largest whole
# scale that fits the desktop, pixel for pixel; black in text mode; after a
# resize letterboxed at a whole scale again.
. "$E2E_DIR/lib.sh"

shows() {  # shows [--black]
  e2e_shot "$E2E_TMP/shot.ppm" && "$HOST_PROBE" --compare "$E2E_TMP/shot.ppm" "$@"
}
expect_shown() {  # expect_shown FAILURE [--black]
  local failure=$1; shift
  e2e_until 15 shows "$@" && return
  "$HOST_PROBE" --compare "$E2E_TMP/shot.ppm" "$@" || true
  e2e_fail "$failure"
}
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p'; }

e2e_xvfb 1600x1200x24
SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
e2e_window

[ "$(geometry)" = 1280x960 ] || e2e_fail "window is $(geometry), not 1280x960 on a 1600x1200 desktop"
expect_shown "the picture is not the screen at scale 2"

e2e_keys c
expect_shown "text mode does not show black" --black
e2e_keys o
expect_shown "graphics do not come back after text mode"

xdotool windowsize "$E2E_WID" 1000 900
e2e_until 15 test "$(geometry)" = 1000x900 || e2e_fail "the window cannot be resized"
expect_shown "a resized window does not show the picture at scale 1 between black bars"

e2e_keys Escape
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC after Esc"
