# Helpers for the end-to-end tests of the real window: a private X server,
# the program under test, its window, keys, screenshots and CPU time.
# Source it from a test script; everything it starts is stopped on exit, and
# its files live in a temporary folder ($E2E_TMP) removed then.
#
#   e2e_xvfb [WxHxD]           start Xvfb on a free display, export DISPLAY,
#                              German keyboard layout
#   e2e_stop_xvfb              stop it (and what runs on it), for another
#   e2e_wm [BORDER]            start a window manager (evilwm) on it, its
#                              frame BORDER pixels each side (0 unless given)
#   e2e_weston WxH             start a Wayland compositor (weston) in a window
#                              of it at 0,0: $E2E_WAYLAND names its socket
#   e2e_start CMD...           start the program; stdout and stderr in files
#   e2e_audio_pipe FILE        a pipe for SDL's disk audio driver whose stream
#                              goes on in FILE however often the program
#                              opens its device: $E2E_AUDIO_PIPE
#   e2e_window                 wait for "Das Gerippel", focus it: $E2E_WID
#   e2e_keys KEY...            type xdotool key names into the focused window
#   e2e_shot FILE              screenshot of the window (PNG, PPM: by extension)
#   e2e_pattern                the probe's test picture: $E2E_TMP/pattern.ppm
#   e2e_shows WANT [root]      the window (or with root the whole screen) shows
#                              the 640x480 picture WANT (or --black) by the
#                              window's rule of scaling (window_picture.py)
#   e2e_expect_picture FAILURE WANT [ROOT]   fail unless it does within 15 s
#   e2e_until SECONDS CMD...   retry CMD until it succeeds; false after SECONDS
#   e2e_wait_exit SECONDS      wait for the program to end: $E2E_RC
#   e2e_ends_at_once WHAT      the program ends with 255 within half a second
#   e2e_cpu_ticks              CPU clock ticks the program has used so far
#   e2e_expect_idle WHAT       fail unless the program, WHAT ("waiting for a key"), uses
#                              at most a tenth of a core over 5 s
#   e2e_now_ms                 the wall clock in milliseconds
#   e2e_is_title_tune TONES    TONES (tone_analysis.py's listing) is the title's
#                              tune alone: five notes of 330, 440, 495, 440 and
#                              330 Hz for 400, 400, 400, 650 and 650 ms, back to
#                              back, each within 0.5 Hz and 1 ms
#   e2e_fail MESSAGE           fail the test
set -euo pipefail

# The window's libraries (D-Bus, the GL drivers) keep memory to the end; in a
# sanitizer build LeakSanitizer would count that against the program.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_WM_PID=
E2E_WESTON_PID=
E2E_WAYLAND=
E2E_PID=
E2E_AUDIO_PID=
E2E_WID=
E2E_RC=
E2E_OUT=$E2E_TMP/stdout
E2E_ERR=$E2E_TMP/stderr

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then kill -KILL "$E2E_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_AUDIO_PID" ]; then kill "$E2E_AUDIO_PID" 2>/dev/null || true; fi
  e2e_stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

e2e_fail() {
  echo "FAIL: $*" >&2
  for f in "$E2E_OUT" "$E2E_ERR"; do
    if [ -s "$f" ]; then echo "--- ${f##*/} of the program:" >&2; tail -n 20 "$f" >&2; fi
  done
  exit 1
}

e2e_until() {
  local seconds=$1; shift
  local deadline=$(( $(e2e_now_ms) + $(awk -v s="$seconds" 'BEGIN { print int(s * 1000) }') ))
  until "$@" >/dev/null 2>&1; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# Xvfb picks a free display number itself and writes it to the descriptor.
e2e_xvfb() {
  local size=${1:-1600x1200x24}
  Xvfb -screen 0 "$size" -nolisten tcp -noreset -displayfd 3 3>"$E2E_TMP/display" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  e2e_until 30 test -s "$E2E_TMP/display" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  unset WAYLAND_DISPLAY
  # A layout with every key the tests type: on the US layout xdotool types ü
  # and ß by binding a spare key code and reverting it, and a slow program
  # looks the key up after the revert. German swaps Y and Z, which xdotool
  # finds by their key symbols all the same.
  setxkbmap de || e2e_fail "cannot set the German keyboard layout"
}

# Each open of a file by the disk driver would empty it; a pipe goes on. The
# reader holds a write end of its own, so the pipe never ends between opens.
e2e_audio_pipe() {
  local file=$1
  if [ -n "$E2E_AUDIO_PID" ]; then kill "$E2E_AUDIO_PID" 2>/dev/null || true; wait "$E2E_AUDIO_PID" 2>/dev/null || true; fi
  E2E_AUDIO_PIPE=$file.pipe
  rm -f "$E2E_AUDIO_PIPE" "$file"
  mkfifo "$E2E_AUDIO_PIPE"
  : >"$file"
  cat <>"$E2E_AUDIO_PIPE" >>"$file" &
  E2E_AUDIO_PID=$!
}

# evilwm's own default font comes with the 75 dpi fonts; "fixed" comes with
# the fonts every X server has.
e2e_wm() {
  evilwm --fn fixed --bw "${1:-0}" >"$E2E_TMP/wm.log" 2>&1 &
  E2E_WM_PID=$!
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  e2e_until 15 wm_runs || e2e_fail "the window manager did not start: $(cat "$E2E_TMP/wm.log")"
}

# weston's headless backend makes SDL itself fail to start, so it runs with
# its X11 backend and its software renderer, with a runtime folder and a
# socket of its own. Its desktop is one flat colour, E2E_WESTON_BACKGROUND,
# with no panel: nothing there to start by a stray click.
E2E_WESTON_BACKGROUND=336699
e2e_weston() {
  local size=${1:-1024x768}
  export XDG_RUNTIME_DIR=$E2E_TMP/xdg
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  E2E_WAYLAND=gerippel-e2e-$$
  printf '[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\n' "$E2E_WESTON_BACKGROUND" \
    >"$E2E_TMP/weston.ini"
  weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --use-pixman --socket="$E2E_WAYLAND" \
    --width="${size%x*}" --height="${size#*x}" --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
  E2E_WESTON_PID=$!
  e2e_until 30 test -S "$XDG_RUNTIME_DIR/$E2E_WAYLAND" || e2e_fail "weston did not start: $(tail -n 5 "$E2E_TMP/weston.log")"
}

e2e_stop_xvfb() {
  local pid
  for pid in $E2E_WESTON_PID $E2E_WM_PID $E2E_XVFB_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  E2E_WESTON_PID= E2E_WM_PID= E2E_XVFB_PID=
}

e2e_start() {
  "$@" >"$E2E_OUT" 2>"$E2E_ERR" &
  E2E_PID=$!
}

e2e_window() {
  E2E_WID=$(timeout 30 xdotool search --sync --name '^Das Gerippel$' | head -n 1) || true
  [ -n "$E2E_WID" ] || e2e_fail "no window titled \"Das Gerippel\""
  # No window manager runs under Xvfb, so focus the window directly.
  timeout 10 xdotool windowfocus --sync "$E2E_WID" || e2e_fail "cannot focus the window"
}

e2e_keys() {
  xdotool key --delay 20 "$@"
}

# e2e_x_keys NAME...: key script names (enter, up, ctrl-left, alt-x) as X
# key names for xdotool, in E2E_X_KEYS, by the key table the build writes.
declare -A E2E_X_KEY_OF=()
e2e_x_keys() {
  local key modifier base name x
  if [ ${#E2E_X_KEY_OF[@]} -eq 0 ]; then
    [ -r "${GERIPPEL_KEY_TABLE:-}" ] || e2e_fail "no key table in GERIPPEL_KEY_TABLE (${GERIPPEL_KEY_TABLE:-unset})"
    while IFS=$'\t' read -r name x _; do
      [ -z "$x" ] || E2E_X_KEY_OF[$name]=$x
    done <"$GERIPPEL_KEY_TABLE"
  fi
  E2E_X_KEYS=()
  for key in "$@"; do
    modifier= base=$key
    case $key in
      shift-?* | ctrl-?* | alt-?*) modifier="${key%%-*}+" base=${key#*-} ;;
    esac
    x=${E2E_X_KEY_OF[$base]:-}
    [ -n "$x" ] || e2e_fail "no X key for \"$key\""
    E2E_X_KEYS+=("$modifier$x")
  done
}

e2e_shot() {
  xwd -id "$E2E_WID" -silent | convert xwd:- "$1"
}

# Its fields of stripes show a doubled column or row.
E2E_PATTERN_FIELDS=()
e2e_pattern() {
  read -r -d '' -a E2E_PATTERN_FIELDS < <("$HOST_PROBE" --pattern "$E2E_TMP/pattern.ppm") || true
  [ ${#E2E_PATTERN_FIELDS[@]} -gt 0 ] || e2e_fail "the probe wrote no pattern"
}

e2e_shows() {
  local want=$1 fields=()
  if [ "${2:-}" = root ]; then
    xwd -root -silent | convert xwd:- "$E2E_TMP/shot.ppm" || return 1
  else
    e2e_shot "$E2E_TMP/shot.ppm" || return 1
  fi
  [ "$want" != "$E2E_TMP/pattern.ppm" ] || fields=("${E2E_PATTERN_FIELDS[@]}")
  python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/shot.ppm" "$want" "${fields[@]}" 2>"$E2E_TMP/shows"
}

e2e_expect_picture() {
  local failure=$1; shift
  local deadline=$(( $(e2e_now_ms) + 15000 ))
  until e2e_shows "$@"; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "$failure: $(cat "$E2E_TMP/shows")"
    sleep 0.25
  done
}

e2e_wait_exit() {
  local seconds=$1
  e2e_until "$seconds" e2e_gone || e2e_fail "the program still runs after ${seconds}s"
  E2E_RC=0
  wait "$E2E_PID" || E2E_RC=$?
}

e2e_ends_at_once() {
  local began took
  began=$(e2e_now_ms)
  e2e_until 0.5 e2e_gone || e2e_fail "$1: the program still runs after 0.5 s"
  took=$(( $(e2e_now_ms) - began ))
  e2e_wait_exit 1
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$1: exit code $E2E_RC, not 255"
  echo "$1: exit code 255 after $took ms"
}

# Gone, or a zombie that only waits to be reaped.
e2e_gone() {
  local stat
  stat=$(cat "/proc/$E2E_PID/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat:0:1}" = Z ]
}

# utime + stime from /proc/PID/stat, after the parenthesised command name.
e2e_cpu_ticks() {
  local stat
  stat=$(cat "/proc/$E2E_PID/stat")
  stat=${stat##*) }
  set -- $stat
  echo $(( ${12} + ${13} ))
}

# A wait that polls instead of sleeping burns a whole core; a tenth of one
# leaves room for a loaded or sanitized build. bench/run holds the real goal.
e2e_expect_idle() {
  local ticks_per_second before used
  ticks_per_second=$(getconf CLK_TCK)
  before=$(e2e_cpu_ticks)
  sleep 5
  used=$(( $(e2e_cpu_ticks) - before ))
  echo "CPU $1: $used ticks in 5 s ($ticks_per_second ticks a second)"
  [ $(( used * 10 )) -le $(( 5 * ticks_per_second )) ] || e2e_fail "$1 used $used ticks in 5 s"
}

e2e_is_title_tune() {
  awk '
    function near(value, want, within) { return value >= want - within && value <= want + within }
    $1 == "tone" { tones++; len = $3 }
    $1 == "part" { p++; plen[p] = $3; phz[p] = $4 }
    END {
      split("330 440 495 440 330", hz, " "); split("400 400 400 650 650", ms, " ")
      ok = tones == 1 && len == 2500 * 48 && p == 5
      for (i = 1; i <= 5; i++) ok = ok && near(phz[i], hz[i], 0.5) && near(plen[i], ms[i] * 48, 48)
      exit !ok
    }' "$1"
}
