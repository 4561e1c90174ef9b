#!/usr/bin/env bash
# The window hidden and shown again, resized to its smallest and to huge
# sizes, and
# switched to full screen and back, between turns: each time the picture
# comes back whole, in the largest 4:3 box that fits, and the game then
# plays on to the end of the won route with exit code 0. Alt+Enter is not a
# key of the game: the turns after it are the same.
. "$E2E_DIR/fault_lib.sh"

geometry() { xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p'; }
resize() {  # resize WIDTH HEIGHT
  xdotool windowsize "$E2E_WID" "$1" "$2"
  e2e_until 15 test "$(geometry)" = "$1x$2" || e2e_fail "the window is $(geometry), not $1x$2"
}
# Turns go to the window that has the focus.
turns() {  # turns NAME KEY...: type the keys, wait for the headless host's picture after them
  local name=$1; shift
  done_keys+=("$@")
  game_expect "$name" "${done_keys[*]}"
  xdotool windowfocus --sync "$E2E_WID"
  game_type "$@"
  game_wait_for 60 game_shows "$E2E_TMP/$name.png"
}

e2e_xvfb 3000x2000x24
e2e_wm

mapfile -t route < <(game_route "$E2E_DIR/../data/routes/won.keys")
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
e2e_window
normal=$(geometry)
[ "$normal" = 2560x1920 ] || e2e_fail "the window opens at $normal, not 2560x1920"
game_wait_intro
done_keys=()
turns first "${route[@]:0:4}"  # the intro's and title's Enter, 3 turns

# Hidden as a window manager hides a minimised window, then shown again.
xdotool windowminimize "$E2E_WID"
xdotool windowunmap --sync "$E2E_WID"
xdotool windowmap --sync "$E2E_WID"
game_wait_for 30 game_shows "$E2E_TMP/first.png"
echo "hidden and shown: the picture is back"
turns second "${route[@]:4:4}"

# As small as the window may be (its minimum size, one unscaled picture),
# and not 4:3.
resize 640 480
game_wait_for 30 game_shows "$E2E_TMP/second.png"
resize 700 480
game_wait_for 30 game_shows "$E2E_TMP/second.png"
resize "${normal%x*}" "${normal#*x}"
game_wait_for 30 game_shows "$E2E_TMP/second.png"
echo "640x480, 700x480 and back: the picture is back"
turns third "${route[@]:8:7}"

xdotool windowmove --sync "$E2E_WID" 0 0  # all of it on the screen, for the screenshot
resize 3000 2000
game_wait_for 30 game_shows "$E2E_TMP/third.png"  # 2666x2000, sharp, between black bars
resize "${normal%x*}" "${normal#*x}"
game_wait_for 30 game_shows "$E2E_TMP/third.png"
echo "3000x2000 and back: the picture is back"
turns fourth "${route[@]:15:7}"

xdotool windowfocus --sync "$E2E_WID"
e2e_keys alt+Return
e2e_until 15 test "$(geometry)" = 3000x2000 || e2e_fail "full screen: the window is $(geometry)"
game_wait_for 30 game_shows "$E2E_TMP/fourth.png"
e2e_keys alt+Return
e2e_until 15 test "$(geometry)" = "$normal" || e2e_fail "back from full screen: the window is $(geometry)"
game_wait_for 30 game_shows "$E2E_TMP/fourth.png"
echo "full screen and back: the picture is back"
turns fifth "${route[@]:22:10}"

# The rest of the route and the won screen's Enter.
xdotool windowfocus --sync "$E2E_WID"
game_type "${route[@]:32}"
e2e_wait_exit 60
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC at the end of the won route, not 0"
