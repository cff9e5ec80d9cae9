#!/usr/bin/env python3
"""Writes the pictures of data/: the button-bar background "mainbuts2.bmp" and
the module pictures "BETN_035.BMP" .. "BETN_039.BMP" (one cross-section shape each)."""
import math
import os
import struct
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def write_bmp(path, w, h, pixel):
    """4-bit bitmap with the colours the picture uses (at most 16)."""
    rows = [[pixel(x, y) for x in range(w)] for y in range(h)]
    colours = sorted({c for r in rows for c in r})
    if len(colours) > 16:
        raise ValueError("more than 16 colours in " + path)
    index = {c: i for i, c in enumerate(colours)}
    stride = ((w + 1) // 2 + 3) & ~3
    body = bytearray()
    for r in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(r):
            line[x // 2] |= index[c] << (4 if x % 2 == 0 else 0)
        body += line
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours) + b"\0" * 4 * (16 - len(colours))
    offset = 54 + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(body), 2835, 2835, 16, 0)
    with open(path, "wb") as f:
        f.write(head + info + palette + body)


def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


BACK = (235, 245, 225)
FILL = (170, 170, 170)
EDGE = (0, 0, 0)
TENDON = (200, 0, 0)


def section(path, polys, holes=(), ring=None, tendons=()):
    # Drawn from the top-left corner of the area below the button bar; the
    # 420 x 300 drawing sits in the middle of a 792 x 545 main sheet.
    w, h, dx, dy = 600, 400, 176, 95

    def solid(x, y):
        if ring:
            cx, cy, ro, ri = ring
            d = math.hypot(x - cx, y - cy)
            return ri <= d <= ro
        if any(inside(p, x + 0.5, y + 0.5) for p in holes):
            return False
        return any(inside(p, x + 0.5, y + 0.5) for p in polys)

    def pixel(x, y):
        x, y = x - dx, y - dy
        if not (0 <= x < 420 and 0 <= y < 300):
            return BACK
        for tx, ty in tendons:
            if (x - tx) ** 2 + (y - ty) ** 2 <= 16:
                return TENDON
        s = solid(x, y)
        if s and not (solid(x - 1, y) and solid(x + 1, y) and solid(x, y - 1) and solid(x, y + 1)):
            return EDGE
        return FILL if s else BACK

    write_bmp(os.path.join(DATA, path), w, h, pixel)


def main():
    os.makedirs(DATA, exist_ok=True)

    def bar(x, y):
        if y == 39:
            return (97, 76, 52)
        if y == 40:
            return (229, 175, 113)
        if x in (296, 297) and 4 <= y <= 36:
            return (97, 76, 52) if x == 296 else (229, 175, 113)
        return (192, 192, 192)

    write_bmp(os.path.join(DATA, "mainbuts2.bmp"), 571, 41, bar)
    section("BETN_035.BMP", [[(150, 40), (270, 40), (270, 270), (150, 270)]],
            tendons=[(180, 245), (210, 245), (240, 245)])
    section("BETN_036.BMP", [[(40, 40), (380, 40), (380, 80), (240, 80), (240, 270), (180, 270),
                              (180, 80), (40, 80)]], tendons=[(195, 250), (225, 250)])
    section("BETN_037.BMP", [[(60, 40), (360, 40), (360, 75), (230, 95), (230, 215), (290, 235),
                              (290, 270), (130, 270), (130, 235), (190, 215), (190, 95), (60, 75)]],
            tendons=[(160, 255), (210, 255), (260, 255)])
    section("BETN_038.BMP", [], ring=(210, 155, 115, 75),
            tendons=[(210 + 95 * math.cos(a * math.pi / 4), 155 + 95 * math.sin(a * math.pi / 4))
                     for a in range(8)])
    section("BETN_039.BMP", [[(20, 40), (400, 40), (400, 75), (330, 80), (300, 270), (120, 270),
                              (90, 80), (20, 75)]],
            holes=[[(125, 85), (295, 85), (275, 240), (145, 240)]],
            tendons=[(150, 255), (210, 255), (270, 255)])
    return 0


if __name__ == "__main__":
    sys.exit(main())
