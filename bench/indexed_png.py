"""The colour indices a picture of gerippel-headless uses: its PNGs are 4-bit
indexed, filter 0 (none) on every row, one IDAT stream."""

import struct
import zlib


def colours_in(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 4 or colour_type != 3:
                raise ValueError(f"{path}: not a 4-bit indexed PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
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
