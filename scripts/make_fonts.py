#!/usr/bin/env python3
"""Makes the built-in font tables in platform/fonts/ from Debian's font packages.

Run once by hand (needs console-setup-linux and hershey-fonts-data installed);
its output is committed, so the build needs neither package:

    python3 scripts/make_fonts.py [--consolefonts DIR] [--hershey DIR]

Bitmap fonts: the code page 437 glyphs are picked by Unicode from the Lat15
console fonts; the PC symbols that Lat15 lacks come from the package's other VGA
fonts, and the rest from the stand-ins below (all reported when run).

Stroke fonts: LITT is the Hershey simplex roman (rowmans) at 2/7, SANS the
duplex roman (rowmand), GOTH the Gothic English triplex (gothgbt), each with
the German umlauts and sharp s added. Hershey capitals are 21 units tall,
which is the cap height of the classic SANS and GOTH at size 4.
"""

import argparse
import gzip
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS_DIR = os.path.join(HERE, "..", "platform", "fonts")

# What the bytes 0x00-0x1F and 0x7F show on the PC's screen; the rest of the
# code page is Python's cp437 codec.
CP437_LOW = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def cp437_unicode(byte):
    if byte < 0x20:
        return CP437_LOW[byte]
    if byte == 0x7F:
        return 0x2302
    return ord(bytes([byte]).decode("cp437"))


# ---------------------------------------------------------------- bitmap fonts

class Psf:
    """A PSF1 or PSF2 console font with its Unicode table."""

    def __init__(self, path):
        data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
        self.name = os.path.basename(path)
        self.by_unicode = {}
        if data[:2] == b"\x36\x04":
            mode, self.height = data[2], data[3]
            count = 512 if mode & 1 else 256
            size, offset = self.height, 4
            self.glyphs = [data[offset + i * size:offset + (i + 1) * size] for i in range(count)]
            if mode & 2:
                self._read_psf1_table(data[offset + count * size:], count)
        elif data[:4] == b"\x72\xb5\x4a\x86":
            _, header, flags, count, size, self.height, width = struct.unpack("<7I", data[4:32])
            if width != 8:
                sys.exit(f"{path}: glyphs {width} wide, want 8")
            self.glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
            if flags & 1:
                self._read_psf2_table(data[header + count * size:], count)
        else:
            sys.exit(f"{path}: not a PSF font")

    def _read_psf1_table(self, table, count):
        # Each glyph's entry: single characters, then after 0xFFFE the
        # sequences it also shows, up to 0xFFFF. Only the singles count here.
        glyph, i, in_sequences = 0, 0, False
        while glyph < count and i + 1 < len(table):
            (code,) = struct.unpack("<H", table[i:i + 2])
            i += 2
            if code == 0xFFFF:
                glyph, in_sequences = glyph + 1, False
            elif code == 0xFFFE:
                in_sequences = True
            elif not in_sequences:
                self.by_unicode.setdefault(code, glyph)

    def _read_psf2_table(self, table, count):
        for glyph, entry in enumerate(table.split(b"\xff")[:count]):
            single = entry.split(b"\xfe")[0]
            for ch in single.decode("utf-8", "replace"):
                self.by_unicode.setdefault(ord(ch), glyph)

    def glyph(self, code):
        index = self.by_unicode.get(code)
        return None if index is None else bytes(self.glyphs[index])


def mirrored(rows):
    return bytes(int(f"{r:08b}"[::-1], 2) for r in rows)


def halved(rows):
    """An 8x16 glyph squeezed to 8x8 by merging each pair of rows."""
    return bytes(rows[i] | rows[i + 1] for i in range(0, len(rows), 2))


def bitmap_table(height, consolefonts, report, taller=None):
    # Lat15 has every letter the game writes; the other VGA faces of the same
    # package fill in the PC's symbols, box drawing and Greek that it lacks.
    fonts = [Psf(os.path.join(consolefonts, f"{name}-VGA{height}.psf.gz")) for name in
             ("Lat15", "Uni2", "FullGreek", "Uni1", "CyrKoi", "FullCyrSlav", "Lat2")]
    primary = fonts[0]
    # Stand-ins for characters neither font has: a near shape or a mirror image.
    alternates = {
        0x25BA: lambda f: f.glyph(0x25B6),             # ► as ▶
        0x25C4: lambda f: f.glyph(0x25C0),             # ◄ as ◀
        0x2310: lambda f: (f.glyph(0xAC) and mirrored(f.glyph(0xAC))),  # ⌐ as mirrored ¬
        0x2219: lambda f: f.glyph(0xB7),               # ∙ as ·
    }
    table = []
    for byte in range(256):
        code = cp437_unicode(byte)
        rows = None
        if byte == 0:
            rows = bytes(height)
        # The 8x8 faces' Greek letters are mis-mapped (box pieces and ≡ stand
        # at their places), so those come from the 8x16 font.
        trusted = [] if taller and 0x370 <= code < 0x400 else fonts
        for font in trusted:
            rows = rows or font.glyph(code)
            if rows:
                if font is not primary:
                    report.append(f"8x{height} 0x{byte:02X} U+{code:04X} from {font.name}")
                break
        if not rows and code in alternates:
            for font in fonts:
                rows = alternates[code](font)
                if rows:
                    report.append(f"8x{height} 0x{byte:02X} U+{code:04X} stand-in from {font.name}")
                    break
        if not rows and taller and any(taller[byte]):
            rows = halved(taller[byte])
            report.append(f"8x{height} 0x{byte:02X} U+{code:04X} squeezed from 8x16")
        if not rows:
            rows = bytes(height)
            report.append(f"8x{height} 0x{byte:02X} U+{code:04X} missing, left blank")
        table.append(rows)
    return table


def write_bitmap(height, table):
    name = f"bitmap_glyphs_8x{height}.cpp"
    lines = [
        f"// Generated by scripts/make_fonts.py from Debian's console-setup-linux",
        f"// fonts (see NOTICE). The 8x{height} glyphs of code page 437, one byte a row,",
        "// bit 7 the leftmost pixel.",
        '#include "platform/fonts/bitmap_glyphs.h"',
        "",
        "namespace pc::fonts {",
        "",
        f"const uint8_t kGlyphs8x{height}[256][{height}] = {{",
    ]
    for byte, rows in enumerate(table):
        cells = ", ".join(f"0x{r:02X}" for r in rows)
        # A trailing backslash would continue the comment onto the next line.
        shown = f" {chr(byte)}" if 0x20 < byte < 0x7F and byte != 0x5C else ""
        lines.append(f"    {{{cells}}},  // 0x{byte:02X}{shown}")
    lines += ["};", "", "}  // namespace pc::fonts", ""]
    with open(os.path.join(FONTS_DIR, name), "w", encoding="ascii") as out:
        out.write("\n".join(lines))


# ---------------------------------------------------------------- stroke fonts
#
# Hershey coordinates: x from the glyph's centre, y downwards, capitals from
# -12 to the baseline at 9, small letters from -5, descenders to 16.

BASELINE = 9


class HersheyGlyph:
    def __init__(self, left, right, strokes):
        self.left, self.right, self.strokes = left, right, strokes

    def moved(self, dx, dy):
        return [[(x + dx, y + dy) for x, y in stroke] for stroke in self.strokes]

    def box(self):
        points = [p for stroke in self.strokes for p in stroke]
        xs, ys = [x for x, _ in points], [y for _, y in points]
        return min(xs), min(ys), max(xs), max(ys)


def read_jhf(path):
    """The glyphs of a .jhf file in file order (ASCII from the space on)."""
    glyphs, pending = [], ""
    for line in open(path, encoding="ascii"):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        pending += line
        pairs = int(pending[5:8])
        if len(pending) - 8 < 2 * pairs:
            continue  # the glyph goes on on the next line
        data = pending[8:8 + 2 * pairs]
        pending = ""
        left, right = ord(data[0]) - ord("R"), ord(data[1]) - ord("R")
        strokes, stroke = [], []
        for i in range(2, len(data), 2):
            if data[i:i + 2] == " R":
                strokes.append(stroke)
                stroke = []
            else:
                stroke.append((ord(data[i]) - ord("R"), ord(data[i + 1]) - ord("R")))
        strokes.append(stroke)
        glyphs.append(HersheyGlyph(left, right, [s for s in strokes if s]))
    return {0x20 + i: g for i, g in enumerate(glyphs) if 0x20 + i < 0x7F}


# The German letters. Umlauts are the base letter with the font's own period
# put twice above it; (dot offset from the letter's middle, dot height) for
# small letters and capitals.
UMLAUTS = {0x84: "a", 0x94: "o", 0x81: "u", 0x8E: "A", 0x99: "O", 0x9A: "U"}


def umlaut(font, base, spread, heights):
    letter = font[ord(base)]
    period = font[ord(".")]
    x0, y0, x1, y1 = period.box()
    px, py = (x0 + x1) // 2, (y0 + y1) // 2
    bx0, _, bx1, _ = letter.box()
    middle = (bx0 + bx1) // 2
    height = heights[base.isupper()]
    dots = []
    for side in (-1, 1):
        dots += period.moved(middle + side * spread[base.isupper()] - px, height - py)
    return HersheyGlyph(letter.left, letter.right, letter.strokes + dots)


def doubled(strokes, dx):
    """The strokes once more, dx to the side: the heavier look of the duplex
    and triplex faces."""
    return strokes + [[(x + dx, y) for x, y in stroke] for stroke in strokes]


# The sharp s of the sans faces: a stem that arches over into a small upper
# bowl, meets itself at the waist and swings out into a wider lower bowl.
SHARP_S_SANS = [
    [(-6, 9), (-6, -6), (-5, -9), (-3, -11), (0, -12), (2, -12), (4, -11), (5, -9), (5, -7),
     (4, -5), (2, -4), (0, -4)],
    [(2, -4), (5, -3), (7, -1), (8, 2), (8, 4), (7, 7), (5, 8), (3, 9), (0, 9), (-2, 8)],
]


def sharp_s_sans(weight):
    strokes = doubled(SHARP_S_SANS, 1) if weight > 1 else SHARP_S_SANS
    return HersheyGlyph(-10, 11, strokes)


def sharp_s_gothic(font):
    """The blackletter sharp s: a long s (the f without its bar) whose head
    runs on into a tailed z."""
    f = font[ord("f")]
    long_s = [stroke for stroke in f.strokes if len({y for _, y in stroke}) > 1]
    z = [[(5, -10), (7, -8), (7, -6), (4, -3), (7, -2), (9, 1), (9, 5), (7, 8), (4, 9), (2, 8)]]
    return HersheyGlyph(f.left, f.right + 7, long_s + doubled(z, -1))


STROKE_FONTS = {
    # name: (jhf file, font units per Hershey unit, cap, descent, sharp s,
    #        umlaut dot spread (small, capital), dot height (small, capital))
    "Litt": ("rowmans", (2, 7), 7, 2, lambda f: sharp_s_sans(1), (5, 5), (-9, -16)),
    "Sans": ("rowmand", (1, 1), 25, 7, lambda f: sharp_s_sans(2), (4, 5), (-9, -16)),
    "Goth": ("gothgbt", (1, 1), 25, 7, sharp_s_gothic, (4, 5), (-9, -16)),
}


def stroke_font(hershey, name):
    path, unit, cap, descent, sharp_s, spread, heights = STROKE_FONTS[name]
    font = read_jhf(os.path.join(hershey, path + ".jhf"))
    for byte, base in UMLAUTS.items():
        font[byte] = umlaut(font, base, spread, heights)
    font[0xE1] = sharp_s(font)
    return path, unit, cap, descent, font


def write_stroke(name, source, unit, cap, descent, font):
    num, den = unit
    # Advances in whole font units, rounded up: in the small font that keeps a
    # pixel between letters at size 4.
    def advance(glyph):
        return -((glyph.left - glyph.right) * num // den)

    space = advance(font[0x20])
    points, glyphs, total = [], [], 0
    for byte in range(256):
        glyph = font.get(byte)
        if glyph is None:
            glyphs.append((0, 0, space))  # a character the font lacks: a blank
            continue
        cells = []
        for i, stroke in enumerate(glyph.strokes):
            if i:
                cells.append("kPenUp")
            cells += [f"{{{x - glyph.left}, {y - BASELINE}}}" for x, y in stroke]
        points.append((byte, cells))
        glyphs.append((total, len(cells), advance(glyph)))
        total += len(cells)
    lines = [
        f"// Generated by scripts/make_fonts.py from the Hershey font {source} of",
        "// Debian's hershey-fonts-data, with the German letters added (see NOTICE).",
        '#include "platform/fonts/stroke_font.h"',
        "",
        "namespace pc::fonts {",
        "namespace {",
        "",
        "constexpr StrokePoint kPenUp = kStrokePenUp;",
        "",
        "constexpr StrokePoint kPoints[] = {",
    ]
    for byte, cells in points:
        lines.append(f"    // 0x{byte:02X}")
        row = "   "
        for cell in cells:
            if len(row) + len(cell) + 2 > 90:
                lines.append(row)
                row = "   "
            row += f" {cell},"
        if cells:
            lines.append(row)
    lines += ["};", "", "constexpr StrokeGlyph kGlyphs[256] = {"]
    for byte in range(0, 256, 4):
        lines.append("   " + "".join(f" {{{g[0]}, {g[1]}, {g[2]}}}," for g in glyphs[byte:byte + 4]))
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        f"const StrokeFont k{name}Font = {{{cap}, {descent}, {num}, {den}, kGlyphs, kPoints}};",
        "",
        "}  // namespace pc::fonts",
        "",
    ]
    with open(os.path.join(FONTS_DIR, f"stroke_{name.lower()}.cpp"), "w", encoding="ascii") as out:
        out.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--consolefonts", default="/usr/share/consolefonts")
    parser.add_argument("--hershey", default="/usr/share/hershey-fonts")
    args = parser.parse_args()
    report = []
    table16 = bitmap_table(16, args.consolefonts, report)
    write_bitmap(16, table16)
    write_bitmap(8, bitmap_table(8, args.consolefonts, report, taller=table16))
    for name in STROKE_FONTS:
        source, unit, cap, descent, font = stroke_font(args.hershey, name)
        write_stroke(name, source, unit, cap, descent, font)
    for line in report:
        print(line)


if __name__ == "__main__":
    main()
