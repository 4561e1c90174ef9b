#!/usr/bin/env bash
# X displays of every colour depth: at 15, 16, 24 and 30 bits the window
# shows the picture (at 30 SDL shows the window's surface through its
# renderer, as X cannot take it as it is); at 8 bits, where SDL can draw no
# window at all, the game ends with exit code 1 and says so in its line.
. "$E2E_DIR/lib.sh"

e2e_pattern
for depth in 15 16 24 30; do
  e2e_xvfb "1280x1024x$depth"
  SDL_AUDIODRIVER=dummy e2e_start "$HOST_PROBE"
  e2e_window
  e2e_expect_picture "depth $depth: the window does not show the picture" "$E2E_TMP/pattern.ppm"
  e2e_keys Escape
  e2e_wait_exit 30
  [ "$E2E_RC" -eq 0 ] || e2e_fail "depth $depth: exit code $E2E_RC after Esc"
  e2e_stop_xvfb
  echo "depth $depth: the window shows the picture"
done

e2e_xvfb 1024x768x8
rc=0
SDL_AUDIODRIVER=dummy timeout 10 "$GERIPPEL" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
[ "$rc" -eq 1 ] || e2e_fail "depth 8: exit code $rc, not 1"
[ "$(wc -l <"$E2E_ERR")" -eq 1 ] &&
  grep -q "^gerippel: cannot open a window: .* depth 8 (X display $DISPLAY" "$E2E_ERR" ||
  e2e_fail "depth 8: not the one line that says why"
echo "depth 8: exit code 1: $(cat "$E2E_ERR")"
