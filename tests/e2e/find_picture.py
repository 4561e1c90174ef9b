"""Finds the game's picture, unscaled, in a screenshot of a whole screen (a
compositor's output, where the window may be anywhere): prints "X Y", the
top left corner of the place where every pixel equals the picture but for
those under the compositor's pointer, which it draws into its output (all
within one square of POINTER pixels).

    find_picture.py SHOT WANT.png     exit 0 when found, 1 otherwise"""

import subprocess
import sys

POINTER = 32
KEY_ROWS = 4  # rows of the picture looked for, in case the pointer covers one


def rgb(path):
    size = subprocess.run(["convert", path, "-format", "%w %h", "info:"], capture_output=True, text=True,
                          check=True).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return int(size[0]), int(size[1]), raw


def changes(row):
    return sum(row[i:i + 3] != row[i + 3:i + 6] for i in range(0, len(row) - 3, 3))


def matches(screen, sw, rows, ww, left, top):
    """True when the picture is at left, top but for pixels within a pointer."""
    wrong = []
    for r, want in enumerate(rows):
        start = ((top + r) * sw + left) * 3
        got = screen[start:start + ww * 3]
        if got == want:
            continue
        xs = [i // 3 for i in range(0, ww * 3, 3) if got[i:i + 3] != want[i:i + 3]]
        wrong.append((r, min(xs), max(xs)))
        if wrong[-1][0] - wrong[0][0] >= POINTER:
            return False
    if not wrong:
        return True
    return max(w[2] for w in wrong) - min(w[1] for w in wrong) < POINTER


def find(shot, want):
    sw, sh, screen = rgb(shot)
    ww, wh, picture = rgb(want)
    rows = [picture[y * ww * 3:(y + 1) * ww * 3] for y in range(wh)]
    # Rows with many colour changes are the least likely to match by chance;
    # more than a pointer apart, so that the pointer covers one at most.
    keys = []
    for y in sorted(range(wh), key=lambda y: -changes(rows[y])):
        if all(abs(y - k) > POINTER for k in keys):
            keys.append(y)
        if len(keys) == KEY_ROWS:
            break
    for key in keys:
        for y in range(key, sh - (wh - key) + 1):
            line = screen[y * sw * 3:(y + 1) * sw * 3]
            at = line.find(rows[key])
            while at >= 0:
                left, top = at // 3, y - key
                if at % 3 == 0 and left + ww <= sw and matches(screen, sw, rows, ww, left, top):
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
