"""Finds the game's picture, unscaled, in a screenshot of a whole screen (a
compositor's output, where the window may be anywhere): prints "X Y", the
top left corner of the one place where every pixel equals the picture.

    find_picture.py SHOT WANT.png     exit 0 when found, 1 otherwise"""

import subprocess
import sys


def rgb(path):
    size = subprocess.run(["convert", path, "-format", "%w %h", "info:"], capture_output=True, text=True,
                          check=True).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return int(size[0]), int(size[1]), raw


def find(shot, want):
    sw, sh, screen = rgb(shot)
    ww, wh, picture = rgb(want)
    rows = [picture[y * ww * 3:(y + 1) * ww * 3] for y in range(wh)]
    # The row with the most colour changes is the least likely to match by chance.
    key = max(range(wh), key=lambda y: sum(rows[y][i:i + 3] != rows[y][i + 3:i + 6] for i in range(0, ww * 3 - 3, 3)))
    for y in range(key, sh - (wh - key) + 1):
        line = screen[y * sw * 3:(y + 1) * sw * 3]
        at = line.find(rows[key])
        while at >= 0:
            if at % 3 == 0:
                left, top = at // 3, y - key
                if left + ww <= sw and all(
                        screen[((top + r) * sw + left) * 3:((top + r) * sw + left + ww) * 3] == rows[r]
                        for r in range(wh)):
                    return left, top
            at = line.find(rows[key], at + 1)
    return None


def main(shot, want):
    place = find(shot, want)
    if place is None:
        print(f"{want} is nowhere in {shot}", file=sys.stderr)
        return 1
    print(*place)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
