"""gerippel-headless --apng on the won route at the README's pace: the whole
run written within half a second, and the animation no bigger than 1.5× its
distinct frames written as single PNGs by the tool's --shot-at."""

import hashlib
import os
import struct
import subprocess
import sys
import tempfile
import time

from figures import median, note, not_measured, report

NAMES = ["animated PNG"]
RUNS = 7
TIME_GOAL = 0.5
SIZE_GOAL = 1.5
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def frame_starts(path):
    """The start of every frame in whole milliseconds, from the fcTL delays."""
    with open(path, "rb") as f:
        data = f.read()
    starts, at, pos = [], 0.0, 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"fcTL":
            num, den = struct.unpack(">HH", data[pos + 8 + 20:pos + 8 + 24])
            starts.append(round(at))
            at += 1000 * num / (den or 100)
        pos += 12 + length
    return starts


def main(build):
    tool = os.path.join(build, "gerippel-headless")
    route = os.path.join(ROOT, "tests", "data", "routes", "won.keys")
    keys = subprocess.run(["bash", os.path.join(ROOT, "scripts", "replay-keys.sh"), route],
                          capture_output=True, text=True, check=True).stdout.strip()
    run = [tool, "--clock", "20:15:10.00", "--keys", keys]
    with tempfile.TemporaryDirectory(prefix="gerippel-bench-") as folder:
        apng = os.path.join(folder, "won.png")
        times = []
        for _ in range(RUNS):
            start = time.perf_counter()
            code = subprocess.run(run + ["--apng", apng], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode
            times.append(time.perf_counter() - start if code == 0 else None)
        if None in times:
            not_measured(NAMES[0], "a run of the won route failed")
            return
        # Each frame's picture a millisecond after it starts, as the tool writes shots.
        starts = frame_starts(apng)
        shots = os.path.join(folder, "shots")
        subprocess.run(run + ["--shots", shots, "--shot-at", ",".join(str(t + 1) for t in starts[1:])],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pictures, missing = {}, 0
        # The first frame is the intro's first picture, the first wait's.
        for name in [f"at-{t + 1}.png" for t in starts[1:]] + ["0001.png"]:
            path = os.path.join(shots, name)
            if not os.path.exists(path):
                missing += 1
                continue
            with open(path, "rb") as f:
                content = f.read()
            pictures[hashlib.sha256(content).digest()] = len(content)
        size = os.path.getsize(apng)
    if missing:
        not_measured(NAMES[0], f"{missing} of the {len(starts)} frames have no shot")
        return
    distinct = sum(pictures.values())
    whole = median(times)
    ratio = size / distinct
    report(NAMES[0], f"{whole * 1e3:.0f}",
           f"ms wall for the won route's animation, {len(starts)} frames, {size:,} bytes, "
           f"{ratio:.2f}× its {len(pictures)} distinct frames as single PNGs ({distinct:,} bytes)",
           f"≤ {TIME_GOAL:g} s, ≤ {SIZE_GOAL:g}× the single PNGs",
           whole <= TIME_GOAL and ratio <= SIZE_GOAL)
    note(f"animated PNG wall times: {', '.join(f'{t * 1e3:.0f} ms' for t in times)}")


if __name__ == "__main__":
    main(sys.argv[1])
