#!/usr/bin/env bash
# Another program drags something over the window and is gone before the
# game answers it: the game plays on to the end of the won route with exit
# code 0. (X reports the vanished window to the game; the same report comes
# when the game's own window goes at its end while a message to it is still
# on its way, and must not end the game with 1 either.)
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
mapfile -t route < <(game_route "$E2E_DIR/../data/routes/won.keys")
game_expect turn-3 "${route[*]:0:4}"
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
e2e_window
game_wait_intro
game_type "${route[@]:0:4}"
game_wait_for 60 game_shows "$E2E_TMP/turn-3.png"  # the game waits for a key

python3 "$E2E_DIR/fault_drag.py" "$E2E_WID"
game_type "${route[@]:4}"
e2e_wait_exit 60
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC after a drag from a vanished window, not 0"
! grep -q 'X Error' "$E2E_ERR" || e2e_fail "the game reported an X error"
