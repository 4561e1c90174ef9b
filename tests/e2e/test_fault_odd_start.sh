#!/usr/bin/env bash
# Odd ways to start and stop the game, as launchers, daemons and terminals
# do. Started with standard input, output and error closed and no
# environment but the display, a whole game plays to exit code 0: the
# warnings of a sound library that finds no sound card must not go into the
# X connection. SIGHUP (the terminal closing) ends the game like SIGTERM,
# with 255.
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
# An ALSA configuration without a single device, whatever cards there are:
# ALSA then warns on standard error when the first tone opens it.
: >"$E2E_TMP/no-cards.conf"
cases=(
  "closed descriptors" ""
  "closed descriptors, ALSA without a sound card" "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$E2E_TMP/no-cards.conf"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  what=${cases[i]}
  read -ra vars <<<"${cases[i + 1]}"
  env -i DISPLAY="$DISPLAY" ASAN_OPTIONS="$ASAN_OPTIONS" "${vars[@]}" "$GERIPPEL" <&- >&- 2>&- &
  E2E_PID=$!
  e2e_window
  fault_play_route "$E2E_DIR/../data/routes/won.keys" "$what"
  echo "$what: exit code 0"
done

hang_up() {
  local what="SIGHUP $1"
  kill -HUP "$E2E_PID"
  e2e_wait_exit 5
  [ "$E2E_RC" -eq 255 ] || e2e_fail "$what: exit code $E2E_RC, not 255"
  echo "$what: exit code 255"
}

game_record
e2e_window
game_wait_intro
hang_up "during the intro"

fault_reach_key_wait
hang_up "during a key wait"
