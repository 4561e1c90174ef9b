#!/usr/bin/env bash
# A flood of keys: 10,000 arrow keys typed into the window as fast as X takes
# them, from the title tune on, far faster than the game's turns and beeps
# can follow. Every key is one turn, in order, none lost: the game ends up
# where the headless host ends up after the same keys, with as many torch
# beeps, and four more steps down make it fall off the field.
. "$E2E_DIR/fault_lib.sh"

# From the start (360, 380) right to (600, 380) and down to (600, 440), then
# laps of the rectangle from (200, 200) to (600, 440): up, left along the
# top over torch 1 at (200, 200), down, right along the bottom. The dog,
# 10 px per axis a turn against the figure's 20, trails inside the lap and
# never catches it. A lap is 64 keys and one beep, so the number of beeps
# counts the laps and the picture tells the turn within the last one.
repeat() { local i; for ((i = 0; i < $2; i++)); do echo "$1"; done; }
{
  repeat right 12
  repeat down 3
  for ((lap = 0; lap < 157; lap++)); do
    repeat up 12; repeat left 20; repeat down 12; repeat right 20
  done
} >"$E2E_TMP/laps"
mapfile -t -n 10000 flood <"$E2E_TMP/laps"
ending=(down down down down)

# The headless host's queue drops keys beyond 4096 as the PC's does: hand it
# the keys in chunks that its turns and beeps (16 laps at most, 1.5 s) take
# in before the next.
headless() {  # headless NAME KEY...: final.png and the tone log of the keys
  local name=$1; shift
  printf '%s\n' enter "$@" | awk 'NR > 1 && NR % 1000 == 2 { print "+2000" } { print }' >"$E2E_TMP/$name.keys"
  "$GERIPPEL_HEADLESS" --keys-file "$E2E_TMP/$name.keys" --clock 12:00:00 --shots "$E2E_TMP/$name" \
    --sound-log "$E2E_TMP/$name.log" >/dev/null 2>&1 || true
  [ -s "$E2E_TMP/$name/final.png" ] || e2e_fail "gerippel-headless made no picture of $name"
}
headless flood "${flood[@]}"
headless fallen "${flood[@]}" "${ending[@]}"
beeps=$(grep -c ' 220 90$' "$E2E_TMP/flood.log") || true
[ "$beeps" -gt 100 ] || e2e_fail "the flood lights a torch only $beeps times on the headless host"

e2e_xvfb
game_record
e2e_window
game_wait_intro
game_type enter  # ends the intro and, read again, the title's wait
began=$(e2e_now_ms)
e2e_x_keys "${flood[@]}"
xdotool key --delay 0 "${E2E_X_KEYS[@]}"
typed=$(e2e_now_ms)
echo "10,000 keys typed in $((typed - began)) ms"

# The tune, then one beep a lap. Counted only once the picture is right, as
# the recording takes a while to read.
heard=
all_turns_taken() {
  game_shows "$E2E_TMP/flood/final.png" || return 1
  heard=$(($(game_audio | grep -c '^tone') - 1))
  [ "$heard" -eq "$beeps" ]
}
game_until 180 all_turns_taken ||
  e2e_fail "the game is not where 10,000 turns take it (${GAME_DIFFER:-no} pixels differ, ${heard:-no count of} beeps of $beeps)"
echo "all 10,000 turns and $beeps beeps taken $(($(e2e_now_ms) - began)) ms after the first key"

game_type "${ending[@]}"
game_wait_for 30 game_shows "$E2E_TMP/fallen/final.png"
game_type enter
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC, not 0"
