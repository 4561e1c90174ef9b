#!/usr/bin/env bash
# The game's sound in the real audio stream, through a whole game to the
# won end: the title's tune of 330, 440, 495, 440 and 330 Hz for 400, 400,
# 400, 650 and 650 ms back to back, then silence while the game waits; then
# one beep of 220 Hz for 90 ms at each of the four torches. The audio device
# lets go a second after the tune, so the stream holds less than a second
# of that silence before the beeps. The speaker
# peaks at -12 dBFS (a quarter of full scale), within 1 dB.
. "$E2E_DIR/game_lib.sh"

e2e_xvfb 1920x1080x24
route=$E2E_DIR/../data/routes/won.keys
mapfile -t keys < <(game_route "$route")
turns=("${keys[@]:1:${#keys[@]} - 2}")
tune=330:400+440:400+495:400+440:650+330:650
game_expect won "${keys[*]:0:${#keys[@]} - 1}"

game_record
game_window
game_wait_intro
game_type enter
# The tune and its pause, then the silence the title waits in.
tune_then_silence() { game_audio "$tune" rest:500; }
e2e_until 30 tune_then_silence || { game_audio "$tune" rest:500; e2e_fail "no tune and silence after it"; }

# Keys far enough apart that each beep stands alone: the game reads them as
# they come, and a torch is some turns from the next.
GAME_KEY_DELAY=40 game_type "${turns[@]}"
game_wait_for 60 game_shows_shape "$E2E_TMP/won.png"
game_type enter
e2e_wait_exit 30
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC, not 0"
game_audio
game_audio "$tune" rest:500 220:90 220:90 220:90 220:90 || e2e_fail "the game's sound is not the tune and four torch beeps"
game_audio peak:-12 "$tune" rest:500 220:90 220:90 220:90 220:90 || e2e_fail "the speaker is not as loud as -12 dBFS"
