"""Drawing and presenting against writing and copying the same bytes, medians
of interleaved repetitions in one run of the benchmark binary."""

import sys

import benchmarks
from figures import note, not_measured, report

GOAL = 2.0
REFRESH = 1 / 60  # seconds: one display refresh

# name on the line, benchmark, baseline, what the baseline is, and the goal
# when it is a time (seconds) instead of GOAL times the baseline
FIGURES = [
    ("turn drawing", "BM_TurnDrawing", "BM_BaselineMemsetScreen", "memset of the screen", None),
    # Drawn once a run, after the intro: what the player sees is whether it
    # shows at the next refresh.
    ("title drawing", "BM_TitleDrawing", "BM_BaselineMemsetScreen", "memset of the screen", REFRESH),
    ("intro frame", "BM_IntroFrame", "BM_BaselineMemsetScreen", "memset of the screen", None),
    # The window's own: a frame of the intro (26 changed pixels) drawn into a
    # full-screen 4K window surface, a small part of a refresh.
    ("presenting the intro's sparkles at 3840×2160", "BM_PresentSparkles/3840/2160",
     "BM_BaselineMemsetScreen", "memset of the screen", 0.001),
]


NAMES = [f[0] for f in FIGURES]


def micros(seconds):
    return f"{seconds * 1e6:.2f} µs"


def main(build):
    have = benchmarks.available(build)
    if not have:
        for name, *_ in FIGURES:
            not_measured(name, "the benchmark binary was not built")
        return
    medians = benchmarks.medians(build, [n for f in FIGURES for n in f[1:3] if n in have])
    for name, bench, base, base_text, time_goal in FIGURES:
        if bench not in medians or base not in medians:
            missing = bench if bench not in medians else base
            not_measured(name, f"no {missing} in the benchmark binary, or it failed")
            continue
        spent = medians[bench]
        ratio = spent / medians[base]
        if time_goal is None:
            report(name, f"{ratio:.2f}", f"× {base_text} ({micros(spent)} vs {micros(medians[base])})",
                   f"≤ {GOAL:g}×", ratio <= GOAL)
        else:
            report(name, f"{spent * 1e3:.3f}", f"ms ({ratio:.2f}× {base_text}, {micros(medians[base])})",
                   f"≤ {time_goal * 1e3:.1f} ms, within one display refresh", spent <= time_goal)
    note(f"CPU time, medians of {benchmarks.REPETITIONS} interleaved repetitions of {benchmarks.binary_of(build)}")


if __name__ == "__main__":
    main(sys.argv[1])
