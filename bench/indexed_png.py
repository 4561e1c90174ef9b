"""The colour indices a picture of gerippel-headless uses: its PNGs are 4-bit
indexed, filter 0 (none) on every row, one IDAT stream."""

import struct
import zlib


def _chunks(path):
    with open(path, "rb") as f:
        data = f.read()
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def plain_png_size(path):
    """The size of the same picture written plainly: signature, IHDR, PLTE,
    the rows in one call of zlib at its default level, and IEND."""
    rows = zlib.decompress(b"".join(body for kind, body in _chunks(path) if kind == b"IDAT"))
    return 8 + (12 + 13) + (12 + 16 * 3) + (12 + len(zlib.compress(rows))) + 12


def colours_in(path):
    width, height, idat = 0, 0, b""
    for kind, body in _chunks(path):
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 4 or colour_type != 3:
                raise ValueError(f"{path}: not a 4-bit indexed PNG")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = 1 + (width + 1) // 2
    colours = set()
    for row in range(height):
        line = raw[row * stride:(row + 1) * stride]
        if line[0] != 0:
            raise ValueError(f"{path}: row {row} is filtered")
        for byte in set(line[1:]):
            colours.update((byte >> 4, byte & 15))
    return colours
