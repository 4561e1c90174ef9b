#!/usr/bin/env bash
# A sound server that goes away and comes back: the game plays on, and its
# next tone once the server is back sounds again. A PulseAudio server of the
# test's own (a null sink, its monitor recorded by parec) is killed in the
# middle of the title tune and started again at once; and in a second game it
# is not there at the first tone and starts once the tune is over. Either
# way the four torch beeps of a won game are heard afterwards, 220 Hz for
# 90 ms each.
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
# A runtime folder and a socket of its own; as root (CI) too.
pulse=$E2E_TMP/pulse
mkdir -p -m 700 "$pulse/home"
export PULSE_SERVER=unix:$pulse/native
PULSE_PID=
RECORDER_PID=
RECORDING=
# The environment of the server, its tools and the game, so that none of
# them touches the user's own; env runs each as that process itself, so its
# process id is the one to stop.
with_pulse=(env HOME="$pulse/home" XDG_RUNTIME_DIR="$pulse" PULSE_RUNTIME_PATH="$pulse")

# pulse_start NAME: the server, and its sound recorded in $E2E_TMP/NAME.raw
# as the game's stream is: 16-bit mono at 48 kHz, unchanged on the way.
pulse_start() {
  "${with_pulse[@]}" pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit \
    --log-target=stderr \
    -L "module-null-sink sink_name=speaker rate=48000 channels=1" \
    -L "module-native-protocol-unix socket=$pulse/native auth-anonymous=1" \
    2>>"$E2E_TMP/pulse.log" &
  PULSE_PID=$!
  e2e_until 30 "${with_pulse[@]}" pactl info || e2e_fail "PulseAudio did not start: $(tail -n 5 "$E2E_TMP/pulse.log")"
  RECORDING=$E2E_TMP/$1.raw
  "${with_pulse[@]}" parec -d speaker.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=10 \
    >"$RECORDING" &
  RECORDER_PID=$!
  e2e_until 30 test -s "$RECORDING" || e2e_fail "parec records nothing"
}

pulse_stop() {
  local pid
  for pid in $RECORDER_PID $PULSE_PID; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  RECORDER_PID= PULSE_PID=
}

pulse_cleanup() {
  pulse_stop
  fault_cleanup
}
trap pulse_cleanup EXIT

mapfile -t keys < <(game_route "$E2E_DIR/../data/routes/won.keys")
turns=("${keys[@]:1:${#keys[@]} - 2}")  # between the intro's Enter and the end screen's

# heard_after WHAT: a whole won game, ended with 0, and its four beeps of
# 220 Hz for 90 ms in the recording after whatever came of the tune. The
# server's stream of 4 ms buffers drops out now and then on a busy machine,
# which splits a beep into pieces (some too short to tell their pitch) and
# loses a little of it, so the beeps are measured together: after the
# tune's last note, every pitch is 220 Hz (within 1%), 300 to 370 ms of sound
# in all (4 x 90 ms is 360).
heard_after() {
  local what=$1
  # Keys far enough apart that each beep stands alone; the last Enter once
  # the server has played what it still holds.
  GAME_KEY_DELAY=40 game_type "${turns[@]}"
  sleep 2
  game_type enter
  e2e_wait_exit 60
  [ "$E2E_RC" -eq 0 ] || e2e_fail "$what: exit code $E2E_RC, not 0"
  kill "$RECORDER_PID" 2>/dev/null || true
  wait "$RECORDER_PID" 2>/dev/null || true
  RECORDER_PID=
  python3 "$E2E_DIR/tone_analysis.py" "$RECORDING" >"$E2E_TMP/tones"
  # part START LENGTH HZ for each pitch of each tone; 0 Hz for a piece too
  # short to tell
  awk '
    function beep(hz) { return hz >= 217.8 && hz <= 222.2 }
    $1 == "part" && $4 > 0 && !beep($4) { sound = 0; beeps = 0; next }  # the tune
    $1 == "part" { sound += $3; beeps += beep($4) }
    END { exit !(beeps > 0 && sound >= 300 * 48 && sound <= 370 * 48) }
  ' "$E2E_TMP/tones" || e2e_fail "$what: the beeps are not heard: $(cat "$E2E_TMP/tones")"
  echo "$what: $(awk '$1 == "part" && $4 >= 217.8 && $4 <= 222.2 { s += $3 } END { printf "%.1f", s / 48 }' \
    "$E2E_TMP/tones") ms of 220 Hz, in $(grep -c '^tone' "$E2E_TMP/tones") stretch(es) of sound with the tune's"
  pulse_stop
}

# Sounding now: the last sample recorded is not 0.
recording_sounds() { GAME_AUDIO=$RECORDING game_sounding; }

# The server killed in the middle of the tune, while a note sounds, and
# started again at once.
pulse_start before
e2e_start "${with_pulse[@]}" SDL_AUDIODRIVER=pulseaudio "$GERIPPEL"
e2e_window
game_wait_intro
game_type enter  # ends the intro and, read again, the title's wait
e2e_until 30 recording_sounds || e2e_fail "the tune does not sound: $(tail -n 5 "$E2E_TMP/pulse.log")"
began=$(e2e_now_ms)
sleep 0.5  # in the second note
pulse_stop
python3 "$E2E_DIR/tone_analysis.py" "$E2E_TMP/before.raw" >"$E2E_TMP/tones"
grep -q '^tone [0-9]* [0-9]* open$' "$E2E_TMP/tones" ||
  e2e_fail "the server did not go away during a tone: $(cat "$E2E_TMP/tones")"
pulse_start after
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended when the server went away"
# The beeps once the tune (2.85 s with its pause) is over.
while [ "$(e2e_now_ms)" -lt $((began + 3000)) ]; do sleep 0.05; done
heard_after "the server killed during the tune and started again"

# No server at the tune; it starts once the tune is over.
e2e_start "${with_pulse[@]}" SDL_AUDIODRIVER=pulseaudio "$GERIPPEL"
e2e_window
game_wait_intro
game_type enter
sleep 3.5  # the tune is over
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended without a server"
pulse_start late
heard_after "the server started after the tune"
