#!/usr/bin/env bash
# Waiting for a key sleeps in the event wait rather than spinning.
. "$E2E_DIR/lib.sh"

e2e_xvfb
SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
e2e_window
e2e_keys a  # one key and its beep, then the wait for the next
e2e_until 10 grep -qx "key 97" "$E2E_OUT" || e2e_fail "the probe did not read the key"
sleep 1     # the beep and its rest end

e2e_expect_idle "waiting for a key"

e2e_keys Escape
e2e_wait_exit 30
