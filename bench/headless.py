"""gerippel-headless as a user runs it: a whole scripted game, against the
drawing and showing the benchmarks measure in the same run and the tool's own
start-up; the turns per second of a long one, against the plainest code that
draws a turn's pixels (bench/plain/); and a shot, against a plain zlib writer."""

import os
import subprocess
import sys
import tempfile
import time

import benchmarks
import frames
import walk
from figures import median, note, not_measured, report
from indexed_png import colours_in, plain_png_size

GAME_LAPS = 2         # 110 turns
LONG_LAPS = 1923      # 100,002 turns
GAME_TURNS = len(walk.game_of(GAME_LAPS))
LONG_TURNS = len(walk.game_of(LONG_LAPS))
BURST = 4000     # keys of the long game that arrive together: it plays as a replay
RUNS = 11        # of the start-up and of the whole game
LONG_RUNS = 5
GOAL = 1.5
PNG_TIME_GOAL = 1.2
PNG_SIZE_GOAL = 1.1
INTRO_FRAMES = 100  # 2 s of 20 ms frames
# Every time the game waits, the headless host shows the screen: after each
# intro frame, once in the title, once per turn and on the end screen.
SHOWS = INTRO_FRAMES + GAME_TURNS + 2
NAMES = ["whole headless game", "headless turns", "PNG shot"]
BRUSH = 6  # the dog's brown: on the screen only while the game is played
RED = 4    # the fallen screen's only colour


def wall(command):
    """Wall time and exit code of a run."""
    start = time.perf_counter()
    code = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    return time.perf_counter() - start, code


def cpu(command):
    """CPU time (user and system) and exit code of a run: what a turn costs,
    whatever else the machine is busy with meanwhile."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_utime + usage.ru_stime, process.returncode


def write_script(folder, name, keys, burst):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(walk.script(keys, burst))
    return path


def played_to_the_end(tool, script, last_key_ms, folder):
    """True when the game was still being played just before its last key
    arrived, and it ended on the fallen screen."""
    shots = os.path.join(folder, "shots")
    code = subprocess.run([tool, "--keys-file", script, "--clock", "12:00:00", "--shots", shots,
                           "--shot-at", str(last_key_ms - 1)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    before = os.path.join(shots, f"at-{last_key_ms - 1}.png")
    final = os.path.join(shots, "final.png")
    return (code == 0 and os.path.exists(before) and BRUSH in colours_in(before)
            and colours_in(final) == {0, RED})


def main(build):
    tool = os.path.join(build, "gerippel-headless")
    names = NAMES
    with tempfile.TemporaryDirectory(prefix="gerippel-bench-") as folder:
        game_keys, long_keys = walk.game_of(GAME_LAPS), walk.game_of(LONG_LAPS)
        game = write_script(folder, "game", game_keys, 1)
        long = write_script(folder, "long", long_keys, BURST)
        if not played_to_the_end(tool, game, walk.last_key_ms(game_keys), folder):
            for name in names:
                not_measured(name, f"the {GAME_TURNS}-turn script did not play the game to its fall")
            return
        run = [tool, "--clock", "12:00:00", "--keys-file"]
        starts, games, shorts, longs = [], [], [], []
        for i in range(RUNS):
            starts.append(wall([tool, "--help"])[0])
            elapsed, code = wall(run + [game])
            games.append(elapsed if code == 0 else None)
            if i < LONG_RUNS:
                for times, script in ((shorts, game), (longs, long)):
                    spent, code = cpu(run + [script])
                    times.append(spent if code == 0 else None)
        long_ok = played_to_the_end(tool, long, walk.last_key_ms(long_keys, BURST), folder)

        plain_size = plain_png_size(os.path.join(folder, "shots", "final.png"))
        shot_size = os.path.getsize(os.path.join(folder, "shots", "final.png"))

    parts = ["BM_TurnDrawing", "BM_TitleDrawing", "BM_BaselineMemcpyScreen", "BM_PngShot", "BM_PngPlainZlib"] + [
        f"BM_ShowIntro/{n}" for n in frames.INTRO_FRAMES]
    cost, _ = benchmarks.alternating(build, [("gerippel_bench", parts), ("plain_turn_bench", ["BM_TurnDrawingPlain"])])
    intro_frame = frames.intro_frame(cost)
    if any(p not in cost for p in parts + ["BM_TurnDrawingPlain"]):
        for name in names:
            not_measured(name, "the benchmarks of its parts are missing")
        return
    start = median(starts)
    # Queued keys are played straight through: a turn is its drawing alone,
    # at best as fast as the plain code draws the same pixels.
    turn_limit = cost["BM_TurnDrawingPlain"]

    if None in games:
        not_measured(names[0], "a run of the game failed")
    else:
        whole = median(games)
        drawing = (GAME_TURNS * cost["BM_TurnDrawing"] + cost["BM_TitleDrawing"]
                   + INTRO_FRAMES * intro_frame + SHOWS * cost["BM_BaselineMemcpyScreen"])
        ratio = whole / (start + drawing)
        report(names[0], f"{whole * 1e3:.1f}", f"ms wall for intro, title, {GAME_TURNS} turns and end screen, "
               f"{ratio:.2f}× its parts (start-up {start * 1e3:.1f} ms + drawing and showing "
               f"{drawing * 1e3:.1f} ms)", f"≤ {GOAL:g}× its parts", ratio <= GOAL)
    if None in longs or None in shorts or not long_ok:
        not_measured(names[1], f"the {LONG_TURNS}-turn game did not play to its fall")
    else:
        per_turn = (median(longs) - median(shorts)) / (LONG_TURNS - GAME_TURNS)
        ratio = per_turn / turn_limit
        report(names[1], f"{1 / per_turn:,.0f}", f"turns/s of CPU time over {LONG_TURNS:,} queued turns "
               f"({per_turn * 1e6:.1f} µs a turn, {ratio:.2f}× the plain code's drawing of a turn, "
               f"{turn_limit * 1e6:.1f} µs)", f"≤ {GOAL:g}× the plain code's turn", ratio <= GOAL)
    png_ratio = cost["BM_PngShot"] / cost["BM_PngPlainZlib"]
    size_ratio = shot_size / plain_size
    report(names[2], f"{cost['BM_PngShot'] * 1e3:.2f}",
           f"ms CPU for a turn's picture, {png_ratio:.2f}× a plain zlib writer of the same pixels "
           f"({cost['BM_PngPlainZlib'] * 1e3:.2f} ms); the end screen's file {shot_size} bytes, "
           f"{size_ratio:.2f}× that writer's {plain_size}",
           f"≤ {PNG_TIME_GOAL:g}× its time, ≤ {PNG_SIZE_GOAL:g}× its size",
           png_ratio <= PNG_TIME_GOAL and size_ratio <= PNG_SIZE_GOAL)
    note(f"wall times: start-up and game medians of {RUNS}; CPU times of the long game, {LONG_RUNS} runs: "
         f"{', '.join(f'{t:.2f} s' for t in longs if t)}")


if __name__ == "__main__":
    main(sys.argv[1])
