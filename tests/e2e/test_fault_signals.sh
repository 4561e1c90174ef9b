#!/usr/bin/env bash
# SIGTERM and SIGINT end the game with 255 at once, during the intro's
# animation, the title tune and a turn's wait for a key. A tone that sounds
# stops with it.
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
for signal in TERM INT; do
  fault_during_intro "$signal"
  fault_during_tune "$signal"
  fault_during_key_wait "$signal"
done
