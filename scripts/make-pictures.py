#!/usr/bin/env python3
"""Writes the pictures of data/: the button-bar background "mainbuts2.bmp", the
proofs editor's button bar "nchwbuts.bmp" and the module pictures "BETN_035.BMP" ..
"BETN_039.BMP" (one cross-section shape each)."""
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


def proofs_bar():
    """The proofs editor's bar, 435 x 36, grey (192, 192, 192) transparent: one glyph in the
    face of each of its eleven buttons (40 x 24 at x = 6, 42, ... , y = 2)."""
    W, H = 435, 36
    ink, red, green, blue, white = (0, 0, 0), (192, 0, 0), (0, 128, 0), (0, 0, 160), (255, 255, 255)
    px = {}

    def dot(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            px[(x, y)] = c

    def line(x1, y1, x2, y2, c, w=1):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for k in range(n + 1):
            x = round(x1 + (x2 - x1) * k / n)
            y = round(y1 + (y2 - y1) * k / n)
            for d in range(w):
                dot(x + d, y, c)

    def box(x1, y1, x2, y2, c, fill=None):
        if fill:
            for y in range(y1, y2 + 1):
                line(x1, y, x2, y, fill)
        line(x1, y1, x2, y1, c), line(x2, y1, x2, y2, c)
        line(x2, y2, x1, y2, c), line(x1, y2, x1, y1, c)

    def plus(x, y, c):
        line(x - 3, y, x + 3, y, c, 1), line(x - 3, y + 1, x + 3, y + 1, c, 1)
        line(x, y - 3, x, y + 4, c, 2)

    def page(x, y):
        box(x, y, x + 13, y + 17, ink, white)
        for k in range(4):
            line(x + 3, y + 4 + 3 * k, x + 10, y + 4 + 3 * k, (128, 128, 128))

    def stack(x, y):
        for k in range(3):
            box(x, y + 6 * k, x + 16, y + 6 * k + 4, ink, (240, 175, 0))

    def glyph(code, x, y):  # (x, y): top left of the 28 x 18 glyph area
        if code == 1:  # new proof
            page(x + 4, y), plus(x + 22, y + 13, green)
        elif code == 2:  # new extreme-value rule: max and min arrows
            line(x + 6, y + 1, x + 6, y + 16, blue, 2)
            line(x + 2, y + 5, x + 6, y + 1, blue, 2), line(x + 10, y + 5, x + 6, y + 1, blue, 2)
            line(x + 13, y + 1, x + 13, y + 16, red, 2)
            line(x + 9, y + 12, x + 13, y + 16, red, 2), line(x + 17, y + 12, x + 13, y + 16, red, 2)
            plus(x + 23, y + 13, green)
        elif code == 3:  # new load collective
            stack(x + 2, y + 2), plus(x + 23, y + 13, green)
        elif code == 5:  # generate load collectives
            stack(x + 2, y + 2)
            line(x + 20, y + 4, x + 26, y + 9, ink, 2), line(x + 26, y + 9, x + 20, y + 14, ink, 2)
        elif code == 14:  # annotations: a page and a pencil
            page(x + 2, y)
            line(x + 12, y + 15, x + 24, y + 3, (200, 120, 0), 3)
            dot(x + 11, y + 16, ink), dot(x + 12, y + 16, ink)
        elif code == 6:  # delete
            line(x + 6, y + 2, x + 20, y + 16, red, 3), line(x + 20, y + 2, x + 6, y + 16, red, 3)
        elif code == 4:  # general settings: three sliders
            for k in range(3):
                line(x + 3, y + 3 + 6 * k, x + 24, y + 3 + 6 * k, ink)
                box(x + 6 + 7 * k, y + 1 + 6 * k, x + 9 + 7 * k, y + 5 + 6 * k, ink, blue)
        elif code == 7:  # check the state
            line(x + 5, y + 9, x + 10, y + 15, green, 3), line(x + 10, y + 15, x + 22, y + 2, green, 3)
        elif code == 8:  # cancel: a crossed circle
            for k in range(48):
                a = 2 * math.pi * k / 48
                dot(round(x + 14 + 8 * math.cos(a)), round(y + 9 + 8 * math.sin(a)), red)
                dot(round(x + 14 + 7 * math.cos(a)), round(y + 9 + 7 * math.sin(a)), red)
            line(x + 9, y + 4, x + 19, y + 14, red, 2)
        elif code == 10:  # help
            line(x + 10, y + 4, x + 12, y + 1, ink, 2), line(x + 12, y + 1, x + 17, y + 1, ink, 2)
            line(x + 17, y + 1, x + 19, y + 4, ink, 2), line(x + 19, y + 4, x + 15, y + 9, ink, 2)
            line(x + 15, y + 9, x + 15, y + 12, ink, 2), box(x + 14, y + 15, x + 16, y + 17, ink, ink)
        elif code == 11:  # end: a door and an arrow out
            box(x + 4, y + 1, x + 13, y + 17, ink, (177, 139, 95))
            line(x + 11, y + 9, x + 25, y + 9, ink, 1), line(x + 11, y + 10, x + 25, y + 10, ink, 1)
            line(x + 21, y + 5, x + 25, y + 9, ink, 2), line(x + 21, y + 14, x + 25, y + 10, ink, 2)

    for x, code in zip((6, 42, 78, 114, 161, 197, 244, 280, 327, 363, 399),
                       (1, 2, 3, 5, 14, 6, 4, 7, 8, 10, 11)):
        glyph(code, x + 6, y=5)
    write_bmp(os.path.join(DATA, "nchwbuts.bmp"), W, H, lambda x, y: px.get((x, y), (192, 192, 192)))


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
    proofs_bar()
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
