# Finds the tones in a recording of the speaker: one 16-bit sample a line,
# 48 kHz (od -An -v -td2 -w2 capture.raw | awk -f tones.awk). For each tone:
#   tone START LENGTH [open]     in samples; "open": still sounding at the end
#   part START LENGTH HZ         one line per pitch, in order
# A square wave is never 0 while it sounds, so a tone is a run of samples
# that are not 0. Frequencies are counted from rising edges, which are exact
# for a square wave where a spectral estimate is not. Where the pitch changes
# the wave's phase runs on, so the change lies where one period's worth of
# phase splits between the two pitches.
function abs(x) { return x < 0 ? -x : x }
function round(x) { return int(x + 0.5) }

function emit(start, len, open,    k, n, s, period, first, last, hz, kept, a, b, at, partStart, partEnd) {
  print "tone", start, len (open ? " open" : "")
  # segments of periods that differ by at most 2 samples
  n = 0
  for (k = 0; k + 1 < rises; k++) {
    period = rise[k + 1] - rise[k]
    if (n > 0 && last[n] == k && abs(period - (rise[k] - rise[k - 1])) <= 2) {
      last[n] = k + 1
    } else {
      n++; first[n] = k; last[n] = k + 1
    }
  }
  # the period a change of pitch splits stands alone; drop such stubs
  kept = 0
  for (s = 1; s <= n; s++) {
    if (last[s] - first[s] < 3) continue
    kept++
    kfirst[kept] = first[s]; klast[kept] = last[s]
    khz[kept] = rate * (last[s] - first[s]) / (rise[last[s]] - rise[first[s]])
  }
  partStart = start
  for (s = 1; s <= kept; s++) {
    partEnd = start + len
    if (s < kept) {
      a = khz[s]; b = khz[s + 1]
      partEnd = (rise[klast[s]] + rise[kfirst[s + 1]]) / 2
      for (k = klast[s]; k < kfirst[s + 1]; k++) {
        at = (rate + a * rise[k] - b * rise[k + 1]) / (a - b)
        if (at >= rise[k] && at <= rise[k + 1]) partEnd = at
      }
    }
    printf "part %d %d %.2f\n", round(partStart), round(partEnd) - round(partStart), khz[s]
    partStart = partEnd
  }
}

BEGIN { rate = 48000; sounding = 0; previous = 0 }
{
  i = NR - 1
  v = $1 + 0
  if (v != 0) {
    if (!sounding) {
      sounding = 1; runStart = i; rises = 0
      rise[rises++] = i  # a tone starts with the high half
    } else if (v > 0 && previous < 0) {
      rise[rises++] = i
    }
  } else if (sounding) {
    emit(runStart, i - runStart, 0)
    sounding = 0
  }
  previous = v
}
END { if (sounding) emit(runStart, NR - runStart, 1) }
