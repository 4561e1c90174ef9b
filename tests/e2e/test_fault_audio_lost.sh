#!/usr/bin/env bash
# An audio device lost in the middle of a tone: the game lets it go and plays
# on, to the end of a game with exit code 0, and its next tone opens the
# device again. SDL's disk driver reports its device lost when a write fails:
# here when the reader of a pipe goes away in the middle of the tune's second
# note (a new reader then hears the rest of the tune from its third note and
# the beeps), and when every write fails (/dev/full, at every tone).
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
# SDL's disk driver says so when it opens its file.
opened() { grep -qF "Writing to file [$1]" "$E2E_ERR"; }
# The game lets a lost device go: it no longer has its file open.
lets_go() { [ -z "$(find "/proc/$E2E_PID/fd" -lname "$1" 2>/dev/null)" ]; }

# play_on_after_loss WHAT DEVICE-FILE [AFTER...]: open, lost, let go, the
# command AFTER, then a whole game.
play_on_after_loss() {
  local what=$1 device=$2 keys
  shift 2
  mapfile -t keys < <(game_route "$E2E_DIR/../data/routes/won.keys")
  game_record SDL_DISKAUDIOFILE="$device"
  e2e_window
  game_wait_intro
  game_type enter  # ends the intro and, read again, the title's wait; the tune opens the device
  e2e_until 30 opened "$device" || e2e_fail "$what: the game never opened the device"
  e2e_until 30 lets_go "$device" || e2e_fail "$what: the game still holds the lost device"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$what: the game ended when the device was lost"
  [ $# -eq 0 ] || "$@"
  game_type "${keys[@]:1}"  # the rest of the won route
  e2e_wait_exit 60
  [ "$E2E_RC" -eq 0 ] || e2e_fail "$what: exit code $E2E_RC, not 0"
  echo "$what: the device let go, the game played on, exit code 0"
}

# 0.5 s of the stream: 24,000 samples of 2 bytes. The tune starts a few
# buffers in, so the reader leaves during its second note.
# The new reader holds a write end of its own, so that the pipe never ends
# when the device closes between tones.
mkfifo "$E2E_TMP/pipe"
head -c 48000 "$E2E_TMP/pipe" >"$E2E_TMP/heard.raw" &
READER_PID=
new_reader() {
  cat <>"$E2E_TMP/pipe" >"$E2E_TMP/after.raw" &
  READER_PID=$!
}
reader_cleanup() {
  if [ -n "$READER_PID" ]; then kill "$READER_PID" 2>/dev/null || true; fi
  fault_cleanup
}
trap reader_cleanup EXIT
play_on_after_loss "a pipe whose reader goes away" "$E2E_TMP/pipe" new_reader
GAME_AUDIO=$E2E_TMP/heard.raw game_audio >"$E2E_TMP/tones"
grep -q '^tone [0-9]* [0-9]* open$' "$E2E_TMP/tones" ||
  e2e_fail "the reader did not leave in the middle of a tone: $(cat "$E2E_TMP/tones")"
# What the reader has not yet written out comes within moments.
heard_rest() { GAME_AUDIO=$E2E_TMP/after.raw game_audio 495:400+440:650+330:650 rest:300 220:90 220:90 220:90 220:90; }
e2e_until 5 heard_rest || { heard_rest || true; e2e_fail "the new reader did not hear the rest of the tune and the beeps"; }
echo "the new reader heard the tune from its third note on, and four beeps"

play_on_after_loss "a device where every write fails" /dev/full
