# Helpers for the tests of what a player or the machine can do to the game:
# close it, signal it, take its sound away, flood it with keys, resize it.
# On top of game_lib.sh.
#
#   fault_play_route FILE WHAT   once the intro shows, type a whole route at
#                                once; the game must end with 0
#   fault_act_now ACTION         close, TERM or INT, now
#   fault_act_on_sound ACTION    the same as soon as a tone begins
#   fault_ends_at_once WHAT      the act ended the game with 255 within 0.5 s
#   fault_during_intro ACTION ... fault_during_line_input ACTION
#                                the act at one moment of a game, checked
. "$E2E_DIR/game_lib.sh"

FAULT_ACT_PID=

# The act helper may still wait for a sound when a test fails.
fault_cleanup() {
  if [ -n "$FAULT_ACT_PID" ]; then kill "$FAULT_ACT_PID" 2>/dev/null || true; fi
  e2e_cleanup
}
trap fault_cleanup EXIT

fault_play_route() {
  local route=$1 what=$2 keys
  mapfile -t keys < <(game_route "$route")
  game_wait_intro
  game_type "${keys[@]}"
  e2e_wait_exit 60
  [ "$E2E_RC" -eq 0 ] || e2e_fail "$what: exit code $E2E_RC after ${route##*/}, not 0"
}

fault_act_now() {
  python3 "$E2E_DIR/fault_act.py" "$E2E_PID" "$E2E_WID" "$1" >"$E2E_TMP/act" 2>&1 &
  FAULT_ACT_PID=$!
}

# Returns once the helper knows how far the recording goes: the act falls
# on the next tone that begins after that.
fault_act_on_sound() {
  python3 "$E2E_DIR/fault_act.py" "$E2E_PID" "$E2E_WID" "$1" "$GAME_AUDIO" >"$E2E_TMP/act" 2>&1 &
  FAULT_ACT_PID=$!
  e2e_until 30 grep -qx ready "$E2E_TMP/act" || e2e_fail "the act helper did not start: $(cat "$E2E_TMP/act")"
}

fault_ends_at_once() {
  local what=$1 took
  wait "$FAULT_ACT_PID" || e2e_fail "$what: $(cat "$E2E_TMP/act")"
  FAULT_ACT_PID=
  took=$(sed -n 's/^gone after \([0-9]*\) ms$/\1/p' "$E2E_TMP/act")
  [ -n "$took" ] || e2e_fail "$what: the game did not end: $(tail -n 1 "$E2E_TMP/act")"
  [ "$took" -le 500 ] || e2e_fail "$what: the game took $took ms to end"
  e2e_wait_exit 5
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$what: exit code $E2E_RC, not 255"
  echo "$what: exit code 255 after $took ms"
}

# The moments of a game, each with the act in it.

fault_during_intro() {
  game_record
  e2e_window
  game_wait_intro
  fault_act_now "$1"
  fault_ends_at_once "$1 during the intro"
}

# The act falls right after the tune's first note begins; the recording
# then holds less than the tune's 2.5 s of sound.
fault_during_tune() {
  local what="$1 during the title tune"
  game_record
  e2e_window
  game_wait_intro
  fault_act_on_sound "$1"
  game_type enter
  fault_ends_at_once "$what"
  game_audio >"$E2E_TMP/tones"
  awk '$1 == "tone" { n++; len = $3 } END { exit !(n == 1 && len < 2500 * 48) }' "$E2E_TMP/tones" ||
    e2e_fail "$what: the tune did not stop: $(cat "$E2E_TMP/tones")"
}

# The figure steps onto torch 2 and stays there for ten more turns: eleven
# beeps of 90 ms back to back. The act falls right after the first begins;
# the recording then holds fewer than eleven.
fault_during_beeps() {
  local what="$1 during a torch beep" tune_over i beeps
  game_record
  e2e_window
  game_wait_intro
  game_type enter
  # Once the tune has played, the title's wait ends on the Enter already
  # typed and the game waits for the first turn's key.
  for ((i = 0; i < 30; i++)); do
    tune_over=$(game_audio | grep -c '^tone [0-9]* 120000$') || true
    [ "$tune_over" -eq 0 ] || break
    sleep 1
  done
  [ "$tune_over" -eq 1 ] || e2e_fail "$what: the tune did not play"
  fault_act_on_sound "$1"
  game_type down down left left left left left space space space space space space space space space space
  fault_ends_at_once "$what"
  # Every tone after the tune is a beep; the last may be too short to show
  # its pitch.
  game_audio >"$E2E_TMP/tones"
  beeps=$(($(grep -c '^tone' "$E2E_TMP/tones") - 1))
  [ "$beeps" -ge 1 ] && [ "$beeps" -lt 11 ] ||
    e2e_fail "$what: $beeps beeps in the recording, not 1 to 10: $(cat "$E2E_TMP/tones")"
  echo "$what: $beeps of 11 beeps sounded"
}

# A new game played to its third turn, where it waits for a key.
fault_reach_key_wait() {
  game_expect turn-3 "enter up up left"
  game_record
  e2e_window
  game_wait_intro
  game_type enter up up left
  game_wait_for 60 game_shows "$E2E_TMP/turn-3.png"
}

fault_during_key_wait() {
  fault_reach_key_wait
  fault_act_now "$1"
  fault_ends_at_once "$1 during a key wait"
}

# The end screen's wait for Enter after the figure fell off the bottom.
fault_during_line_input() {
  game_expect fallen "enter down down down down down down"
  game_record
  e2e_window
  game_wait_intro
  game_type enter down down down down down down
  game_wait_for 60 game_shows "$E2E_TMP/fallen.png"
  fault_act_now "$1"
  fault_ends_at_once "$1 during the line input"
}
