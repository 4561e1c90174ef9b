#!/usr/bin/env python3
"""The speaker's tones in a recording of the game's audio stream.

    tone_analysis.py RECORDING            list what sounds
    tone_analysis.py RECORDING EXPECT...  check it; exit 1 and say why if not

RECORDING is raw 16-bit little-endian mono at 48 kHz (what SDL's disk audio
driver writes) or a .wav file of that format. The listing, in samples:

    recording LENGTH
    peak DBFS                    the loudest sample, dB of full scale
    tone START LENGTH [open]     a stretch of samples that are not 0
    part START LENGTH HZ         each pitch in it, in order

"open": still sounding where the recording ends.

EXPECT describes the whole recording, tone by tone, in order:
    HZ:MS            a tone of one pitch
    HZ:MS+HZ:MS...   a tone whose pitch changes without a pause
    rest:MS          at least MS ms of silence here (between two tones, or
                     after the last one to the end of the recording)
    peak:DBFS        the loudest sample lies within 1 dB of DBFS (dB of full
                     scale), anywhere in the list
Each pitch must lie within 1% and each length within 2 ms of what is
expected; silence before the first tone is not counted.

A square wave is never 0 while it sounds, so a tone is a run of samples
that are not 0. Pitches are counted from rising edges, which is exact for a
square wave where a spectral estimate is not. Where the pitch changes the
wave's phase runs on: the change lies where one period splits between the
two pitches. fit_changes() pins it to the sample by replaying the speaker's
generator against the recording (the benchmarks use that).

The end-to-end tests run this as a program; bench/ imports it.
"""
import array
import math
import re
import sys
import wave

RATE = 48000
HZ_TOLERANCE = 0.01
MS_TOLERANCE = 2.0
DB_TOLERANCE = 1.0
# Periods of one pitch differ by at most this many samples (the edges fall
# on whole samples).
PERIOD_JITTER = 2
# A run of periods shorter than this is the one period a change of pitch
# splits, not a pitch of its own.
SHORTEST_PART = 3
# Samples after a change of pitch that fit_changes compares with the generator.
FIT_SPAN = 4000


def read(path):
    """The recording as 16-bit little-endian bytes, whole samples only."""
    if path.endswith(".wav"):
        with wave.open(path, "rb") as w:
            if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
                sys.exit(f"{path}: not 16-bit mono at {RATE} Hz")
            data = w.readframes(w.getnframes())
    else:
        with open(path, "rb") as f:
            data = f.read()
    # The recorder may be in the middle of writing a sample.
    return data[: len(data) // 2 * 2]


# Each sample's sign as one byte: 0 zero, 1 positive, 2 negative. The tests
# poll recordings of many seconds while the game runs, so the work is done
# by bytes operations, not by a loop over the samples.
SIGN_OF_HIGH_BYTE = bytes([1] * 128 + [2] * 128)
ZEROS = re.compile(rb"\x00+")
SOUNDING = re.compile(rb"[\x01\x02]+")
RISE = re.compile(rb"\x02\x01")


def signs(data):
    low, high = data[0::2], data[1::2]
    sign = bytearray(high.translate(SIGN_OF_HIGH_BYTE))
    # A sample is 0 where both its bytes are: OR them, as two big integers.
    either = (int.from_bytes(low, "little") | int.from_bytes(high, "little")).to_bytes(len(high), "little")
    for m in ZEROS.finditer(either):
        sign[m.start():m.end()] = bytes(m.end() - m.start())
    return bytes(sign)


class Tone:
    """One run of samples that are not 0: [start, end) in samples; rises are
    the rising edges, the first sample among them, since a tone starts with
    its high half; parts are (start, end, hz) of each pitch."""

    def __init__(self, start, end, is_open, rises):
        self.start, self.end, self.open, self.rises = start, end, is_open, rises
        self.parts = split_pitches(start, end, rises)


def tones(sign):
    found = []
    for m in SOUNDING.finditer(sign):
        start, end = m.start(), m.end()
        rises = [start] + [r.start() + 1 for r in RISE.finditer(sign, start, end)]
        found.append(Tone(start, end, end == len(sign), rises))
    return found


def runs_of_periods(rises):
    """(first, last) rise of each run of periods that differ by at most the
    jitter, stubs dropped."""
    runs = []
    for k in range(len(rises) - 1):
        period = rises[k + 1] - rises[k]
        if runs and runs[-1][1] == k and abs(period - (rises[k] - rises[k - 1])) <= PERIOD_JITTER:
            runs[-1][1] = k + 1
        else:
            runs.append([k, k + 1])
    return [r for r in runs if r[1] - r[0] >= SHORTEST_PART]


def split_pitches(start, end, rises):
    runs = runs_of_periods(rises)
    if not runs:
        return [(start, end, 0.0)]
    hzs = [RATE * (last - first) / (rises[last] - rises[first]) for first, last in runs]

    # The change lies where one cycle splits between the two pitches:
    # a*(t - r0) + b*(r1 - t) = RATE for the period r0..r1 it falls in. A
    # whole period of either pitch puts t on one of its ends, so the period
    # that holds the change is the one that puts t furthest inside it.
    bounds = [float(start)]
    for s in range(len(runs) - 1):
        a, b = hzs[s], hzs[s + 1]
        best, best_inside = (rises[runs[s][1]] + rises[runs[s + 1][0]]) / 2, -1.0
        if a != b:
            for k in range(max(runs[s][1] - 1, 0), min(runs[s + 1][0] + 1, len(rises) - 1)):
                r0, r1 = rises[k], rises[k + 1]
                t = min(max((RATE + a * r0 - b * r1) / (a - b), r0), r1)
                inside = min(t - r0, r1 - t)
                if inside > best_inside:
                    best, best_inside = t, inside
        bounds.append(best)
    bounds.append(float(end))
    return [(bounds[i], bounds[i + 1], hz) for i, hz in enumerate(hzs)]


def generator_fits(sign, first, count, phase, hz):
    """True when `count` samples from `first` are the speaker generator's
    from `phase`: it steps an integer phase by the frequency in Hz each
    sample, modulo the rate, high while the phase is in its first half."""
    for i in range(first, min(first + count, len(sign))):
        if (sign[i] == 1) != (2 * phase < RATE):
            return False
        phase = (phase + hz) % RATE
    return True


def fit_changes(sign, tone):
    """The samples at which the tone's pitch changes, exact, and how many
    other candidates fit the waveform equally (the first that fits is
    taken). A tone out of silence starts at phase 0 and a change of pitch
    keeps the phase, so only the true change sample (or, rarely, a
    neighbour the waveform cannot tell from it) reproduces every following
    sample. ValueError when no change, or the last pitch, fits."""
    runs = runs_of_periods(tone.rises)
    pitches = [round(hz) for _, _, hz in tone.parts]
    # Hypotheses: (change samples so far, phase at the last change).
    hypotheses = [([tone.start], 0)]
    for k in range(1, len(runs)):
        lo, hi = tone.rises[runs[k - 1][1]], tone.rises[runs[k][0]]
        window_end = tone.rises[runs[k + 1][0]] if k + 1 < len(runs) else tone.end
        kept = []
        for changes, phase in hypotheses:
            begun = changes[-1]
            for c in range(lo, hi + 1):
                at_change = (phase + (c - begun) * pitches[k - 1]) % RATE
                if (generator_fits(sign, begun, c - begun, phase, pitches[k - 1])
                        and generator_fits(sign, c, min(FIT_SPAN, window_end - c), at_change, pitches[k])):
                    kept.append((changes + [c], at_change))
        if not kept:
            raise ValueError(f"no exact change between pitches {k} and {k + 1}")
        hypotheses = kept
    changes, phase = hypotheses[0]
    if not generator_fits(sign, changes[-1], tone.end - changes[-1], phase, pitches[-1]):
        raise ValueError("the last pitch is not the generator's")
    return changes[1:], len(hypotheses) - 1


def peak_dbfs(data):
    """The loudest sample in dB of full scale; -inf for silence."""
    samples = array.array("h")
    samples.frombytes(data)
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max(max(samples, default=0), -min(samples, default=0))
    return 20 * math.log10(peak / 32768) if peak else -math.inf


def ms(samples):
    return samples * 1000.0 / RATE


def listing(length, found):
    lines = [f"recording {length}"]
    for t in found:
        lines.append(f"tone {t.start} {t.end - t.start}" + (" open" if t.open else ""))
        lines += [f"part {round(a)} {round(b) - round(a)} {hz:.2f}" for a, b, hz in t.parts]
    return "\n".join(lines)


def parse_expectation(tokens):
    """A list of ("tone", [(hz, ms), ...]) and ("rest", ms)."""
    items = []
    for token in tokens:
        if token.startswith("rest:"):
            items.append(("rest", float(token[5:])))
        else:
            parts = []
            for part in token.split("+"):
                hz, length = part.split(":")
                parts.append((float(hz), float(length)))
            items.append(("tone", parts))
    return items


def check(length, found, items):
    """None when the recording is as expected, otherwise what differs."""
    expected = [parts for kind, parts in items if kind == "tone"]
    if len(found) != len(expected):
        return f"{len(found)} tones, expected {len(expected)}"
    n = -1  # index of the last tone passed
    for kind, value in items:
        if kind == "tone":
            n += 1
            got = found[n]
            if got.open:
                return f"tone {n + 1} is still sounding where the recording ends"
            if len(got.parts) != len(value):
                return f"tone {n + 1} has {len(got.parts)} pitches, expected {len(value)}"
            for p, ((a, b, hz), (want_hz, want_ms)) in enumerate(zip(got.parts, value)):
                if abs(hz - want_hz) > want_hz * HZ_TOLERANCE:
                    return f"tone {n + 1}, pitch {p + 1}: {hz:.2f} Hz, expected {want_hz:g}"
                if abs(ms(b - a) - want_ms) > MS_TOLERANCE:
                    return f"tone {n + 1}, pitch {p + 1}: {ms(b - a):.1f} ms, expected {want_ms:g}"
        else:
            if n < 0:
                return "a rest before the first tone is not counted"
            until = found[n + 1].start if n + 1 < len(found) else length
            if ms(until - found[n].end) < value:
                return f"{ms(until - found[n].end):.1f} ms of silence after tone {n + 1}, expected {value:g}"
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    data = read(sys.argv[1])
    sign = signs(data)
    found = tones(sign)
    peak = peak_dbfs(data)
    if len(sys.argv) == 2:
        print(f"peak {peak:.2f}")
        print(listing(len(sign), found))
        return
    tokens = [t for t in sys.argv[2:] if not t.startswith("peak:")]
    problem = check(len(sign), found, parse_expectation(tokens))
    for token in sys.argv[2:]:
        if token.startswith("peak:") and not abs(peak - float(token[5:])) <= DB_TOLERANCE:
            problem = problem or f"the loudest sample is {peak:.2f} dBFS, expected {token[5:]}"
    if problem:
        print(f"peak {peak:.2f}")
        print(listing(len(sign), found))
        print(f"not as expected: {problem}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
