#!/usr/bin/env bash
# The window's close button during the intro's animation ends the game at
# once with exit code 255.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
game_window
game_wait_intro

python3 "$E2E_DIR/close_window.py" "$E2E_WID" || e2e_fail "could not press the close button"
began=$(e2e_now_ms)
e2e_until 0.5 e2e_gone || e2e_fail "the game still runs 0.5 s after the close button"
took=$(( $(e2e_now_ms) - began ))
e2e_wait_exit 1
[ "$E2E_RC" -eq 255 ] || e2e_fail "exit code $E2E_RC after the close button, not 255"
echo "close button during the intro: exit code 255 after $took ms"
