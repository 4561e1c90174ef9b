#!/usr/bin/env bash
# Without a display the program cannot open graphics: it ends quickly with
# exit code 1 and prints nothing.
. "$E2E_DIR/lib.sh"

check_no_display() {  # check_no_display WHAT ENV-ARGS...
  local what=$1; shift
  local began took
  began=$(e2e_now_ms)
  env "$@" SDL_AUDIODRIVER=dummy "$HOST_PROBE" >"$E2E_OUT" 2>"$E2E_ERR" && E2E_RC=0 || E2E_RC=$?
  took=$(( $(e2e_now_ms) - began ))
  [ "$E2E_RC" -eq 1 ] || e2e_fail "$what: exit code $E2E_RC, not 1"
  [ ! -s "$E2E_OUT" ] && [ ! -s "$E2E_ERR" ] || e2e_fail "$what: the program printed something"
  [ "$took" -lt 5000 ] || e2e_fail "$what: took $took ms"
  echo "$what: exit code 1 after $took ms, nothing printed"
}

check_no_display "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY
check_no_display "a DISPLAY without a server" -u WAYLAND_DISPLAY DISPLAY=:99999
