#!/usr/bin/env bash
# The title's tune in the real audio stream: five notes of 330, 440, 495, 440
# and 330 Hz for 400, 400, 400, 650 and 650 ms, back to back, each exact to
# the millisecond. The wait for Enter after it sleeps rather than spins, and
# Ctrl+Break ends the game there with 255.
. "$E2E_DIR/lib.sh"

e2e_xvfb
capture=$E2E_TMP/speaker.raw
# SDL's disk driver writes the stream to a file, at the pace of real time.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$capture e2e_start "$GERIPPEL"
e2e_window
e2e_keys space  # ends the intro

# The tune starts once the title is drawn and lasts 2.85 s with its pause;
# look at the capture once a second until it holds the finished tune.
tune_over() {
  python3 "$E2E_DIR/tone_analysis.py" "$capture" >"$E2E_TMP/tones"
  grep -q "^tone [0-9]* [0-9]*$" "$E2E_TMP/tones"
}
for ((i = 0; i < 30; i++)); do
  tune_over && break
  sleep 1
done
cat "$E2E_TMP/tones"
# tone START LENGTH, then part START LENGTH HZ for each pitch in it
e2e_is_title_tune "$E2E_TMP/tones" || e2e_fail "the tune in the audio stream is not the title tune"

e2e_expect_idle "waiting for Enter at the title"

e2e_keys ctrl+Pause
e2e_ends_at_once "Ctrl+Break at the title"
