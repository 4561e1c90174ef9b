#!/usr/bin/env bash
# On common screens, with and without a window manager: the window opens at
# the largest whole scale that fits and shows the picture exactly; Alt+Enter
# fills the whole screen with the picture in the largest 4:3 box, sharp
# where the factor is not whole; Alt+Enter again brings the window back as
# it was. On a screen smaller than the picture the window fits the screen
# and the picture is scaled down into it.
. "$E2E_DIR/lib.sh"

e2e_pattern
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p'; }

# on_screen SIZE WINDOW [wm]: the window opens at WINDOW on a SIZE screen.
on_screen() {
  local size=$1 window=$2 wm=${3:-} what="$1${3:+ with a window manager}"
  e2e_xvfb "${size}x24"
  [ -z "$wm" ] || e2e_wm
  SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
  e2e_window
  [ "$(geometry)" = "$window" ] || e2e_fail "$what: the window opens at $(geometry), not $window"
  e2e_expect_picture "$what: the window at $window" "$E2E_TMP/pattern.ppm"
  if [ "$window" != "$size" ]; then
    e2e_keys alt+Return
    e2e_until 15 test "$(geometry)" = "$size" || e2e_fail "$what: in full screen the window is $(geometry)"
    e2e_expect_picture "$what: full screen" "$E2E_TMP/pattern.ppm" root
    e2e_keys alt+Return
    e2e_until 15 test "$(geometry)" = "$window" || e2e_fail "$what: back from full screen the window is $(geometry)"
    e2e_expect_picture "$what: the window back from full screen" "$E2E_TMP/pattern.ppm"
  fi
  e2e_keys Escape
  e2e_wait_exit 30
  [ "$E2E_RC" -eq 0 ] || e2e_fail "$what: exit code $E2E_RC after Esc"
  e2e_stop_xvfb
  echo "$what: the window at $window and full screen show the picture"
}

for wm in "" wm; do
  on_screen 1366x768 640x480 $wm
  on_screen 1440x900 640x480 $wm
  on_screen 1920x1080 1280x960 $wm
  on_screen 3840x2160 2560x1920 $wm
done
on_screen 320x240 320x240
