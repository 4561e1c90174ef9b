#!/usr/bin/env bash
# The display going away ends the game with 255 at once, as the close
# button does: the window destroyed by another program (xdotool windowclose)
# during the intro's animation and during a turn's wait for a key, and the
# X server killed under it at the same moments.
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
fault_during_intro destroy
fault_during_key_wait destroy
for moment in fault_during_intro fault_during_key_wait; do
  e2e_stop_xvfb
  e2e_xvfb
  export FAULT_X_SERVER=$E2E_XVFB_PID
  "$moment" server
done
