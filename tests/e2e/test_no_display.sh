#!/usr/bin/env bash
# Where no window can open, graphics cannot start: the game ends at once
# with exit code 1, and the program says why in one line on stderr (SDL's
# error and the displays it tried), nothing else, and leaves nothing of its
# own running. Without DISPLAY, with a DISPLAY or a WAYLAND_DISPLAY that
# nothing serves (with and without XDG_RUNTIME_DIR, where libwayland would
# print a line of its own), with an empty SDL_VIDEODRIVER, and with SDL's
# video drivers that show no picture, with and without a display they could
# have used.
. "$E2E_DIR/lib.sh"

# A display number no server answers on.
absent=6000
while DISPLAY=:$absent xdotool getdisplaygeometry >/dev/null 2>&1; do absent=$((absent + 1)); done
nowhere=gerippel-e2e-nowhere-$$
mkdir -m 700 "$E2E_TMP/xdg"

# check WHAT EXPECTED ENV-ARGS...: the one line holds each |-separated part
# of EXPECTED.
check() {
  local what=$1 expected=$2 began took rc=0 line part
  shift 2
  # In a session of its own, so whatever it might leave behind can be found
  # by the session's id, the game's process id. A game that plays unseen
  # ends by the timeout, with 124.
  began=$(e2e_now_ms)
  env "$@" SDL_AUDIODRIVER=dummy timeout 10 setsid --wait sh -c 'echo $$ >"$0"; exec "$1"' "$E2E_TMP/session" \
    "$GERIPPEL" >"$E2E_OUT" 2>"$E2E_ERR" || rc=$?
  took=$(( $(e2e_now_ms) - began ))
  [ "$rc" -eq 1 ] || e2e_fail "$what: exit code $rc, not 1"
  [ ! -s "$E2E_OUT" ] || e2e_fail "$what: the game wrote on stdout"
  [ "$(wc -l <"$E2E_ERR")" -eq 1 ] || e2e_fail "$what: not one line on stderr"
  line=$(cat "$E2E_ERR")
  [[ $line == "gerippel: cannot open a window: "* ]] || e2e_fail "$what: the line does not say why: $line"
  LC_ALL=C grep -q '[[:cntrl:]]' <<<"$line" && e2e_fail "$what: control characters in the line: $line"
  IFS='|' read -r -a parts <<<"$expected"
  for part in "${parts[@]}"; do
    [[ $line == *"$part"* ]] || e2e_fail "$what: the line lacks \"$part\": $line"
  done
  [ "$took" -lt 5000 ] || e2e_fail "$what: the game took $took ms to give up"
  # ps ends with 1 when no process is in the session.
  left=$(ps -o pid=,args= -s "$(cat "$E2E_TMP/session")") || [ $? -eq 1 ] || e2e_fail "$what: ps failed"
  [ -z "$left" ] || e2e_fail "$what: still running after the game: $left"
  echo "$what: exit code 1 after $took ms: $line"
}

no_display=(-u DISPLAY -u WAYLAND_DISPLAY)
check "no DISPLAY" "not available|DISPLAY is not set|WAYLAND_DISPLAY is not set" "${no_display[@]}"
check "a DISPLAY without a server" "not available|X display :$absent" -u WAYLAND_DISPLAY DISPLAY=:$absent
check "a DISPLAY with control characters" 'X display :1\n\x1b[2J' -u WAYLAND_DISPLAY DISPLAY=$':1\n\e[2J'
check "a WAYLAND_DISPLAY without a compositor" "not available|Wayland display $nowhere" \
  -u DISPLAY WAYLAND_DISPLAY=$nowhere XDG_RUNTIME_DIR="$E2E_TMP/xdg"
# libwayland's own complaint comes in the line, not on a line of its own.
check "a WAYLAND_DISPLAY without XDG_RUNTIME_DIR" "Wayland display $nowhere; libwayland: |XDG_RUNTIME_DIR" \
  -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=$nowhere
check "SDL_VIDEODRIVER=wayland without XDG_RUNTIME_DIR" "wayland not available|libwayland: |XDG_RUNTIME_DIR" \
  "${no_display[@]}" -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=wayland
# Empty, it chooses nothing: SDL would try all its drivers, Wayland's and
# the offscreen one too.
check "an empty SDL_VIDEODRIVER" "x11,kmsdrm not available|DISPLAY is not set" \
  "${no_display[@]}" -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=
for driver in dummy offscreen evdev; do
  check "SDL_VIDEODRIVER=$driver" "video driver $driver shows no picture|SDL_VIDEODRIVER=$driver" \
    "${no_display[@]}" SDL_VIDEODRIVER=$driver
done

e2e_xvfb
for driver in dummy offscreen evdev; do
  check "SDL_VIDEODRIVER=$driver with an X display" "video driver $driver shows no picture|X display $DISPLAY" \
    SDL_VIDEODRIVER=$driver
done
