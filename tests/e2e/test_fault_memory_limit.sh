#!/usr/bin/env bash
# Under a limit on its address space (ulimit -v) the game never crashes: at
# each limit it either plays a whole game to exit code 0 or, where it cannot
# get the memory to start its graphics, ends with exit code 1. At about 32 MB
# the window opens but no thread can start (a thread's stack alone is 8 MB):
# the game plays on without them.
. "$E2E_DIR/fault_lib.sh"

# A sanitizer's shadow memory alone is larger than these limits.
if ldd "$GERIPPEL" | grep -qE 'lib(a|ub|t)san'; then
  echo "a sanitizer build: its shadow memory does not fit a memory limit; nothing to check"
  exit 0
fi

e2e_xvfb
for kib in 32000 500000 1000000 2000000; do
  e2e_audio_pipe "$GAME_AUDIO"
  e2e_start bash -c 'ulimit -v "$1" && shift && exec "$@"' limit "$kib" \
    env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_AUDIO_PIPE" "$GERIPPEL"
  if ! E2E_WID=$(timeout 30 xdotool search --sync --name '^Das Gerippel$' | head -n 1) || [ -z "$E2E_WID" ]; then
    e2e_wait_exit 30
    [ "$E2E_RC" -eq 1 ] || e2e_fail "ulimit -v $kib: no window, and exit code $E2E_RC, not 1"
    echo "ulimit -v $kib: no window, exit code 1"
    continue
  fi
  xdotool windowfocus --sync "$E2E_WID"
  fault_play_route "$E2E_DIR/../data/routes/won.keys" "ulimit -v $kib"
  echo "ulimit -v $kib: a whole game to exit code 0"
done
