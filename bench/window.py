"""The game in its SDL window under Xvfb, against a bare SDL2 program in the
same session: start-up, CPU while idle and while sparkling, peak memory and
key-to-frame latency."""

import os
import signal
import sys
import time

from figures import median, note, not_measured, report
from traced import Traced
from xsession import XSession

STARTS = 11           # runs of each program for the start-up figure
CPU_SPAN = 10.0       # seconds over which CPU use is measured
TUNE = 2.85           # seconds the title's tune plays
KEY_GAP = 0.25        # seconds between latency keys
UP_KEYS = 19          # from y 380 the figure falls off the top on the 19th step up
REFRESH_MS = 1000 / 60
NAMES = ["start to first frame", "CPU during the intro", "CPU waiting for a key", "peak memory",
         "key to frame"]


def first_present_ms(run):
    first = run.wait_for("present")
    return None if first is None else (first - run.started) / 1e6


def startup(session, game, bare, library):
    times = {"game": [], "bare": []}
    for _ in range(STARTS):
        for name, command in (("bare", [bare]), ("game", [game])):
            run = Traced(command, session, library)
            times[name].append(first_present_ms(run))
            if name == "game":
                run.process.send_signal(signal.SIGTERM)
            run.finish()
    if None in times["game"] or None in times["bare"]:
        not_measured("start to first frame", "a run showed no frame")
        return
    g, b = median(times["game"]), median(times["bare"])
    report("start to first frame", f"{g / b:.2f}", f"× the bare SDL program ({g:.0f} ms vs {b:.0f} ms)",
           "≤ 1.1×", g / b <= 1.1)
    note(f"start to first present, medians of {STARTS} runs each: game {sorted(times['game'])}, "
         f"bare {sorted(times['bare'])}")


def cpu_share(run, span):
    before, at = run.cpu_seconds(), time.monotonic()
    time.sleep(span)
    return (run.cpu_seconds() - before) / (time.monotonic() - at)


def key_latencies(session, run, key, count):
    """ms from each key press sent to the next frame presented."""
    latencies = []
    for _ in range(count):
        sent = session.key(key)
        shown = run.wait_for("present", after_ns=sent, timeout=3)
        latencies.append(None if shown is None else (shown - sent) / 1e6)
        time.sleep(KEY_GAP)
    return latencies


def bare_run(session, bare, library):
    """The bare program's peak memory and key-to-frame latency."""
    run = Traced([bare, str(UP_KEYS)], session, library)
    try:
        if run.wait_for("present") is None:
            return None, []
        time.sleep(0.3)
        latencies = key_latencies(session, run, "Up", UP_KEYS - 1)
        peak = run.peak_resident_kib()
        latencies += key_latencies(session, run, "Up", 1)
        return peak, latencies
    finally:
        run.finish()


def game_run(session, game, library):
    """One whole game: CPU while the intro sparkles and while it waits for a
    turn's key, key-to-frame latency of each turn, peak memory."""
    run = Traced([game], session, library)
    figures = {}
    try:
        if run.wait_for("present") is None:
            return figures
        time.sleep(0.5)
        figures["sparkle"] = cpu_share(run, CPU_SPAN)
        session.key("Return")  # ends the intro and, queued, the title's wait
        tune = run.wait_for("audio-init", timeout=5)
        if tune is None:
            return figures
        time.sleep(max(0.0, tune / 1e9 + TUNE + 1.0 - time.monotonic()))
        figures["idle"] = cpu_share(run, CPU_SPAN)
        figures["latencies"] = key_latencies(session, run, "Up", UP_KEYS)
        figures["peak"] = run.peak_resident_kib()
        session.key("Return")  # leaves the fallen screen
        figures["exit"] = run.process.wait(10)
        return figures
    finally:
        run.finish()


def main(build):
    game = os.path.join(build, "gerippel")
    bare = os.path.join(build, "bench", "bare_sdl")
    library = os.path.join(build, "bench", "libpresent_trace.so")
    names = NAMES
    session = XSession()
    try:
        startup(session, game, bare, library)
        bare_peak, bare_latencies = bare_run(session, bare, library)
        figures = game_run(session, game, library)
    finally:
        session.close()

    if "sparkle" in figures:
        share = figures["sparkle"] * 100
        report("CPU during the intro", f"{share:.2f}", f"% of one core over {CPU_SPAN:g} s", "< 5%", share < 5)
    else:
        not_measured("CPU during the intro", "the game showed no frame")
    if "idle" in figures:
        share = figures["idle"] * 100
        report("CPU waiting for a key", f"{share:.2f}", f"% of one core over {CPU_SPAN:g} s", "< 0.5%", share < 0.5)
    else:
        not_measured("CPU waiting for a key", "the game did not reach its first turn")
    if "peak" in figures and bare_peak and figures.get("exit") == 0:
        ratio = figures["peak"] / bare_peak
        report("peak memory", f"{ratio:.2f}", f"× the bare SDL program ({figures['peak'] / 1024:.1f} MiB vs "
               f"{bare_peak / 1024:.1f} MiB VmHWM)", "≤ 1.2×", ratio <= 1.2)
    else:
        not_measured("peak memory", f"the game did not play to its end (exit {figures.get('exit')})")
    game_latencies = figures.get("latencies", [])
    if game_latencies and bare_latencies and None not in game_latencies + bare_latencies:
        g, b = median(game_latencies), median(bare_latencies)
        report("key to frame", f"{g - b:.1f}", f"ms over the bare SDL program's {b:.1f} ms (game {g:.1f} ms, "
               f"medians of {len(game_latencies)} keys)", f"< {REFRESH_MS:.1f} ms", g - b < REFRESH_MS)
        note(f"key to present, ms: game {sorted(round(x, 1) for x in game_latencies)}")
        note(f"key to present, ms: bare {sorted(round(x, 1) for x in bare_latencies)}")
    else:
        not_measured("key to frame", "a key brought no frame")


if __name__ == "__main__":
    main(sys.argv[1])
