#!/usr/bin/env python3
"""Makes the built-in font tables in platform/fonts/ from Debian's font packages.

Run once by hand (needs console-setup-linux and hershey-fonts-data installed);
its output is committed, so the build needs neither package:

    python3 scripts/make_fonts.py [--consolefonts DIR] [--hershey DIR]

Bitmap fonts: the code page 437 glyphs are picked by Unicode from the Lat15
console fonts; the PC symbols that Lat15 lacks come from the package's other VGA
fonts, and the rest from the stand-ins below (all reported when run).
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--consolefonts", default="/usr/share/consolefonts")
    args = parser.parse_args()
    report = []
    table16 = bitmap_table(16, args.consolefonts, report)
    write_bitmap(16, table16)
    write_bitmap(8, bitmap_table(8, args.consolefonts, report, taller=table16))
    for line in report:
        print(line)


if __name__ == "__main__":
    main()
