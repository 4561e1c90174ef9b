#!/usr/bin/env bash
# Ctrl+Break, the window's close button, SIGINT and SIGTERM end the program
# with exit code 255 at once, whether it waits for a key or sounds a tone.
. "$E2E_DIR/lib.sh"

e2e_xvfb

start_probe() {
  SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
  e2e_window
}
printed() { grep -qx "$1" "$E2E_OUT"; }

start_probe
e2e_keys ctrl+Pause
e2e_ends_at_once "Ctrl+Pause while waiting for a key"

start_probe
e2e_keys Break
e2e_ends_at_once "Break while waiting for a key"

start_probe
"$HOST_PROBE" --close "$E2E_WID"
e2e_ends_at_once "the close button"

start_probe
kill -INT "$E2E_PID"
e2e_ends_at_once "SIGINT while waiting for a key"

start_probe
e2e_keys w  # a tone of 5 s
e2e_until 10 printed "key 119" || e2e_fail "the probe did not read the key"
kill -TERM "$E2E_PID"
e2e_ends_at_once "SIGTERM during a tone"
