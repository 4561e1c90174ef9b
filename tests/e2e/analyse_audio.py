#!/usr/bin/env python3
"""Finds the speaker's tones in a recording of the game's audio stream.

    analyse_audio.py RECORDING            list what sounds
    analyse_audio.py RECORDING EXPECT...  check it; exit 1 and say why if not

RECORDING is raw 16-bit little-endian mono at 48 kHz (what SDL's disk audio
driver writes) or a .wav file of that format. The listing says:

    recording LENGTH_MS
    peak DBFS                           the loudest sample, dB of full scale
    sound START_MS LENGTH_MS [open]     a stretch of samples that are not 0
      HZ LENGTH_MS                      each pitch in it, in order

"open": still sounding where the recording ends.

EXPECT describes the whole recording, sound by sound, in order:
    HZ:MS            a sound of one pitch
    HZ:MS+HZ:MS...   a sound whose pitch changes without a pause
    rest:MS          at least MS ms of silence here (between two sounds, or
                     after the last one to the end of the recording)
    peak:DBFS        the loudest sample lies within 1 dB of DBFS (dB of full
                     scale), anywhere in the list
Each pitch must lie within 1% and each length within 2 ms of what is
expected; silence before the first sound is not counted.

A square wave is never 0 while it sounds, so a sound is a run of samples
that are not 0. Pitches are counted from rising edges, which is exact for a
square wave where a spectral estimate is not.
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


def read_samples(path):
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


def signs(data):
    low, high = data[0::2], data[1::2]
    sign = bytearray(high.translate(SIGN_OF_HIGH_BYTE))
    # A sample is 0 where both its bytes are: OR them, as two big integers.
    either = (int.from_bytes(low, "little") | int.from_bytes(high, "little")).to_bytes(len(high), "little")
    for m in ZEROS.finditer(either):
        sign[m.start():m.end()] = bytes(m.end() - m.start())
    return bytes(sign)


SOUNDING = re.compile(rb"[\x01\x02]+")
RISE = re.compile(rb"\x02\x01")


def find_sounds(sign):
    """Each sound as (start, end, open, rises): sample indices; a sound's
    first sample counts as a rise, since a tone starts with its high half."""
    sounds = []
    for m in SOUNDING.finditer(sign):
        start, end = m.start(), m.end()
        rises = [start] + [r.start() + 1 for r in RISE.finditer(sign, start, end)]
        sounds.append((start, end, end == len(sign), rises))
    return sounds


def split_pitches(start, end, rises):
    """The pitches of one sound as a list of (hz, length in samples)."""
    # Runs of periods that differ by at most the jitter: (first, last) rise.
    runs = []
    for k in range(len(rises) - 1):
        period = rises[k + 1] - rises[k]
        if runs and runs[-1][1] == k and abs(period - (rises[k] - rises[k - 1])) <= PERIOD_JITTER:
            runs[-1][1] = k + 1
        else:
            runs.append([k, k + 1])
    runs = [r for r in runs if r[1] - r[0] >= SHORTEST_PART]
    if not runs:
        return [(0.0, end - start)]
    hzs = [RATE * (last - first) / (rises[last] - rises[first]) for first, last in runs]

    # The phase runs on where the pitch changes, so the change lies where
    # one cycle splits between the two pitches: a*(t - r0) + b*(r1 - t) =
    # RATE for the period r0..r1 it falls in. A whole period of either pitch
    # puts t on one of its ends, so the period that holds the change is the
    # one that puts t furthest inside it.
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
    return [(hz, bounds[i + 1] - bounds[i]) for i, hz in enumerate(hzs)]


def ms(samples):
    return samples * 1000.0 / RATE


def peak_dbfs(data):
    """The loudest sample in dB of full scale; -inf for silence."""
    samples = array.array("h")
    samples.frombytes(data)
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(v) for v in samples), default=0)
    return 20 * math.log10(peak / 32768) if peak else -math.inf


def analyse(path):
    data = read_samples(path)
    sign = signs(data)
    sounds = []
    for start, end, is_open, rises in find_sounds(sign):
        parts = [(hz, ms(n)) for hz, n in split_pitches(start, end, rises)]
        sounds.append({"start": ms(start), "end": ms(end), "open": is_open, "parts": parts})
    return ms(len(sign)), peak_dbfs(data), sounds


def listing(length, peak, sounds):
    lines = [f"recording {length:.1f}", f"peak {peak:.2f}"]
    for s in sounds:
        lines.append(f"sound {s['start']:.1f} {s['end'] - s['start']:.1f}" + (" open" if s["open"] else ""))
        lines += [f"  {hz:.2f} {n:.1f}" for hz, n in s["parts"]]
    return "\n".join(lines)


def parse_expectation(tokens):
    """A list of ("sound", [(hz, ms), ...]), ("rest", ms) and ("peak", dbfs)."""
    items = []
    for token in tokens:
        if token.startswith("peak:"):
            items.append(("peak", float(token[5:])))
        elif token.startswith("rest:"):
            items.append(("rest", float(token[5:])))
        else:
            parts = []
            for part in token.split("+"):
                hz, length = part.split(":")
                parts.append((float(hz), float(length)))
            items.append(("sound", parts))
    return items


def check(length, peak, sounds, items):
    """None when the recording is as expected, otherwise what differs."""
    for kind, value in items:
        if kind == "peak" and not abs(peak - value) <= DB_TOLERANCE:
            return f"the loudest sample is {peak:.2f} dBFS, expected {value:g}"
    items = [item for item in items if item[0] != "peak"]
    expected = [parts for kind, parts in items if kind == "sound"]
    if len(sounds) != len(expected):
        return f"{len(sounds)} sounds, expected {len(expected)}"
    n = -1  # index of the last sound passed
    for kind, value in items:
        if kind == "sound":
            n += 1
            got = sounds[n]
            if got["open"]:
                return f"sound {n + 1} is still sounding where the recording ends"
            if len(got["parts"]) != len(value):
                return f"sound {n + 1} has {len(got['parts'])} pitches, expected {len(value)}"
            for p, ((hz, took), (want_hz, want_ms)) in enumerate(zip(got["parts"], value)):
                if abs(hz - want_hz) > want_hz * HZ_TOLERANCE:
                    return f"sound {n + 1}, pitch {p + 1}: {hz:.2f} Hz, expected {want_hz:g}"
                if abs(took - want_ms) > MS_TOLERANCE:
                    return f"sound {n + 1}, pitch {p + 1}: {took:.1f} ms, expected {want_ms:g}"
        else:
            if n < 0:
                return "a rest before the first sound is not counted"
            until = sounds[n + 1]["start"] if n + 1 < len(sounds) else length
            if until - sounds[n]["end"] < value:
                return f"{until - sounds[n]['end']:.1f} ms of silence after sound {n + 1}, expected {value:g}"
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    length, peak, sounds = analyse(sys.argv[1])
    if len(sys.argv) == 2:
        print(listing(length, peak, sounds))
        return
    problem = check(length, peak, sounds, parse_expectation(sys.argv[2:]))
    if problem:
        print(listing(length, peak, sounds))
        print(f"not as expected: {problem}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
