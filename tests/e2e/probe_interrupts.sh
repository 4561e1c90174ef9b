#!/usr/bin/env bash
# Ctrl+Break, the window's close button, SIGINT and SIGTERM end the program
# with exit code 255 at once, whether it waits for a key or sounds a tone.
. "$E2E_DIR/lib.sh"

e2e_xvfb

start_probe() {
  SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
  e2e_window
}
# ends_at_once WHAT: the program ends with 255 within half a second.
ends_at_once() {
  local began took
  began=$(e2e_now_ms)
  e2e_until 0.5 e2e_gone || e2e_fail "$1: the program still runs after 0.5 s"
  took=$(( $(e2e_now_ms) - began ))
  e2e_wait_exit 1
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$1: exit code $E2E_RC, not 255"
  echo "$1: exit code 255 after $took ms"
}
printed() { grep -qx "$1" "$E2E_OUT"; }

start_probe
e2e_keys ctrl+Pause
ends_at_once "Ctrl+Pause while waiting for a key"

start_probe
e2e_keys Break
ends_at_once "Break while waiting for a key"

start_probe
"$HOST_PROBE" --close "$E2E_WID"
ends_at_once "the close button"

start_probe
kill -INT "$E2E_PID"
ends_at_once "SIGINT while waiting for a key"

start_probe
e2e_keys w  # a tone of 5 s
e2e_until 10 printed "key 119" || e2e_fail "the probe did not read the key"
kill -TERM "$E2E_PID"
ends_at_once "SIGTERM during a tone"
