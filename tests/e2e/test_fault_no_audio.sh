#!/usr/bin/env bash
# Without a working audio device the game plays on in silence, each tone
# trying the device again: a whole game with the title tune and four torch
# beeps ends with exit code 0, whether SDL has no such driver, no sound
# card, no sound server or no file to write to; and says nothing on stderr
# (ALSA's own complaints would come at every tone).
. "$E2E_DIR/fault_lib.sh"

e2e_xvfb
cases=(
  "an unknown audio driver" "SDL_AUDIODRIVER=no-such-driver"
  "ALSA without a sound card" "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$E2E_TMP/no-cards.conf"
  "PulseAudio without a server" "SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$E2E_TMP/no-server"
  "a disk driver file that cannot be made" "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$E2E_TMP/no-dir/audio.raw"
)
# An ALSA configuration without a single device, whatever cards there are.
: >"$E2E_TMP/no-cards.conf"
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  what=${cases[i]}
  read -ra vars <<<"${cases[i + 1]}"
  began=$(e2e_now_ms)
  e2e_start env "${vars[@]}" "$GERIPPEL"
  e2e_window
  fault_play_route "$E2E_DIR/../data/routes/won.keys" "$what"
  [ ! -s "$E2E_ERR" ] || e2e_fail "$what: the game wrote on stderr: $(head -c 300 "$E2E_ERR")"
  echo "$what: exit code 0 after $(($(e2e_now_ms) - began)) ms"
done
