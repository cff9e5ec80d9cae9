#!/usr/bin/env python3
"""Writes the pictures of the member sections sheet into data/: the section pictures
"quer01ep.bmp" .. "quer05ep.bmp" (190 x 143, the reference-point spots lie on their corners),
the spot marker "Kosep.bmp", the shape buttons "quertyp_1.bmp" .. "quertyp_4.bmp" and the picture
"checkpic.bmp" of the data check (yellow is its transparent colour)."""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "make-pictures.py"))
pictures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pictures)
DATA, write_bmp, inside = pictures.DATA, pictures.write_bmp, pictures.inside

WHITE = (255, 255, 255)
FILL = (170, 170, 170)
EDGE = (0, 0, 0)
MARK = (200, 0, 0)
CLEAR = (252, 254, 252)

# Outlines in picture pixels: spot corner + 9 is the point the spot stands for.
SHAPES = {
    1: ([[(58, 16), (128, 16), (128, 123), (58, 123)]], []),
    2: ([[(15, 16), (170, 16), (170, 40), (118, 52), (118, 123), (68, 123), (68, 52), (15, 40)]], []),
    3: ([[(15, 16), (170, 16), (170, 36), (106, 44), (106, 95), (157, 103), (157, 123), (29, 123),
          (29, 103), (80, 95), (80, 44), (15, 36)]], []),
    4: ([[(15, 16), (170, 16), (170, 34), (140, 40), (128, 123), (58, 123), (46, 40), (15, 34)]],
        [[(68, 44), (118, 44), (110, 108), (76, 108)]]),
}


def section_picture(path, polys, holes=(), ring=None, w=190, h=143):
    def solid(x, y):
        if ring:
            cx, cy, ro, ri = ring
            d = math.hypot(x - cx, y - cy)
            return ri <= d <= ro
        if any(inside(p, x + 0.5, y + 0.5) for p in holes):
            return False
        return any(inside(p, x + 0.5, y + 0.5) for p in polys)

    def pixel(x, y):
        s = solid(x, y)
        if s and not (solid(x - 1, y) and solid(x + 1, y) and solid(x, y - 1) and solid(x, y + 1)):
            return EDGE
        return FILL if s else WHITE

    write_bmp(os.path.join(DATA, path), w, h, pixel)


def scaled(polys, f, dx, dy):
    return [[(x * f + dx, y * f + dy) for x, y in p] for p in polys]


def main():
    os.makedirs(DATA, exist_ok=True)
    for k, (polys, holes) in SHAPES.items():
        section_picture("quer%02dep.bmp" % k, polys, holes)
        # Button picture 28 x 24 of the shape popup.
        section_picture("quertyp_%d.bmp" % k, scaled(polys, 0.16, -1, -1), scaled(holes, 0.16, -1, -1),
                        w=28, h=24)
    section_picture("quer05ep.bmp", [], ring=(94, 75, 47, 28))

    def marker(x, y):
        if abs(x - 8.5) <= 1 or abs(y - 8.5) <= 1:
            return MARK
        if 6 <= math.hypot(x - 8.5, y - 8.5) <= 8:
            return MARK
        return CLEAR

    write_bmp(os.path.join(DATA, "Kosep.bmp"), 18, 18, marker)

    def check(x, y):
        # A sheet of paper with lines and a green tick.
        if 12 <= x <= 44 and 4 <= y <= 50:
            if x in (12, 44) or y in (4, 50):
                return EDGE
            if abs((x - 30) - (y - 40)) <= 1 and 30 <= x <= 38:
                return (0, 120, 0)
            if abs((x - 30) + (y - 40)) <= 1 and 38 <= x <= 60:
                return (0, 120, 0)
            if y % 6 == 0 and 16 <= x <= 40 and y < 30:
                return FILL
            return WHITE
        if abs((x - 30) + (y - 40)) <= 1 and 38 <= x <= 60 and 18 <= y:
            return (0, 120, 0)
        return (255, 255, 0)

    write_bmp(os.path.join(DATA, "checkpic.bmp"), 72, 55, check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
