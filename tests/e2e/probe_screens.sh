#!/usr/bin/env bash
# On common screens, with and without a window manager and a panel: the
# window opens at the largest whole scale that fits the work area with the
# window manager's frame, where a factor of 2 or more fits, and otherwise as
# large as fits (a laptop's 1366x768 about 1.5 times); its frame lies in the
# work area, and the screen shows the picture there in 4:3, sharp. Alt+Enter
# fills the whole screen with the picture in the largest 4:3 box, sharp
# where the factor is not whole; Alt+Enter again brings the window back as
# it was. On a screen smaller than the picture the window fits the screen
# and the picture is scaled down into it.
. "$E2E_DIR/lib.sh"

e2e_pattern
geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p'; }

# The window's frame, "LEFT RIGHT TOP BOTTOM", as the window manager says.
frame() {
  local extents
  extents=$(xprop -id "$E2E_WID" -notype _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  echo "${extents:-0 0 0 0}"
}

# The frame lies in the work area "X Y W H", and the screen itself, cut to
# where the window is, shows the picture: nothing of it is off the screen
# or under a panel.
shows_in_work_area() {
  local x y w h left right top bottom X Y WIDTH HEIGHT
  read -r x y w h <<<"${1//,/ }"
  read -r left right top bottom <<<"$(frame)"
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  [ $((X - left)) -ge "$x" ] && [ $((Y - top)) -ge "$y" ] &&
    [ $((X + WIDTH + right)) -le $((x + w)) ] && [ $((Y + HEIGHT + bottom)) -le $((y + h)) ] ||
    e2e_fail "the window at ${WIDTH}x$HEIGHT+$X+$Y in a frame of $left $right $top $bottom is not in the work area $1"
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_TMP/screen.ppm" &&
    python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/screen.ppm" "$E2E_TMP/pattern.ppm" "${E2E_PATTERN_FIELDS[@]}" \
      2>"$E2E_TMP/shows"
}

# on_screen SIZE WINDOW [BORDER [WORK-AREA]]: the window opens at WINDOW on
# a SIZE screen; with a window manager where BORDER is given, its frame
# that wide, and a panel where the work area "X, Y, W, H" leaves it room.
on_screen() {
  local size=$1 window=$2 border=${3:-} work=${4:-}
  local what="$1${3:+ with a window manager (frame $3)}${4:+, work area $4}"
  e2e_xvfb "${size}x24"
  if [ -n "$border" ]; then
    e2e_wm "$border"
    # As a panel would have the window manager say (evilwm itself knows of
    # none); SDL reads it when the window opens.
    [ -z "$work" ] || xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$work"
  fi
  SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
  e2e_window
  [ "$(geometry)" = "$window" ] || e2e_fail "$what: the window opens at $(geometry), not $window"
  e2e_expect_picture "$what: the window at $window" "$E2E_TMP/pattern.ppm"
  e2e_until 15 shows_in_work_area "${work:-0, 0, ${size%x*}, ${size#*x}}" ||
    e2e_fail "$what: the screen does not show the window's picture: $(cat "$E2E_TMP/shows")"
  # Full screen covers any panel: it is seen once per screen, not again
  # for each.
  local full=
  if [ "$window" != "$size" ] && [ -z "$work" ]; then
    full=" and full screen"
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
  echo "$what: the window at $window$full show the picture"
}

# Without a window manager nothing frames the window: it may fill the
# screen's height.
on_screen 1366x768 1024x768
on_screen 1440x900 1200x900
on_screen 1920x1080 1280x960
on_screen 3840x2160 2560x1920
on_screen 320x240 320x240
# Frames of 0, 1 and 3 pixels; panels at the bottom and at the top.
on_screen 1366x768 1020x765 1
on_screen 1366x768 984x738 1 "0, 0, 1366, 740"
on_screen 1600x900 1152x864 3 "0, 28, 1600, 872"
on_screen 1920x1080 1280x960 0
on_screen 1920x1080 1280x960 1 "0, 0, 1920, 1040"
on_screen 3840x2160 2560x1920 3 "0, 0, 3840, 2112"
