#!/usr/bin/env bash
# gerippel --record: a game played in the window, typed as real keys, is
# written as a key script that gerippel-headless plays to the same picture
# with no other argument: the won screen in its random colour, and the frame
# a break came in, with the same exit code. gerippel --replay plays the same
# scripts in the window to the same pictures and exit codes, whatever keys
# are typed meanwhile. A record that cannot be written turns only a 0 into 2.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24

# $1: the record; the headless host's pictures of it in $E2E_TMP/$2/, its
# exit code in REPLAY_RC.
replay_headless() {
  REPLAY_RC=0
  "$GERIPPEL_HEADLESS" --keys-file "$1" --shots "$E2E_TMP/$2" >/dev/null 2>"$E2E_TMP/$2.err" || REPLAY_RC=$?
}

# The numbered picture the headless host took last: the program waited for
# a key there and none came before the break.
last_idle_shot() {
  ls -v "$E2E_TMP/$1"/[0-9]*.png | tail -n 1
}

# The won route, the end screen's Enter a few seconds after it shows, so the
# replay shows it for as long.
record_won() {
  local keys
  mapfile -t keys < <(game_route "$E2E_DIR/../data/routes/won.keys")
  SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --record "$E2E_TMP/won.rec"
  game_window
  game_wait_intro
  game_type enter
  game_type "${keys[@]:1:${#keys[@]}-2}"
  game_expect won-shape "${keys[*]:0:${#keys[@]}-1}"
  game_wait_for 60 game_shows_shape "$E2E_TMP/won-shape.png"
  sleep 1
  e2e_shot "$E2E_TMP/won-window.ppm"
  sleep 2
  game_type enter
  e2e_wait_exit 30
  [ "$E2E_RC" -eq 0 ] || e2e_fail "the won game ended with $E2E_RC, not 0"
}
record_won
head -n 1 "$E2E_TMP/won.rec" | grep -qE '^clock [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}$' ||
  e2e_fail "the record does not start with its clock: $(head -n 1 "$E2E_TMP/won.rec")"
replay_headless "$E2E_TMP/won.rec" won-replay
[ "$REPLAY_RC" -eq 0 ] || e2e_fail "gerippel-headless ended the won record with $REPLAY_RC: $(cat "$E2E_TMP/won-replay.err")"
python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/won-window.ppm" "$E2E_TMP/won-replay/final.png" ||
  e2e_fail "the headless replay does not end on the won screen the window showed, in its colour"
echo "won: the record ($(wc -l <"$E2E_TMP/won.rec") lines) replays to the window's won screen"

# Ctrl+Break while the game waits for a turn's key.
record_break() {
  SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --record "$E2E_TMP/break.rec"
  game_window
  game_wait_intro
  game_type enter
  game_type enter down down left up
  game_expect four-turns "enter enter down down left up"
  game_wait_for 60 game_shows "$E2E_TMP/four-turns.png"
  e2e_shot "$E2E_TMP/break-window.ppm"
  e2e_keys ctrl+Pause
  e2e_wait_exit 10
  [ "$E2E_RC" -eq 255 ] || e2e_fail "the break ended the game with $E2E_RC, not 255"
}
record_break
tail -n 1 "$E2E_TMP/break.rec" | grep -q ' ctrl-break$' || e2e_fail "the record does not end with its break"
replay_headless "$E2E_TMP/break.rec" break-replay
[ "$REPLAY_RC" -eq 255 ] || e2e_fail "gerippel-headless ended the break's record with $REPLAY_RC, not 255"
python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/break-window.ppm" "$(last_idle_shot break-replay)" ||
  e2e_fail "the headless replay does not show the frame the break came in"
echo "break: the record replays to the same frame and 255"

# The window plays both records back as the headless host did, and keys
# typed meanwhile change nothing.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --replay "$E2E_TMP/won.rec"
game_window
game_wait_intro
game_type left left up
game_wait_for 60 game_shows "$E2E_TMP/won-replay/final.png"
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "the won replay ended with $E2E_RC, not 0"
e2e_shot "$E2E_TMP/replay-shot.ppm" 2>/dev/null || true
echo "won: the window's replay shows the same won screen and ends with 0"

SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --replay "$E2E_TMP/break.rec"
game_window
game_wait_for 60 game_shows "$(last_idle_shot break-replay)"
e2e_wait_exit 30
[ "$E2E_RC" -eq 255 ] || e2e_fail "the break's replay ended with $E2E_RC, not 255"
echo "break: the window's replay shows the same frame and ends with 255"

# Ctrl+Break ends a replay at once.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --replay "$E2E_TMP/won.rec"
game_window
game_wait_intro
e2e_keys ctrl+Pause
e2e_ends_at_once "Ctrl+Break in a replay"

# A record that cannot be written: one line, and 2 only after a 0 game.
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --record "$E2E_TMP/no-such-folder/game.rec"
game_window
game_wait_intro
game_type $(game_route "$E2E_DIR/../data/routes/fallen-up.keys")
e2e_wait_exit 60
[ "$E2E_RC" -eq 2 ] || e2e_fail "a game of 0 with an unwritable record ended with $E2E_RC, not 2"
[ "$(wc -l <"$E2E_ERR")" -eq 1 ] && grep -q "^gerippel: cannot write .*no-such-folder/game.rec" "$E2E_ERR" ||
  e2e_fail "not one line about the record: $(cat "$E2E_ERR")"
SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --record "$E2E_TMP/no-such-folder/game.rec"
game_window
game_wait_intro
e2e_keys ctrl+Pause
e2e_ends_at_once "Ctrl+Break with an unwritable record"
grep -q "^gerippel: cannot write" "$E2E_ERR" || e2e_fail "no line about the record: $(cat "$E2E_ERR")"
echo "an unwritable record: 0 becomes 2, 255 stays 255"

# A signal, and the X server going away, while the game waits for a turn's
# key: the game ends with 255 and its record ends with a break there.
end_by() {
  local how=$1
  SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL" --record "$E2E_TMP/$how.rec"
  game_window
  game_wait_intro
  game_type enter enter up
  game_expect one-turn "enter enter up"
  game_wait_for 60 game_shows "$E2E_TMP/one-turn.png"
  case $how in
    sigterm) kill -TERM "$E2E_PID" ;;
    display) kill -KILL "$E2E_XVFB_PID" ;;
  esac
  e2e_wait_exit 10
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$how: the game ended with $E2E_RC, not 255"
  tail -n 1 "$E2E_TMP/$how.rec" | grep -q ' ctrl-break$' || e2e_fail "$how: the record does not end with a break"
  replay_headless "$E2E_TMP/$how.rec" "$how-replay"
  [ "$REPLAY_RC" -eq 255 ] || e2e_fail "$how: gerippel-headless ended the record with $REPLAY_RC, not 255"
  game_same_pictures "$(last_idle_shot "$how-replay")" "$E2E_TMP/one-turn.png" ||
    e2e_fail "$how: the replay waits elsewhere than the game did"
  echo "$how: recorded up to the turn it came in, replayed to 255"
}
end_by sigterm
end_by display
