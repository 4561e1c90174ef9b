# Helpers for the end-to-end tests of a whole game in the real window, on top
# of lib.sh: pictures to expect, made by gerippel-headless from the same keys;
# waiting until the window shows one; the key routes typed as real keys; the
# audio stream recorded by SDL's disk driver. The game tests and fault_lib.sh
# use them.
#
#   game_window                  e2e_window, and the window's scale: $GAME_SCALE
#   game_expect NAME SCRIPT [CLOCK]
#                                the picture the game ends on after the key
#                                script, on the headless host started at the
#                                time of day CLOCK: $E2E_TMP/NAME.png
#   game_window_640 [XWD]        the window's picture (or that of an xwd
#                                shot of it) at 640x480: window-640.png
#   game_shows PNG               the window shows PNG at the largest whole
#                                scale that fits it, letterboxed
#   game_shows_shape PNG         the same, black against any other colour
#   game_until SECONDS CMD...    e2e_until for checks that cost a screenshot
#   game_wait_for SECONDS CHECK PNG
#                                retry CHECK (game_shows, game_shows_shape)
#                                until it holds; fail after SECONDS
#   game_wait_intro              the intro's label and logo are in the window
#   game_route FILE              the route's key names, one a line
#   game_type NAME...            type route key names (up, enter ...),
#                                $GAME_KEY_DELAY ms apart (20 unless set)
#   game_record [VAR=VALUE...]   start the game with its audio recorded in
#                                $GAME_AUDIO (or as VARs say)
#   game_audio [EXPECT...]       tone_analysis.py on $GAME_AUDIO
#   game_heard, game_sounding    something sounded; the speaker sounds now
#   game_wait_tune               wait for the tune to sound
#   game_try TRIES STEP          a step that starts a game, tried again when
#                                the machine was too slow for its timing
#   game_stop                    kill the game
#   game_play_route FILE         a whole game in the window from a route
. "$E2E_DIR/lib.sh"

GAME_AUDIO=$E2E_TMP/audio.raw
GAME_SCALE=

game_expect() {
  local name=$1 script=$2 clock=${3:-12:00:00} rc=0
  rm -rf "$E2E_TMP/headless-$name"
  # The clock only seeds the random numbers: the intro's sparkle and the
  # colours of two end screens, which game_shows_shape ignores.
  "$GERIPPEL_HEADLESS" --keys "$script" --clock "$clock" --shots "$E2E_TMP/headless-$name" \
    >/dev/null 2>"$E2E_TMP/headless-$name.err" || rc=$?
  # 124: the game waits for a key the script does not have.
  [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] ||
    e2e_fail "gerippel-headless ended with $rc on \"$script\": $(cat "$E2E_TMP/headless-$name.err")"
  cp "$E2E_TMP/headless-$name/final.png" "$E2E_TMP/$name.png"
}

game_window() {
  local geometry width height
  e2e_window
  geometry=$(xdotool getwindowgeometry "$E2E_WID" | sed -n 's/.*Geometry: //p')
  width=${geometry%x*} height=${geometry#*x}
  [ $((width % 640)) -eq 0 ] && [ $((width / 640 * 480)) -eq "$height" ] ||
    e2e_fail "the window is $geometry, not a whole multiple of 640x480"
  GAME_SCALE=$((width / 640))
}

# The window's picture at the game's own 640x480: the window shows each of
# the game's pixels as a square of GAME_SCALE. With a file, from that shot of
# the window (xwd's format) instead of a new one.
game_window_640() {
  if [ $# -gt 0 ]; then
    convert "xwd:$1" "$E2E_TMP/window.png" || return 1
  else
    e2e_shot "$E2E_TMP/window.png" || return 1
  fi
  [ "$(identify -format '%wx%h' "$E2E_TMP/window.png")" = $((640 * GAME_SCALE))x$((480 * GAME_SCALE)) ] ||
    return 1
  convert "$E2E_TMP/window.png" -sample 640x480! PNG24:"$E2E_TMP/window-640.png"
}

# compare prints the number of pixels that differ on stderr; the last count
# stays in GAME_DIFFER for the message when a wait fails.
GAME_DIFFER=
game_same_pictures() {
  GAME_DIFFER=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$GAME_DIFFER" = 0 ]
}

# game_shows_as PNG [CONVERT-OPTION...]: the window shows the 640x480
# picture at the largest whole scale that fits it (at least 1), centred,
# with black bars; a window smaller than the picture shows its middle. The
# options are applied to both pictures before they are compared.
game_shows_as() {
  local png=$1 size width height scale
  shift
  e2e_shot "$E2E_TMP/shot.ppm" || return 1
  size=$(identify -format '%w %h' "$E2E_TMP/shot.ppm") || return 1
  read -r width height <<<"$size"
  scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
  [ "$scale" -ge 1 ] || scale=1
  convert "$png" -sample $((640 * scale))x$((480 * scale)) -background black -gravity center \
    -extent "${width}x${height}" "$@" "$E2E_TMP/want.ppm"
  [ $# -eq 0 ] || convert "$E2E_TMP/shot.ppm" "$@" "$E2E_TMP/shot.ppm"
  game_same_pictures "$E2E_TMP/shot.ppm" "$E2E_TMP/want.ppm"
}

# game_shows PNG: the window shows PNG by its rule of scaling (the largest
# 4:3 box, centred, black around it; exact at whole factors, sharp at
# others). What differs stays in GAME_DIFFER.
game_shows() {
  e2e_shot "$E2E_TMP/shot.ppm" || return 1
  GAME_DIFFER=$(python3 "$E2E_DIR/window_picture.py" "$E2E_TMP/shot.ppm" "$1" 2>&1)
}
game_shows_shape() { game_shows_as "$1" -fill white +opaque black; }

# Every try of such a check takes a screenshot and compares it: a few a
# second leave the machine to the game.
game_until() {
  local seconds=$1; shift
  local deadline=$(($(e2e_now_ms) + seconds * 1000))
  until "$@" >/dev/null 2>&1; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.25
  done
}

game_wait_for() {
  local seconds=$1 check=$2 png=$3
  GAME_DIFFER=
  game_until "$seconds" "$check" "$png" ||
    e2e_fail "the window did not show ${png##*/} within ${seconds}s (last shot: ${GAME_DIFFER:-none})"
}

game_wait_intro() {
  shows_intro() {
    e2e_shot "$E2E_TMP/intro.ppm" && [ "$(convert "$E2E_TMP/intro.ppm" -format %k info:)" -gt 2 ]
  }
  game_until 30 shows_intro || e2e_fail "the window does not show the intro"
}

game_route() {
  tr -s ' \t' '\n\n' <"$1" | sed '/^$/d'
}

# Route names to X key names; the routes use nothing else.
game_type() {
  e2e_x_keys "$@"
  xdotool key --delay "${GAME_KEY_DELAY:-20}" "${E2E_X_KEYS[@]}"
}

game_record() {
  e2e_audio_pipe "$GAME_AUDIO"
  e2e_start env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_AUDIO_PIPE" "$@" "$GERIPPEL"
}

game_audio() {
  python3 "$E2E_DIR/tone_analysis.py" "$GAME_AUDIO" "$@"
}

# game_play_route FILE: a whole game in the window, from the route's keys.
# The intro's Enter; the title; every turn's key typed at once as soon as the
# title shows, so they wait in the game's queue while the tune plays; then
# each end screen, as the headless host shows it for the same keys, and its
# Enter; exit code 0.
game_play_route() {
  local route=$1 name keys turns screens=0 i
  name=$(basename "$route" .keys)
  mapfile -t keys < <(game_route "$route")
  [ "${keys[0]}" = enter ] || e2e_fail "$name does not start with enter"
  # One Enter at the end for each end screen.
  while [ "${keys[${#keys[@]} - 1 - screens]}" = enter ]; do screens=$((screens + 1)); done
  turns=("${keys[@]:1:${#keys[@]} - 1 - screens}")

  game_expect title "enter"
  for ((i = 1; i <= screens; i++)); do
    game_expect "$name-end-$i" "${keys[*]:0:${#keys[@]} - screens + i - 1}"
  done

  SDL_AUDIODRIVER=dummy e2e_start "$GERIPPEL"
  game_window
  game_wait_intro
  game_type enter
  game_wait_for 30 game_shows "$E2E_TMP/title.png"
  game_type "${turns[@]}"
  for ((i = 1; i <= screens; i++)); do
    # Two end screens draw in colours of the random numbers: their shape
    # tells them apart.
    game_wait_for 60 game_shows_shape "$E2E_TMP/$name-end-$i.png"
    game_type enter
  done
  e2e_wait_exit 30
  [ "$E2E_RC" -eq 0 ] || e2e_fail "$name: exit code $E2E_RC, not 0"
  echo "$name: ${#turns[@]} turns, $screens end screen(s), exit code 0"
}

# game_try TRIES STEP: runs the function STEP, which starts a game, up to
# TRIES times. A step whose timing the machine was too slow to set up (a key
# meant for the tune came after it) sets GAME_TOO_SLOW and returns; the game
# is stopped and the step tried again. Faults of the game fail the test at
# once inside STEP.
GAME_TOO_SLOW=
game_try() {
  local tries=$1 step=$2 i
  for ((i = 1; i <= tries; i++)); do
    GAME_TOO_SLOW=
    "$step"
    [ -n "$GAME_TOO_SLOW" ] || return 0
    echo "try $i of $tries: $GAME_TOO_SLOW"
    game_stop
  done
  e2e_fail "the machine was too slow in all $tries tries: $GAME_TOO_SLOW"
}

game_stop() {
  if [ -n "$E2E_PID" ]; then
    kill -KILL "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
  fi
  E2E_PID=
  rm -f "$GAME_AUDIO"
}

# Cheap looks at the recording, for waits while the tune plays, where a
# whole analysis would take too long on a busy machine.
# game_heard: some sample so far is not 0.
game_heard() {
  [ -s "$GAME_AUDIO" ] && [ "$(tr -d '\000' <"$GAME_AUDIO" | wc -c)" -gt 0 ]
}

# game_sounding: the last sample written is not 0: the speaker sounds.
game_sounding() {
  local size last
  size=$(stat -c %s "$GAME_AUDIO") || return 1
  size=$((size / 2 * 2))  # whole samples
  [ "$size" -ge 2 ] || return 1
  last=$(od -An -td2 -j $((size - 2)) -N 2 "$GAME_AUDIO")
  [ "${last// /}" != 0 ]
}

# Waits for the tune to start sounding; false, with GAME_TOO_SLOW set, when
# it is over by the time it is seen.
game_wait_tune() {
  e2e_until 30 game_heard || e2e_fail "the tune does not sound"
  game_sounding && return 0
  GAME_TOO_SLOW="the tune was over before it was seen"
  return 1
}
