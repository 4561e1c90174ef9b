"""Checks a screenshot of the game's window (or of the whole screen in full
screen) against the 640x480 picture it should show, by the window's rule:
the picture in the largest 4:3 box that fits, centred, black around it; at
a whole factor every factor x factor block one pixel of the picture; at any
other factor scaled "sharp" (nearest neighbour to the next whole factor up,
then linear down), so that the box matches that scaling of the picture,
and, sampled back down to 640x480, the picture itself, each within a small
tolerance. ImageMagick does the image work.

    window_picture.py SHOT WANT.png [--columns X,Y,W,H] [--rows X,Y,W,H]
                                        exit 0 when SHOT shows WANT; the
                                        fields of one-pixel stripes of WANT
                                        (columns or rows) show no doubled
                                        column or row at factors below 2 and
                                        no nearest-neighbour scaling at any
    window_picture.py SHOT --black      exit 0 when SHOT is all black
    window_picture.py --box WIDTH HEIGHT   prints "left top width height"

What differs goes to standard error."""

import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 640, 480
FUZZ = "25%"            # a pixel within this of the wanted colour counts as equal
# The same at whole factors, where the colours are the palette's own: those of
# a 15- or 16-bit display come out of xwd up to 8 of 255 off.
EXACT_FUZZ = "5%"
MOST_WRONG = 0.005      # share of the box's pixels that may be off by more


def box(width, height):
    """The largest 4:3 box in a window of this size, centred."""
    if width * HEIGHT <= height * WIDTH:
        w, h = width, width * HEIGHT // WIDTH
    else:
        w, h = height * WIDTH // HEIGHT, height
    w, h = max(1, w), max(1, h)
    return (width - w) // 2, (height - h) // 2, w, h


def magick(*args):
    done = subprocess.run(["convert", *args], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip())
    return done.stdout.strip()


def differing(a, b, fuzz=None):
    """Pixels of a and b (same size) that differ, by more than fuzz if given."""
    args = ["compare", "-metric", "AE"] + (["-fuzz", fuzz] if fuzz else []) + [a, b, "null:"]
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode > 1:
        raise RuntimeError(done.stderr.strip())
    return int(float(done.stderr.split()[0]))


def beyond_neighbours(got, wanted, tmp):
    """Pixels of `got` not within FUZZ of what `wanted` has at the same place
    or a pixel next to it: an edge may fall a pixel apart, as scaling the
    tiles of the picture one by one rounds their edges."""
    low, high = os.path.join(tmp, "low.ppm"), os.path.join(tmp, "high.ppm")
    magick(wanted, "-morphology", "Erode", "Square:1", low)
    magick(wanted, "-morphology", "Dilate", "Square:1", high)
    count = 0
    for first, second in ((got, high), (low, got)):  # above the highest, below the lowest
        count += int(float(magick(first, second, "-compose", "Minus_Src", "-composite", "-channel", "RGB",
                                  "-threshold", FUZZ, "+channel", "-separate", "-evaluate-sequence", "Max",
                                  "-format", "%[fx:mean*w*h]", "info:")))
    return count


def stripes(shot, field, rows, left, top, w, h):
    """What is wrong with a field of one-pixel stripes scaled into the box:
    a line of the field (across the stripes) as the window shows it."""
    x, y, fw, fh = field
    sx, sy = w / WIDTH, h / HEIGHT
    if min(sx, sy) < 1:
        return []  # stripes finer than the window's pixels only blend
    # One line through the middle of the field, inset by a pixel at its ends.
    if rows:
        start, end = int(top + y * sy) + 1, int(top + (y + fh) * sy) - 1
        at = int(left + (x + fw / 2) * sx)
        crop = f"1x{end - start}+{at}+{start}"
        scale = sy
    else:
        start, end = int(left + x * sx) + 1, int(left + (x + fw) * sx) - 1
        at = int(top + (y + fh / 2) * sy)
        crop = f"{end - start}x1+{start}+{at}"
        scale = sx
    raw = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    line = [raw[i:i + 3] for i in range(0, len(raw), 3)]
    what = "rows" if rows else "columns"
    pairs = len(line) - 1
    same = sum(1 for a, b in zip(line, line[1:]) if a == b)
    pure = {bytes.fromhex("0000aa"), bytes.fromhex("ffffff")}
    blends = sum(1 for p in line if p not in pure)
    problems = []
    if scale < 2 and same > 0.1 * pairs:
        problems.append(f"{same} of {pairs} neighbouring {what} of the stripes are the same: doubled")
    # Sharp scaling blends where an edge falls inside a pixel of the window:
    # on many of the stripes' edges, at any factor.
    if blends < 0.3 * len(line) / scale:
        problems.append(f"only {blends} of {len(line)} {what} of the stripes blend: nearest neighbour, not sharp")
    return problems


def check(shot, want, black, fields=()):
    size = magick(shot, "-format", "%w %h", "info:")
    width, height = map(int, size.split())
    left, top, w, h = box(width, height)
    if black:
        bright = magick(shot, "-format", "%[max]", "info:")
        return [] if float(bright) == 0 else [f"not all black in {width}x{height}"]
    tmp = tempfile.mkdtemp()
    problems = []
    try:
        bars = magick(shot, "-fill", "black", "-draw", f"rectangle {left},{top} {left + w - 1},{top + h - 1}",
                      "-format", "%[max]", "info:")
        if float(bars) != 0:
            problems.append(f"the bars around the {w}x{h} box at {left},{top} are not black")
        inside = os.path.join(tmp, "box.ppm")
        magick(shot, "-crop", f"{w}x{h}+{left}+{top}", "+repage", inside)
        scale = w // WIDTH
        if scale >= 1 and w == WIDTH * scale and h == HEIGHT * scale:
            exact = os.path.join(tmp, "exact.ppm")
            magick(want, "-sample", f"{w}x{h}!", exact)
            wrong = differing(inside, exact, EXACT_FUZZ)
            if wrong:
                problems.append(f"{wrong} pixels differ from the picture at scale {scale}")
            return problems
        # The fields of stripes have checks of their own; elsewhere the
        # pictures are compared, with the fields blacked out in both.
        masked = os.path.join(tmp, "want.ppm")
        sx, sy = w / WIDTH, h / HEIGHT
        cover_box = [a for (x, y, fw, fh), _ in fields for a in (
            "-draw", f"rectangle {int(x * sx) - 2},{int(y * sy) - 2} {int((x + fw) * sx) + 2},{int((y + fh) * sy) + 2}")]
        cover_want = [a for (x, y, fw, fh), _ in fields for a in (
            "-draw", f"rectangle {x},{y} {x + fw - 1},{y + fh - 1}")]
        magick(inside, "-fill", "black", *cover_box, inside)
        magick(want, "-fill", "black", *cover_want, masked)
        want = masked
        sharp = os.path.join(tmp, "sharp.ppm")
        up = scale + 1
        magick(want, "-sample", f"{WIDTH * up}x{HEIGHT * up}!", "-interpolate", "bilinear",
               "-interpolative-resize", f"{w}x{h}!", sharp)
        wrong = beyond_neighbours(inside, sharp, tmp)
        if wrong > MOST_WRONG * w * h:
            problems.append(f"{wrong} of {w * h} pixels differ from the picture scaled sharp into {w}x{h}")
        for field, rows in fields:
            problems += stripes(shot, field, rows, left, top, w, h)
        if w >= WIDTH:  # smaller boxes lose lines a pixel thin, as any scaling down does
            down = os.path.join(tmp, "down.ppm")
            magick(inside, "-filter", "point", "-resize", f"{WIDTH}x{HEIGHT}!", down)
            wrong = beyond_neighbours(down, want, tmp)
            if wrong > MOST_WRONG * WIDTH * HEIGHT:
                problems.append(f"{wrong} pixels differ from the picture after scaling {w}x{h} down to 640x480")
        return problems
    finally:
        subprocess.run(["rm", "-rf", tmp])


def main(argv):
    if len(argv) == 4 and argv[1] == "--box":
        print(*box(int(argv[2]), int(argv[3])))
        return 0
    if len(argv) < 3 or len(argv) % 2 == 0:
        print(__doc__, file=sys.stderr)
        return 2
    black = argv[2] == "--black"
    fields = []
    for option, value in zip(argv[3::2], argv[4::2]):
        if option not in ("--columns", "--rows"):
            print(__doc__, file=sys.stderr)
            return 2
        fields.append((tuple(map(int, value.split(","))), option == "--rows"))
    problems = check(argv[1], None if black else argv[2], black, fields)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
