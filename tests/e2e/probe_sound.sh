#!/usr/bin/env bash
# The speaker in the audio stream: tones of exactly the length the program
# waited (sample for sample at 48 kHz), at their frequency, and notes that
# follow each other without a gap or an overlap.
. "$E2E_DIR/lib.sh"

e2e_xvfb
capture=$E2E_TMP/speaker.raw
# SDL's disk driver writes the stream to a file, at the pace of real time.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$capture e2e_start "$HOST_PROBE"
e2e_window
e2e_keys a l m Escape
e2e_wait_exit 60
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC after Esc"

python3 "$E2E_DIR/tone_analysis.py" "$capture" >"$E2E_TMP/tones"
cat "$E2E_TMP/tones"
# tone START LENGTH, then part START LENGTH HZ for each pitch in it
awk '
  function near(value, want, within) { return value >= want - within && value <= want + within }
  $1 == "tone" { tones++; length_[tones] = $3; parts[tones] = 0 }
  $1 == "part" { p = ++parts[tones]; plen[tones, p] = $3; phz[tones, p] = $4 }
  END {
    ok = tones == 3
    # a: 220 Hz for 90 ms; l: 440 Hz for 400 ms; m: 330 Hz then 440 Hz, 400 ms each.
    ok = ok && length_[1] == 4320 && parts[1] == 1 && near(phz[1, 1], 220, 0.5)
    ok = ok && length_[2] == 19200 && parts[2] == 1 && near(phz[2, 1], 440, 0.5)
    ok = ok && length_[3] == 38400 && parts[3] == 2
    ok = ok && near(phz[3, 1], 330, 0.5) && near(phz[3, 2], 440, 0.5)
    ok = ok && near(plen[3, 1], 19200, 48) && near(plen[3, 2], 19200, 48)
    exit !ok
  }' "$E2E_TMP/tones" || e2e_fail "the tones in the audio stream are not the tones played"
