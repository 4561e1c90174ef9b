# Helpers for the tests of what a player or the machine can do to the game:
# close it, signal it, take its sound away, flood it with keys, resize it.
# On top of lib.sh.
#
#   fault_start [VAR=VALUE...]   start the game, its audio recorded by SDL's
#                                disk driver in $FAULT_AUDIO (or as VARs say)
#   fault_tones                  the tones in $FAULT_AUDIO (see tones.awk)
#   fault_expect NAME SCRIPT     the picture the game ends on after the key
#                                script, on the headless host: $E2E_TMP/NAME.png
#   fault_until SECONDS CMD...   e2e_until for checks that cost a screenshot
#   fault_shows PNG              the window shows PNG by its rule of scaling
#   fault_wait_shows SECONDS PNG fail unless the window shows PNG in time
#   fault_wait_intro             the intro's label and logo are in the window
#   fault_type NAME...           type key names of the routes (up, enter, ...)
#   fault_route FILE             a route's key names, one a line
#   fault_play_route FILE WHAT   once the intro shows, type a whole route at
#                                once; the game must end with 0
#   fault_act_now ACTION         close, TERM or INT, now
#   fault_act_on_sound ACTION    the same as soon as a tone begins
#   fault_ends_at_once WHAT      the act ended the game with 255 within 0.5 s
#   fault_during_intro ACTION ... fault_during_line_input ACTION
#                                the act at one moment of a game, checked
. "$E2E_DIR/lib.sh"

FAULT_AUDIO=$E2E_TMP/audio.raw
FAULT_ACT_PID=
FAULT_DIFFER=

# The act helper may still wait for a sound when a test fails.
fault_cleanup() {
  if [ -n "$FAULT_ACT_PID" ]; then kill "$FAULT_ACT_PID" 2>/dev/null || true; fi
  e2e_cleanup
}
trap fault_cleanup EXIT

fault_start() {
  rm -f "$FAULT_AUDIO"
  e2e_start env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$FAULT_AUDIO" "$@" "$GERIPPEL"
}

fault_tones() {
  od -An -v -td2 -w2 "$FAULT_AUDIO" | awk -f "$E2E_DIR/tones.awk"
}

fault_expect() {
  local name=$1 script=$2 rc=0
  rm -rf "$E2E_TMP/headless-$name"
  # The clock only seeds the random numbers: the intro's sparkle and the
  # colours of two end screens, none of which the tests compare.
  "$GERIPPEL_HEADLESS" --keys "$script" --clock 12:00:00 --shots "$E2E_TMP/headless-$name" \
    >/dev/null 2>"$E2E_TMP/headless-$name.err" || rc=$?
  # 124: the game waits for a key the script does not have.
  [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] ||
    e2e_fail "gerippel-headless ended with $rc: $(cat "$E2E_TMP/headless-$name.err")"
  cp "$E2E_TMP/headless-$name/final.png" "$E2E_TMP/$name.png"
}

# Every try of such a check takes a screenshot and compares it: a few a
# second leave the machine to the game.
fault_until() {
  local seconds=$1; shift
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@" >/dev/null 2>&1; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.25
  done
}

# The window shows the 640x480 picture by its rule of scaling (the largest
# 4:3 box, centred, black around it; exact at whole factors, sharp at
# others). What differs stays in FAULT_DIFFER.
fault_shows() {
  e2e_shot "$E2E_TMP/shot.ppm" || return 1
  FAULT_DIFFER=$(python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/shot.ppm" "$1" 2>&1) && return
  return 1
}

fault_wait_shows() {
  local seconds=$1 png=$2
  FAULT_DIFFER=
  fault_until "$seconds" fault_shows "$png" ||
    e2e_fail "the window does not show ${png##*/} after ${seconds}s: ${FAULT_DIFFER:-no screenshot}"
}

fault_wait_intro() {
  shows_intro() {
    e2e_shot "$E2E_TMP/intro.ppm" && [ "$(convert "$E2E_TMP/intro.ppm" -format %k info:)" -gt 2 ]
  }
  fault_until 30 shows_intro || e2e_fail "the window does not show the intro"
}

# The routes' key names as X key names.
fault_type() {
  e2e_x_keys "$@"
  e2e_keys "${E2E_X_KEYS[@]}"
}

fault_route() {
  tr -s ' \t' '\n\n' <"$1" | sed '/^$/d'
}

fault_play_route() {
  local route=$1 what=$2 keys
  mapfile -t keys < <(fault_route "$route")
  fault_wait_intro
  fault_type "${keys[@]}"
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
  python3 "$E2E_DIR/fault_act.py" "$E2E_PID" "$E2E_WID" "$1" "$FAULT_AUDIO" >"$E2E_TMP/act" 2>&1 &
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
  fault_start
  e2e_window
  fault_wait_intro
  fault_act_now "$1"
  fault_ends_at_once "$1 during the intro"
}

# The act falls right after the tune's first note begins; the recording
# then holds less than the tune's 2.5 s of sound.
fault_during_tune() {
  local what="$1 during the title tune"
  fault_start
  e2e_window
  fault_wait_intro
  fault_act_on_sound "$1"
  fault_type enter
  fault_ends_at_once "$what"
  fault_tones >"$E2E_TMP/tones"
  awk '$1 == "tone" { n++; len = $3 } END { exit !(n == 1 && len < 2500 * 48) }' "$E2E_TMP/tones" ||
    e2e_fail "$what: the tune did not stop: $(cat "$E2E_TMP/tones")"
}

# The figure steps onto torch 2 and stays there for ten more turns: eleven
# beeps of 90 ms back to back. The act falls right after the first begins;
# the recording then holds fewer than eleven.
fault_during_beeps() {
  local what="$1 during a torch beep" tune_over i beeps
  fault_start
  e2e_window
  fault_wait_intro
  fault_type enter
  # Once the tune has played, the title's wait ends on the Enter already
  # typed and the game waits for the first turn's key.
  for ((i = 0; i < 30; i++)); do
    tune_over=$(fault_tones | grep -c '^tone [0-9]* 120000$') || true
    [ "$tune_over" -eq 0 ] || break
    sleep 1
  done
  [ "$tune_over" -eq 1 ] || e2e_fail "$what: the tune did not play"
  fault_act_on_sound "$1"
  fault_type down down left left left left left space space space space space space space space space space
  fault_ends_at_once "$what"
  # Every tone after the tune is a beep; the last may be too short to show
  # its pitch.
  fault_tones >"$E2E_TMP/tones"
  beeps=$(($(grep -c '^tone' "$E2E_TMP/tones") - 1))
  [ "$beeps" -ge 1 ] && [ "$beeps" -lt 11 ] ||
    e2e_fail "$what: $beeps beeps in the recording, not 1 to 10: $(cat "$E2E_TMP/tones")"
  echo "$what: $beeps of 11 beeps sounded"
}

fault_during_key_wait() {
  fault_expect turn-3 "enter up up left"
  fault_start
  e2e_window
  fault_wait_intro
  fault_type enter up up left
  fault_wait_shows 60 "$E2E_TMP/turn-3.png"
  fault_act_now "$1"
  fault_ends_at_once "$1 during a key wait"
}

# The end screen's wait for Enter after the figure fell off the bottom.
fault_during_line_input() {
  fault_expect fallen "enter down down down down down down"
  fault_start
  e2e_window
  fault_wait_intro
  fault_type enter down down down down down down
  fault_wait_shows 60 "$E2E_TMP/fallen.png"
  fault_act_now "$1"
  fault_ends_at_once "$1 during the line input"
}
