#!/usr/bin/env bash
# Without a display graphics cannot start: the game ends at once with exit
# code 1 and no message.
. "$E2E_DIR/lib.sh"

began=$(e2e_now_ms)
env -u DISPLAY -u WAYLAND_DISPLAY "$GERIPPEL" >"$E2E_OUT" 2>"$E2E_ERR" && E2E_RC=0 || E2E_RC=$?
took=$(( $(e2e_now_ms) - began ))
[ "$E2E_RC" -eq 1 ] || e2e_fail "exit code $E2E_RC without a display, not 1"
[ ! -s "$E2E_OUT" ] && [ ! -s "$E2E_ERR" ] || e2e_fail "the game printed something"
[ "$took" -lt 5000 ] || e2e_fail "the game took $took ms to give up"
