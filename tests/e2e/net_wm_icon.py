"""Checks the icon a window gives the window manager (_NET_WM_ICON, as
`xprop -notype -f _NET_WM_ICON 32c '=$0+\\n' _NET_WM_ICON` prints it: width,
height, then one 0xAARRGGBB number a pixel) against a PNG.

    net_wm_icon.py XPROP_OUTPUT ICON.png     exit 0 when they are the same"""

import subprocess
import sys


def main(prop_path, png_path):
    text = open(prop_path).read()
    if "=" not in text:
        print(f"no _NET_WM_ICON: {text.strip()}", file=sys.stderr)
        return 1
    numbers = [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()]
    width, height, pixels = numbers[0], numbers[1], numbers[2:2 + numbers[0] * numbers[1]]
    size = subprocess.run(["convert", png_path, "-format", "%w %h", "info:"], capture_output=True, text=True,
                          check=True).stdout.split()
    if [width, height] != [int(size[0]), int(size[1])]:
        print(f"the window's icon is {width}x{height}, the PNG {size[0]}x{size[1]}", file=sys.stderr)
        return 1
    rgba = subprocess.run(["convert", png_path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    wrong = 0
    for i, argb in enumerate(pixels):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        want = a << 24 | r << 16 | g << 8 | b if a else 0
        got = argb if argb >> 24 else 0  # a transparent pixel's colour does not matter
        wrong += got != want
    if wrong:
        print(f"{wrong} of {width * height} pixels of the window's icon differ from {png_path}", file=sys.stderr)
    opaque = sum(1 for p in pixels if p >> 24)
    if opaque == 0:
        print("the window's icon is all transparent", file=sys.stderr)
    return 1 if wrong or opaque == 0 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
