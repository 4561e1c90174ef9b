#!/usr/bin/env bash
# The window's close button ends the game with 255 at once, whatever it is
# doing: the intro's animation, the title tune, a torch's beep, an end
# screen's wait for Enter. A tone that sounds stops with it.
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
fault_during_intro close
fault_during_tune close
fault_during_beeps close
fault_during_line_input close
