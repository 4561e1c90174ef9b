"""Drawing and presenting, medians of interleaved repetitions of the benchmark
binaries. A turn's drawing is measured against the plainest code that draws
the same pixels: the game's own picture code over plain graphics calls
(bench/plain/), the two binaries taking turns. The other figures lie a
hundred times or more inside what a player could notice, so they are printed
as information, with what they would have to reach to be felt."""

import sys

import benchmarks
from figures import info, not_measured, note, report

TURN_GOAL = 1.2  # × the plain code's turn
REFRESH = 1 / 60  # seconds: one display refresh
INTRO_FRAMES = (1, 501)  # BM_ShowIntro's runs: the difference is 500 frames
NAMES = ["turn drawing"]

# name on the line, benchmark, and what it is to the player
INFORMATION = [
    ("title drawing", "BM_TitleDrawing", "drawn once, after the intro; felt only if it missed a refresh, 16.7 ms"),
    ("presenting the intro's sparkles at 3840×2160", "BM_PresentSparkles/3840/2160",
     "26 changed pixels into a full-screen 4K window surface, 50 times a second"),
    ("presenting a whole picture at 3840×2160", "BM_PresentWholePicture/3840/2160",
     "only after a resize, an expose or Alt+Enter: one late frame there goes unseen"),
    ("a turn's pixels written as runs", "BM_TurnPixelsPlain",
     "the floor under any way of drawing a turn: its picture replayed as a clear and a memset a run"),
]


def micros(seconds):
    return f"{seconds * 1e6:.2f}"


def intro_frame(cost):
    """One frame of ShowIntro from the two runs of BM_ShowIntro, or None."""
    runs = [cost.get(f"BM_ShowIntro/{n}") for n in INTRO_FRAMES]
    return None if None in runs else (runs[1] - runs[0]) / (INTRO_FRAMES[1] - INTRO_FRAMES[0])


def main(build):
    intro = [f"BM_ShowIntro/{n}" for n in INTRO_FRAMES]
    wanted = ["BM_TurnDrawing"] + intro + [f[1] for f in INFORMATION]
    cost, counters = benchmarks.alternating(
        build, [("gerippel_bench", wanted), ("plain_turn_bench", ["BM_TurnDrawingPlain"])])
    game, plain = cost.get("BM_TurnDrawing"), cost.get("BM_TurnDrawingPlain")
    if game is None or plain is None:
        not_measured(NAMES[0], "no BM_TurnDrawing or BM_TurnDrawingPlain, or it failed")
    elif counters["BM_TurnDrawing"].get("picture") != counters["BM_TurnDrawingPlain"].get("picture"):
        not_measured(NAMES[0], "the plain graphics calls drew other pixels than the game's")
    else:
        ratio = game / plain
        report(NAMES[0], micros(game), f"µs CPU, {ratio:.2f}× the same pictures over plain graphics calls "
               f"({micros(plain)} µs, the same pixels)", f"≤ {TURN_GOAL:g}×", ratio <= TURN_GOAL)
    frame = intro_frame(cost)
    if frame is not None:
        info("intro frame", micros(frame), "µs CPU, ShowIntro on the headless host, a run of 501 frames less one "
             "of 1, per frame", "a frame every 20 ms")
    for name, bench, about in INFORMATION:
        if bench in cost:
            info(name, micros(cost[bench]), "µs CPU", about)
    note(f"CPU time, medians of {benchmarks.REPETITIONS} repetitions, the two binaries taking turns")


if __name__ == "__main__":
    main(sys.argv[1])
