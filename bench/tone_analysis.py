"""Tones in a captured square wave: where each starts and ends, to the sample,
and its frequency.

The speaker's generator steps an integer phase by the frequency in Hz each
sample, modulo the sample rate, high while the phase is in its first half; a
tone out of silence starts at phase 0 and a change of pitch keeps the phase.
So once the rising edges have told the tones apart roughly, the sample at
which each pitch changes is pinned down by fitting that generator to the
recording: only the true change sample (or, rarely, a neighbour the waveform
cannot tell from it) reproduces every following sample exactly."""

import array
import sys

RATE = 48000
FIT_SPAN = 4000  # samples after a change compared with the model


def read_s16(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def rising_edges(samples, first, last):
    """Sample indices in (first, last] where the wave goes from low to high."""
    return [i for i in range(first + 1, last + 1) if samples[i - 1] < 0 < samples[i]]


def rough_tones(samples, start, end):
    """(first edge, last edge, Hz) of each run of equal periods, by counting
    rising edges; a tone out of silence starts with its high half at `start`."""
    edges = [start] + rising_edges(samples, start, end - 1)
    runs, current = [], [edges[0]]
    for edge in edges[1:]:
        period = edge - current[-1]
        if len(current) > 1 and abs(period - (current[-1] - current[-2])) > 3:
            runs.append(current)
            current = [current[-1]]
        current.append(edge)
    runs.append(current)
    # A period that straddles a change of pitch forms a run of its own: drop it.
    runs = [r for r in runs if len(r) > 3]
    return [(r[0], r[-1], (len(r) - 1) * RATE / (r[-1] - r[0])) for r in runs]


def matches(samples, first, count, phase, hz):
    """True when `count` samples from `first` are the generator's from `phase`."""
    for i in range(first, min(first + count, len(samples))):
        if (samples[i] > 0) != (2 * phase < RATE):
            return False
        phase = (phase + hz) % RATE
    return True


def tones(samples):
    """[(first sample, end sample, Hz)] of the tones, each change of pitch
    fitted exactly, and how many change samples the waveform left open."""
    sounding = [i for i in range(len(samples)) if samples[i] != 0]
    if not sounding:
        return [], 0
    start, end = sounding[0], sounding[-1] + 1
    rough = rough_tones(samples, start, end)
    pitches = [round(hz) for _, _, hz in rough]
    # Hypotheses (change samples so far, phase at the last change).
    hypotheses = [([start], 0)]
    for k in range(1, len(rough)):
        lo, hi = rough[k - 1][1], rough[k][0]
        window_end = rough[k + 1][0] if k + 1 < len(rough) else end
        kept = []
        for changes, phase in hypotheses:
            begun = changes[-1]
            for c in range(lo, hi + 1):
                at_change = (phase + (c - begun) * pitches[k - 1]) % RATE
                if (matches(samples, begun, c - begun, phase, pitches[k - 1])
                        and matches(samples, c, min(FIT_SPAN, window_end - c), at_change, pitches[k])):
                    kept.append((changes + [c], at_change))
        if not kept:
            raise ValueError(f"no exact change between tones {k} and {k + 1}")
        hypotheses = kept
    changes, phase = hypotheses[0]
    if not matches(samples, changes[-1], end - changes[-1], phase, pitches[-1]):
        raise ValueError("the last tone is not the generator's")
    bounds = changes + [end]
    found = [(bounds[i], bounds[i + 1], rough[i][2]) for i in range(len(rough))]
    return found, len(hypotheses) - 1
