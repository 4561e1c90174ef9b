"""The share link and the turn slider in Debian's Chromium (the page built by
apps/web/build into build/web/): the won route's link as the page makes it, a
200-turn game's link, and the slowest the slider showed any turn of that
game. The measuring is bench/share_page.js's, in Playwright."""

import json
import os
import subprocess

from figures import note, report

WON_LINK_GOAL = 600     # characters
LONG_LINK_GOAL = 2000   # characters
REFRESH_MS = 1000 / 60  # one display refresh


def main(build):
    out = subprocess.run(["node", os.path.join("bench", "share_page.js"), os.path.join("build", "web"),
                          os.path.join(os.path.abspath(build), "gerippel-headless")],
                         check=True, stdout=subprocess.PIPE, text=True).stdout
    figures = json.loads(out)
    report("share link of the won route", figures["wonLink"], "characters, as the page makes it",
           f"< {WON_LINK_GOAL}", figures["wonLink"] < WON_LINK_GOAL)
    report("share link of a 200-turn game", figures["longLink"], "characters", f"< {LONG_LINK_GOAL}",
           figures["longLink"] < LONG_LINK_GOAL)
    spent = figures["spent"]
    slowest = max(spent)
    report("turn slider, slowest turn of a 200-turn game", f"{slowest:.2f}",
           f"ms to show it ({figures['turns']} pictures, each 3 times)", f"< {REFRESH_MS:.1f} ms",
           slowest < REFRESH_MS)
    note(f"turn slider, ms: median {sorted(spent)[len(spent) // 2]:.2f}, slowest {slowest:.2f}")
