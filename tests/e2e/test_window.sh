#!/usr/bin/env bash
# The game's window: titled "Das Gerippel", the screen at the largest whole
# scale that fits the desktop, no smaller than one unscaled picture, with
# the skeleton of the desktop's icons as its icon, showing the intro;
# SIGTERM during the intro's animation ends the game with 255 at once.
. "$E2E_DIR/lib.sh"

e2e_xvfb 1600x1200x24
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
e2e_window
geometry=$(xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1280x960 ] || e2e_fail "window is $geometry, not 1280x960 on a 1600x1200 desktop"
xprop -id "$E2E_WID" WM_NORMAL_HINTS | grep -q 'minimum size: 640 by 480' ||
  e2e_fail "the window's minimum size is not 640x480: $(xprop -id "$E2E_WID" WM_NORMAL_HINTS)"

"$GERIPPEL_ICON" 64 "$E2E_TMP/icon.png"
xprop -id "$E2E_WID" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON >"$E2E_TMP/icon.prop"
python3 "$E2E_DIR/net_wm_icon.py" "$E2E_TMP/icon.prop" "$E2E_TMP/icon.png" ||
  e2e_fail "the window's icon is not the skeleton gerippel-icon draws"

# Something other than black: the intro's label and logo.
colours() { e2e_shot "$E2E_TMP/intro.png" && convert "$E2E_TMP/intro.png" -format %k info:; }
shows_intro() { [ "$(colours)" -gt 2 ]; }
e2e_until 15 shows_intro || e2e_fail "the window does not show the intro"

kill -TERM "$E2E_PID"
e2e_ends_at_once "SIGTERM during the intro"
