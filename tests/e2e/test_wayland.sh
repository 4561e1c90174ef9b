#!/usr/bin/env bash
# The game under a Wayland compositor with no X server it could reach
# (weston, nested in Xvfb only to be seen and typed into): it plays a whole
# game to exit code 0, showing the headless host's pictures exactly; Alt+Enter
# fills weston's screen with the picture, sharp, and brings the window back;
# maximised, the window fills the output sharply and waits for a key without
# using the processor; Ctrl+Pause and the close button end it with 255.
. "$E2E_DIR/fault_lib.sh"

OUTPUT=1024x768  # the window opens at scale 1
OUTPUT_WIDTH=${OUTPUT%x*} OUTPUT_HEIGHT=${OUTPUT#*x}
# libdecor's title bar, over the picture; the middles of its close and
# maximise buttons, in from its right end.
TITLE_BAR=24 CLOSE_IN=16 MAXIMISE_IN=48
e2e_xvfb 1280x1024x24
e2e_weston "$OUTPUT"

wayland_start() {
  e2e_start env -u DISPLAY WAYLAND_DISPLAY="$E2E_WAYLAND" SDL_AUDIODRIVER=dummy "$GERIPPEL"
}
output_shot() {
  xwd -root -silent | convert xwd:- -crop "$OUTPUT+0+0" +repage "$E2E_TMP/output.ppm"
}
# The box of all that is not weston's flat desktop, "WIDTH HEIGHT LEFT TOP"
# in WINDOW_BOX, once a window is there.
window_there() {
  local w h
  output_shot || return 1
  WINDOW_BOX=$(convert "$E2E_TMP/output.ppm" -bordercolor "#$E2E_WESTON_BACKGROUND" -border 1 -fuzz 1% -trim \
    -format '%w %h %X %Y' info:)
  read -r w h _ <<<"$WINDOW_BOX"
  [ "$w" -ge 600 ] && [ "$h" -ge 400 ]
}
# weston moves its pointer by how far X's pointer moved, and stops it at the
# edges of its output: from corner to corner first, it is at 0,0 whatever
# came before, and then goes where X's pointer goes.
click_at() {
  xdotool mousemove $((OUTPUT_WIDTH - 1)) $((OUTPUT_HEIGHT - 1))
  sleep 0.1
  xdotool mousemove 0 0
  sleep 0.1
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}
# click_button IN RIGHT TOP: the button IN pixels left of RIGHT in the title
# bar above TOP.
click_button() { click_at $(($2 - $1)) $(($3 - TITLE_BAR / 2)); }

# Clicked once, the window has weston's keyboard.
focus_window() {
  local w h x y
  e2e_until 30 window_there || e2e_fail "no window of the game in weston: $(tail -n 5 "$E2E_TMP/weston.log")"
  read -r w h x y <<<"$WINDOW_BOX"
  click_at $((${x#+} - 1 + w / 2)) $((${y#+} - 1 + h / 2))
}
shows_unscaled() {  # shows_unscaled PNG: PICTURE_AT is where
  output_shot && PICTURE_AT=$(python3 "$E2E_DIR/find_picture.py" "$E2E_TMP/output.ppm" "$1")
}
wait_shows() {
  game_until 60 shows_unscaled "$1" || e2e_fail "weston does not show ${1##*/} unscaled anywhere"
}

# focus_until CHECK TYPE...: clicks into the window and types (the command
# TYPE...) until CHECK (evaluated) holds within 10 s, three times at most. A
# click weston took late, or at a stale pointer, leaves the keyboard
# elsewhere and the keys go nowhere; the game has seen none of them then, so
# typing them again is safe.
focus_until() {
  local check=$1 try
  shift
  for try in 1 2 3; do
    focus_window
    "$@"
    game_until 10 eval "$check" && return 0
  done
  e2e_fail "${*: -1} did nothing in weston's window after three clicks into it"
}

wayland_start
focus_until e2e_gone e2e_keys ctrl+Pause
e2e_wait_exit 5
[ "$E2E_RC" -eq 255 ] || e2e_fail "exit code $E2E_RC after Ctrl+Pause, not 255"
echo "Ctrl+Pause: exit code 255"

# Maximised, the window fills the output below the title bar.
maximised_shows() {
  output_shot &&
    convert "$E2E_TMP/output.ppm" -crop "${OUTPUT_WIDTH}x$((OUTPUT_HEIGHT - TITLE_BAR))+0+$TITLE_BAR" +repage \
      "$E2E_TMP/maximised.ppm" &&
    python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/maximised.ppm" "$E2E_TMP/title.png"
}
game_expect title enter
wayland_start
focus_until "shows_unscaled $E2E_TMP/title.png" game_type enter
read -r left top <<<"$PICTURE_AT"
! grep -q "No plugins found" "$E2E_ERR" ||
  e2e_fail "libdecor found no plugin to draw the title bar with (libdecor-0-plugin-1-cairo)"
click_button "$MAXIMISE_IN" $((left + 640)) "$top"
game_until 30 maximised_shows || e2e_fail "the maximised window does not show the picture sharp"
echo "maximised, the window shows the picture sharp"
sleep 3  # the title's tune ends
e2e_expect_idle "waiting for Enter at the title"
click_button "$CLOSE_IN" "$OUTPUT_WIDTH" "$TITLE_BAR"
e2e_wait_exit 5
[ "$E2E_RC" -eq 255 ] || e2e_fail "exit code $E2E_RC after the close button, not 255"
echo "the close button: exit code 255"

# A whole game, with a stop in full screen.
mapfile -t route < <(game_route "$E2E_DIR/../data/routes/won.keys")
# The won screen's colours come from the clock; the turn before it is the
# last picture to compare.
last=$((${#route[@]} - 2))
game_expect turn-3 "${route[*]:0:4}"
game_expect before-end "${route[*]:0:$last}"
wayland_start
focus_until "shows_unscaled $E2E_TMP/title.png" game_type "${route[0]}"
game_type "${route[@]:1:3}"
wait_shows "$E2E_TMP/turn-3.png"
echo "the window shows the headless host's picture at $PICTURE_AT"
e2e_keys alt+Return
game_until 30 eval 'output_shot && python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/output.ppm" "$E2E_TMP/turn-3.png"' ||
  e2e_fail "full screen does not show the picture sharp in weston's $OUTPUT"
echo "full screen shows the picture in $OUTPUT"
e2e_keys alt+Return
wait_shows "$E2E_TMP/turn-3.png"
game_type "${route[@]:4:$((last - 4))}"
wait_shows "$E2E_TMP/before-end.png"
game_type "${route[@]:$last}"
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC at the end of the won route, not 0"
echo "a whole game to exit code 0"

