#!/usr/bin/env bash
# Ctrl+Break while the title's tune plays ends the game at once with exit
# code 255, the tune cut short.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
game_record
game_window
game_wait_intro
game_type enter
tune_sounds() { game_audio | grep -q '^sound .* open$'; }
e2e_until 30 tune_sounds || e2e_fail "the tune does not sound"

e2e_keys ctrl+Pause
began=$(e2e_now_ms)
e2e_until 0.5 e2e_gone || e2e_fail "the game still runs 0.5 s after Ctrl+Break"
took=$(( $(e2e_now_ms) - began ))
e2e_wait_exit 1
[ "$E2E_RC" -eq 255 ] || e2e_fail "exit code $E2E_RC after Ctrl+Break, not 255"
game_audio | awk '$1 == "sound" { n++; len = $3 } END { exit !(n == 1 && len < 2500) }' ||
  { game_audio; e2e_fail "the tune was not cut short: the break did not come while it played"; }
echo "Ctrl+Break during the tune: exit code 255 after $took ms"
