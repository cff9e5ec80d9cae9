#!/usr/bin/env python3
"""Writes the option-button pictures of data/: "Button300.bmp" (enabled) and
"Button300i.bmp" (disabled), 300 x 20 pixels, white corners left transparent."""
import os
import struct

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
W, H = 300, 20


def write_bmp(path, pixel):
    rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
    colours = sorted({c for r in rows for c in r})
    index = {c: i for i, c in enumerate(colours)}
    stride = ((W + 1) // 2 + 3) & ~3
    body = bytearray()
    for r in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(r):
            line[x // 2] |= index[c] << (4 if x % 2 == 0 else 0)
        body += line
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours) + b"\0" * 4 * (16 - len(colours))
    offset = 54 + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 4, 0, len(body), 2835, 2835, 16, 0)
    with open(path, "wb") as f:
        f.write(head + info + palette + body)


def button(face, light, dark):
    def pixel(x, y):
        corner = (x in (0, W - 1)) and (y in (0, H - 1))
        if corner:
            return (255, 255, 255)
        if y == 0 or x == 0:
            return light
        if y == H - 1 or x == W - 1:
            return dark
        return face
    return pixel


write_bmp(os.path.join(DATA, "Button300.bmp"), button((228, 232, 240), (250, 250, 252), (176, 176, 176)))
write_bmp(os.path.join(DATA, "Button300i.bmp"), button((236, 236, 236), (246, 246, 246), (206, 206, 206)))
