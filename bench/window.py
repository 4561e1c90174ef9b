"""The game in its SDL window under Xvfb, against a plain SDL program that
shows its window's surface (bench/bare_sdl.c), both measured in the same
session: start-up, peak memory, CPU while the intro sparkles (with the X
server's share of drawing it) against the plain program sending the very
squares the game sent, CPU and wake-ups while the title waits for Enter
after its tune, and key-to-frame latency over a route of turns that keeps
the figure on the field and out of the dog's reach (bench/walk.py), beside
the plain program sending the squares each of those turns sent; at 640x480
on a 640x480 screen, and in full screen on 1920x1080 and 3840x2160 screens.
At 640x480 the frames shown are also compared with the headless host's
pictures, pixel for pixel."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import walk
from figures import median, note, not_measured, report
from traced import Traced
from xsession import XSession

STARTS = 11           # runs of each program for the start-up figure
CPU_SPAN = 10.0       # seconds over which CPU use is measured
SPARKLE_SPANS = 3     # the intro's CPU: the median of this many spans...
SPARKLE_SPAN = 5.0    # ...of this many seconds, so one burst of the machine's other work does not decide
TUNE = 2.85           # seconds the title's tune plays
KEY_GAP = 0.1         # seconds between latency keys
ROUTE = walk.LAP * 2  # 104 turns, the figure back where it started
LEAVE = walk.OFF_THE_FIELD  # then off the bottom edge: the game ends
X_KEYS = {"up": "Up", "down": "Down", "left": "Left", "right": "Right"}
REFRESH_MS = 1000 / 60
START_GOAL = 1.2      # × the plain program
MEMORY_GOAL = 1.2     # × the plain program
INTRO_CPU_GOAL = 1.5  # × the plain program sending the same squares, both with the X server's share
IDLE_CPU_GOAL = 0.5   # % of one core
WAKEUP_GOAL = 1.0     # wake-ups a second: none but a rare stray event

# name, Xvfb screen, whether the game goes full screen
SCREENS = [("640×480", (640, 480), False), ("full screen 1920×1080", (1920, 1080), True),
           ("full screen 3840×2160", (3840, 2160), True)]
KINDS = ["start to first frame", "peak memory", "CPU during the intro", "key to frame"]
NAMES = [f"{kind} ({screen})" for screen, _, _ in SCREENS for kind in KINDS] + [
    "CPU waiting at the title (640×480)", "wake-ups waiting at the title (640×480)",
    "frames at 640×480 equal the headless pictures"]


def first_present_ms(run):
    first = run.wait_for("present")
    return None if first is None else (first - run.started) / 1e6


def opening_size(screen):
    """The game's window with no window manager: the picture times the
    largest whole factor from 2 up that fits, otherwise the largest 4:3 box."""
    scale = min(screen[0] // 640, screen[1] // 480)
    if scale >= 2:
        return 640 * scale, 480 * scale
    unit = min(screen[0] // 4, screen[1] // 3)
    return 4 * unit, 3 * unit


def startup(label, session, game, bare, library, screen):
    size = opening_size(screen)
    times = {"game": [], "bare": []}
    for _ in range(STARTS):
        for name, command in (("bare", [bare, "--size", f"{size[0]}x{size[1]}"]), ("game", [game])):
            run = Traced(command, session, library)
            times[name].append(first_present_ms(run))
            if name == "game":
                run.process.terminate()
            run.finish()
    name = f"start to first frame ({label})"
    if None in times["game"] or None in times["bare"]:
        not_measured(name, "a run showed no frame")
        return
    g, b = median(times["game"]), median(times["bare"])
    report(name, f"{g / b:.2f}", f"× the plain SDL window-surface program ({g:.0f} ms vs {b:.0f} ms, "
           f"{size[0]}×{size[1]})", f"≤ {START_GOAL:g}×", g / b <= START_GOAL)
    note(f"start to first present at {size[0]}×{size[1]}, ms: game {sorted(round(t) for t in times['game'])}, "
         f"plain {sorted(round(t) for t in times['bare'])}")


def cpu_shares(session, run, span):
    """Shares of one core over `span`: the program's and the X server's."""
    before, server_before, at = run.cpu_seconds(), session.server_cpu_seconds(), time.monotonic()
    time.sleep(span)
    spent = time.monotonic() - at
    return (run.cpu_seconds() - before) / spent, (session.server_cpu_seconds() - server_before) / spent


def sparkle_shares(session, run):
    """The program's and the X server's shares over the span whose sum is
    the median of SPARKLE_SPANS, and every span's sum."""
    spans = sorted((cpu_shares(session, run, SPARKLE_SPAN) for _ in range(SPARKLE_SPANS)), key=sum)
    return spans[len(spans) // 2], [sum(span) for span in spans]


def write_squares(folder, name, frames):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("".join(line + "\n" for line in frames))
    return path


def bare_sparkle(session, bare, library, full, squares):
    """The plain program sending the intro's squares, frame by frame, every
    20 ms: the shares of sparkle_shares, or None."""
    run = Traced([bare] + (["--fullscreen"] if full else []) + ["--squares", squares, "--sparkle"],
                 session, library)
    try:
        if run.wait_for("present") is None:
            return None
        time.sleep(0.5)
        return sparkle_shares(session, run)
    finally:
        run.finish()


def key_latencies(session, run, keys):
    """ms from each key press sent to the next frame presented, and each
    frame's squares, as write_squares takes them."""
    latencies, frames = [], []
    for key in keys:
        sent = session.key(key)
        shown = run.wait_for("present", after_ns=sent, timeout=3)
        latencies.append(None if shown is None else (shown - sent) / 1e6)
        time.sleep(KEY_GAP)
        frames += run.squares(sent, time.monotonic_ns())
    return latencies, frames


def bare_run(session, bare, library, full, squares, count):
    """The plain program's peak memory and key-to-frame latency, sending the
    squares of the game's turns, one frame a key."""
    run = Traced([bare] + (["--fullscreen"] if full else []) + ["--squares", squares, str(count)], session, library)
    try:
        if run.wait_for("present") is None:
            return None, []
        time.sleep(0.3)
        latencies, _ = key_latencies(session, run, ["Up"] * (count - 1))
        peak = run.peak_resident_kib()  # before the last key ends it
        return peak, latencies + key_latencies(session, run, ["Up"])[0]
    finally:
        run.finish()


def window_shows(session, want_png, tmp):
    """Pixels of the game's window that differ from a headless picture, or None."""
    env = dict(os.environ, DISPLAY=session.display)
    try:
        wid = subprocess.run(["xdotool", "search", "--name", "^Das Gerippel$"], env=env, capture_output=True,
                             text=True, timeout=10).stdout.split()[0]
        shot = os.path.join(tmp, "window.ppm")
        xwd = subprocess.run(["xwd", "-id", wid, "-silent"], env=env, capture_output=True, check=True, timeout=10)
        subprocess.run(["convert", "xwd:-", shot], input=xwd.stdout, check=True, timeout=30)
        compared = subprocess.run(["compare", "-metric", "AE", shot, want_png, "null:"], capture_output=True,
                                  text=True, timeout=30)
        return int(float(compared.stderr.split()[0]))
    except (IndexError, ValueError, OSError, subprocess.SubprocessError):
        return None


def headless_picture(build, keys, tmp):
    shots = os.path.join(tmp, "headless")
    subprocess.run([os.path.join(build, "gerippel-headless"), "--keys", " ".join(keys), "--clock", "12:00:00",
                    "--shots", shots], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return os.path.join(shots, "final.png")


def game_run(session, game, library, full, build, check_frames):
    """One whole game: CPU while the intro sparkles (in full screen when
    `full`), CPU and wake-ups while the title waits after its tune, key-to-
    frame latency of each turn of the route, peak memory; the squares sent
    while the intro sparkled and for each turn; at 640x480 a frame compared
    with the headless one."""
    run = Traced([game], session, library)
    figures = {}
    tmp = tempfile.mkdtemp()
    try:
        if run.wait_for("present") is None:
            return figures
        if full:
            session.key("Alt_L", "Return")
        time.sleep(0.5)
        since = time.monotonic_ns()
        figures["sparkle"] = sparkle_shares(session, run)
        figures["intro squares"] = run.squares(since, time.monotonic_ns())
        # A key without a character ends the intro; the title's line input
        # takes it without a trace and waits on for Enter after the tune.
        session.key("Up")
        tune = run.wait_for("audio-init", timeout=5)
        if tune is None:
            return figures
        # After the tune, and after the speaker's device has closed.
        time.sleep(max(0.0, tune / 1e9 + TUNE + 1.5 - time.monotonic()))
        if not full:
            woken, at = run.wakeups(), time.monotonic()
            figures["idle"] = cpu_shares(session, run, CPU_SPAN)[0]
            figures["wakeups"] = (run.wakeups() - woken) / (time.monotonic() - at)
        session.key("Return")  # the title's Enter: the first turn is drawn
        time.sleep(0.5)
        figures["latencies"], figures["turn squares"] = key_latencies(
            session, run, [X_KEYS[k] for k in ROUTE])
        if check_frames:
            want = headless_picture(build, ["up", "enter"] + ROUTE, tmp)
            figures["differ"] = window_shows(session, want, tmp)
        for key in LEAVE:
            session.key(X_KEYS[key])
            time.sleep(KEY_GAP)
        figures["peak"] = run.peak_resident_kib()
        session.key("Return")  # leaves the fallen screen
        figures["exit"] = run.process.wait(10)
        return figures
    finally:
        run.finish()
        shutil.rmtree(tmp, ignore_errors=True)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def measure_screen(label, screen, full, game, bare, library, build):
    session = XSession(*screen)
    folder = tempfile.mkdtemp(prefix="gerippel-bench-")
    try:
        startup(label, session, game, bare, library, screen)
        figures = game_run(session, game, library, full, build, not full)
        bare_peak, bare_latencies, bare_sparkles = None, [], None
        if figures.get("turn squares"):
            turns = write_squares(folder, "turns", figures["turn squares"])
            bare_peak, bare_latencies = bare_run(session, bare, library, full, turns, len(figures["latencies"]))
        if figures.get("intro squares"):
            intro = write_squares(folder, "intro", figures["intro squares"])
            bare_sparkles = bare_sparkle(session, bare, library, full, intro)
    finally:
        session.close()
        shutil.rmtree(folder, ignore_errors=True)

    name = f"peak memory ({label})"
    if "peak" in figures and bare_peak and figures.get("exit") == 0:
        ratio = figures["peak"] / bare_peak
        report(name, f"{ratio:.2f}", f"× the plain SDL window-surface program ({figures['peak'] / 1024:.1f} MiB "
               f"vs {bare_peak / 1024:.1f} MiB VmHWM)", f"≤ {MEMORY_GOAL:g}×", ratio <= MEMORY_GOAL)
    else:
        not_measured(name, f"the game did not play to its end (exit {figures.get('exit')})")

    name = f"CPU during the intro ({label})"
    if "sparkle" in figures and bare_sparkles:
        (game_share, server_share), totals = figures["sparkle"]
        (bare_share, bare_server), bare_totals = bare_sparkles
        total, plain = game_share + server_share, bare_share + bare_server
        ratio = total / plain
        report(name, f"{total * 100:.2f}", f"% of one core, game {game_share * 100:.2f}% + X server "
               f"{server_share * 100:.2f}%: {ratio:.2f}× the plain SDL program sending the same squares "
               f"({plain * 100:.2f}%), medians of {SPARKLE_SPANS} spans of {SPARKLE_SPAN:g} s",
               f"≤ {INTRO_CPU_GOAL:g}×", ratio <= INTRO_CPU_GOAL)
        frames = figures["intro squares"]
        note(f"intro CPU at {label}, % of one core, each span: game {[round(t * 100, 2) for t in totals]}, "
             f"plain {[round(t * 100, 2) for t in bare_totals]}; {len(frames)} frames of "
             f"{sum(len(f.split()) // 4 for f in frames) / len(frames):.1f} squares on average")
    else:
        not_measured(name, "the game or the plain program showed no frame")

    name = f"key to frame ({label})"
    game_latencies = figures.get("latencies", [])
    if len(game_latencies) == len(ROUTE) and None not in game_latencies and figures.get("exit") == 0:
        p99 = percentile(game_latencies, 0.99)
        plain = (f", the plain program sending the same squares {percentile(bare_latencies, 0.99):.1f} ms"
                 if bare_latencies and None not in bare_latencies else "")
        report(name, f"{p99:.1f}", f"ms, the 99th percentile of {len(game_latencies)} turns (median "
               f"{median(game_latencies):.1f} ms{plain})", f"< {REFRESH_MS:.1f} ms", p99 < REFRESH_MS)
        note(f"key to present at {label}, ms: game {sorted(round(x, 1) for x in game_latencies)}")
        if bare_latencies and None not in bare_latencies:
            note(f"key to present at {label}, ms: plain {sorted(round(x, 1) for x in bare_latencies)}")
    else:
        not_measured(name, "a key brought no frame, or the game did not play the route to its end")

    if not full:
        name = "CPU waiting at the title (640×480)"
        if "idle" in figures:
            share = figures["idle"] * 100
            report(name, f"{share:.2f}", f"% of one core over {CPU_SPAN:g} s after the tune", f"< {IDLE_CPU_GOAL:g}%",
                   share < IDLE_CPU_GOAL)
        else:
            not_measured(name, "the game did not reach the title")
        name = "wake-ups waiting at the title (640×480)"
        if "wakeups" in figures:
            rate = figures["wakeups"]
            report(name, f"{rate:.1f}", f"a second, all threads, over {CPU_SPAN:g} s after the tune, nothing "
                   "sounding", f"< {WAKEUP_GOAL:g}", rate < WAKEUP_GOAL)
        else:
            not_measured(name, "the game did not reach the title")
        name = "frames at 640×480 equal the headless pictures"
        differ = figures.get("differ")
        if differ is None:
            not_measured(name, "no screenshot of the window to compare")
        else:
            report(name, str(differ), f"pixels differ after {len(ROUTE)} turns", "0", differ == 0)


def main(build):
    game = os.path.join(build, "gerippel")
    bare = os.path.join(build, "bench", "bare_sdl")
    library = os.path.join(build, "bench", "libpresent_trace.so")
    for label, screen, full in SCREENS:
        measure_screen(label, screen, full, game, bare, library, build)


if __name__ == "__main__":
    main(sys.argv[1])
