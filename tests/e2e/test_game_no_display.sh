#!/usr/bin/env bash
# With no display to open, graphics cannot start: the game ends at once with
# exit code 1, writes nothing, and leaves nothing of its own running. Once
# without DISPLAY, once with a DISPLAY that no X server serves.
. "$E2E_DIR/lib.sh"

# A display number no server answers on.
absent=6000
while DISPLAY=:$absent xdotool getdisplaygeometry >/dev/null 2>&1; do absent=$((absent + 1)); done

for display in "" ":$absent"; do
  case=${display:-"no DISPLAY"}
  # In a session of its own, so whatever it might leave behind can be found
  # by the session's id, the game's process id.
  began=$(e2e_now_ms)
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} \
    setsid --wait sh -c 'echo $$ >"$0"; exec "$1"' "$E2E_TMP/session" "$GERIPPEL" \
    >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
  took=$(( $(e2e_now_ms) - began ))
  [ "$rc" -eq 1 ] || e2e_fail "$case: exit code $rc, not 1"
  [ ! -s "$E2E_OUT" ] && [ ! -s "$E2E_ERR" ] || e2e_fail "$case: the game wrote something"
  [ "$took" -lt 5000 ] || e2e_fail "$case: the game took $took ms to give up"
  # ps ends with 1 when no process is in the session.
  left=$(ps -o pid=,args= -s "$(cat "$E2E_TMP/session")") || [ $? -eq 1 ] || e2e_fail "$case: ps failed"
  [ -z "$left" ] || e2e_fail "$case: still running after the game: $left"
  echo "$case: exit code 1 after $took ms, nothing written, nothing left running"
done
