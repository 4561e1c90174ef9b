"""The web page in Debian's Chromium (built by apps/web/build into build/web/),
against a plain canvas page of the same displayed size that changes as many
small squares a frame (bench/plain_canvas.html), both in the same browser in
the same run: the CPU of all the browser's processes while the intro
sparkles, at 1366×768 and on a phone; the first frame after navigation; and
the bytes a first visit downloads against the page's own files. The
measuring is bench/web_page.js's, in Playwright."""

import json
import os
import subprocess

from figures import median, note, not_measured, report

CPU_GOAL = 1.2          # × the plain page
FIRST_FRAME_GOAL = 1.5  # × the plain page
BYTES_GOAL = 1.05       # × the page's files: each fetched once
PAGE = os.path.join("build", "web")
PROFILES = ["1366×768", "phone 390×844 at 3×"]
NAMES = [f"browser CPU during the intro ({profile})" for profile in PROFILES] + [
    "first frame after navigation (1366×768)", "bytes of a first visit"]


def percent(shares):
    return [round(share * 100, 1) for share in shares]


# The steps to the first frame (bench/web_page.js names them) and their medians.
STEPS = [("paint", "first paint"), ("program", "program arrived"), ("started", "program started"),
         ("draw", "first drawing")]


def steps(runs):
    parts = []
    for key, name in STEPS:
        times = [run[key] for run in runs if run.get(key) is not None]
        if times:
            parts.append(f"{name} {median(times):.0f}")
    return ", ".join(parts)


def main(build):
    del build  # the page has a build of its own
    out = subprocess.run(["node", os.path.join("bench", "web_page.js"), PAGE], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    figures = json.loads(out)

    for profile in PROFILES:
        measured = figures["profiles"][profile]
        cpu = measured["cpu"]
        game, plain = median(cpu["game"]), median(cpu["plain"])
        size = measured["size"]
        report(f"browser CPU during the intro ({profile})", f"{game / plain:.2f}",
               f"× the plain canvas page ({game * 100:.1f}% vs {plain * 100:.1f}% of one core, the medians of "
               f"{len(cpu['game'])} spans, a {size['width']}×{size['height']} canvas)", f"≤ {CPU_GOAL:g}×",
               game / plain <= CPU_GOAL)
        note(f"browser CPU at {profile}, % of one core, each span: page {percent(cpu['game'])}, "
             f"plain {percent(cpu['plain'])}")
        first = measured["first"]
        note(f"first frame at {profile}, ms: page {sorted(round(t) for t in first['game'])}, "
             f"plain {sorted(round(t) for t in first['plain'])}")
        note(f"first frame at {profile}, the medians of its steps, ms since navigation: "
             f"page {steps(measured['steps']['game'])}; plain {steps(measured['steps']['plain'])}")

    first = figures["profiles"][PROFILES[0]]["first"]
    game, plain = median(first["game"]), median(first["plain"])
    report("first frame after navigation (1366×768)", f"{game / plain:.2f}",
           f"× the plain canvas page ({game:.0f} ms vs {plain:.0f} ms, the medians of {len(first['game'])} "
           "first visits)", f"≤ {FIRST_FRAME_GOAL:g}×", game / plain <= FIRST_FRAME_GOAL)

    visit = figures["visit"]
    if not visit["own"]:
        not_measured("bytes of a first visit", "the page has no files")
        return
    ratio = visit["served"] / visit["own"]
    report("bytes of a first visit", f"{ratio:.2f}", f"× the page's files ({visit['served']} bytes served for "
           f"{visit['own']})", f"≤ {BYTES_GOAL:g}×", ratio <= BYTES_GOAL)
    counts = {}
    for request in visit["requests"]:
        counts[request["path"]] = counts.get(request["path"], 0) + 1
    note("first visit, requests: " + ", ".join(f"{path} ×{n}" for path, n in sorted(counts.items())))
