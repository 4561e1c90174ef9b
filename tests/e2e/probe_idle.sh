#!/usr/bin/env bash
# Waiting for a key sleeps in the event wait rather than spinning.
. "$E2E_DIR/lib.sh"

e2e_xvfb
SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
e2e_window
e2e_keys a  # one key and its beep, then the wait for the next
e2e_until 10 grep -qx "key 97" "$E2E_OUT" || e2e_fail "the probe did not read the key"
sleep 1     # the beep and its rest end

ticks_per_second=$(getconf CLK_TCK)
before=$(e2e_cpu_ticks)
sleep 5
used=$(( $(e2e_cpu_ticks) - before ))
echo "CPU while waiting for a key: $used ticks in 5 s ($ticks_per_second ticks a second)"
# A wait that polls instead of sleeping burns a whole core; a tenth of one
# leaves room for a loaded or sanitized build. bench/run holds the real goal.
[ $(( used * 10 )) -le $(( 5 * ticks_per_second )) ] || e2e_fail "waiting for a key used $used ticks in 5 s"

e2e_keys Escape
e2e_wait_exit 30
