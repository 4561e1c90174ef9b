"""Drawing and presenting, medians of interleaved repetitions in one run of the
benchmark binary. The drawing goals are what a player feels: a turn's picture
and an intro frame well inside a display refresh, the title within one. A
memset of the screen is shown beside each for information, with no goal on
it: it swings too much from run to run to measure against."""

import sys

import benchmarks
from figures import note, not_measured, report

FRAME_GOAL = 1e-3  # seconds
REFRESH = 1 / 60  # seconds: one display refresh
MEMSET = "BM_BaselineMemsetScreen"

# name on the line, benchmark, its goal in seconds, and the goal in words
DRAWING = [
    ("turn drawing", "BM_TurnDrawing", FRAME_GOAL, "≤ 1 ms"),
    # Drawn once a run, after the intro: what the player sees is whether it
    # shows at the next refresh.
    ("title drawing", "BM_TitleDrawing", REFRESH, "within one display refresh"),
    ("intro frame", "BM_IntroFrame", FRAME_GOAL, "≤ 1 ms"),
    # The window's own: a frame of the intro (26 changed pixels) drawn into a
    # full-screen 4K window surface, a small part of a refresh.
    ("presenting the intro's sparkles at 3840×2160", "BM_PresentSparkles/3840/2160", FRAME_GOAL, "≤ 1 ms"),
    # After a resize or an expose: the whole picture, sharp-scaled to 4K.
    ("presenting a whole picture at 3840×2160", "BM_PresentWholePicture/3840/2160", REFRESH,
     "within one display refresh"),
]


def micros(seconds):
    return f"{seconds * 1e6:.2f} µs"


def main(build):
    wanted = [MEMSET] + [f[1] for f in DRAWING]
    medians = benchmarks.medians(build, wanted)
    memset = medians.get(MEMSET)
    for name, bench, goal, goal_text in DRAWING:
        if bench not in medians:
            not_measured(name, f"no {bench} in the benchmark binary, or it failed")
            continue
        spent = medians[bench]
        beside = f" ({spent / memset:.2f}× a memset of the screen, {micros(memset)})" if memset else ""
        report(name, f"{spent * 1e6:.2f}", f"µs{beside}", goal_text, spent <= goal)
    note(f"CPU time, medians of {benchmarks.REPETITIONS} interleaved repetitions of {benchmarks.binary_of(build)}")


if __name__ == "__main__":
    main(sys.argv[1])
