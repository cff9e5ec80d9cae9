#!/usr/bin/env python3
"""Writes the pictures of data/: the button-bar background "mainbuts2.bmp", the
editors' button bars "nchwbuts.bmp" (proofs) and "Einwbuts.bmp" (actions) with the new-proof
button "nchwneu.bmp", the load-collective page's buttons "nchwlkom.bmp" and the information spot
"infospot.bmp", and the module pictures
"BETN_035.BMP" .. "BETN_039.BMP" (one cross-section shape each). The button glyphs are shared with
the other picture scripts."""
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


INK, RED, GREEN, BLUE, WHITE = (0, 0, 0), (192, 0, 0), (0, 128, 0), (0, 0, 160), (255, 255, 255)
GREY, ORANGE, WOOD, PENCIL = (128, 128, 128), (240, 175, 0), (177, 139, 95), (200, 120, 0)
PAPER = (252, 252, 248)  # not white: white is the transparent colour of some bars


class Canvas:
    """Pixels over a background colour, with the strokes the button glyphs use."""

    def __init__(self, w, h, back):
        self.w, self.h, self.back, self.px = w, h, back, {}

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[(x, y)] = c

    def line(self, x1, y1, x2, y2, c, w=1):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for k in range(n + 1):
            x = round(x1 + (x2 - x1) * k / n)
            y = round(y1 + (y2 - y1) * k / n)
            for d in range(w):
                self.dot(x + d, y, c)

    def box(self, x1, y1, x2, y2, c, fill=None):
        if fill:
            for y in range(y1, y2 + 1):
                self.line(x1, y, x2, y, fill)
        self.line(x1, y1, x2, y1, c), self.line(x2, y1, x2, y2, c)
        self.line(x2, y2, x1, y2, c), self.line(x1, y2, x1, y1, c)

    def ring(self, x, y, r, c, fill=None):
        for yy in range(y - r, y + r + 1):
            for xx in range(x - r, x + r + 1):
                d = math.hypot(xx - x, yy - y)
                if d <= r + 0.5 and (d >= r - 1.0 or fill):
                    self.dot(xx, yy, c if d >= r - 1.0 else fill)

    def polygon(self, pts, c):
        for a, b in zip(pts, pts[1:] + pts[:1]):
            self.line(a[0], a[1], b[0], b[1], c)

    def write(self, name):
        write_bmp(os.path.join(DATA, name), self.w, self.h, lambda x, y: self.px.get((x, y), self.back))


def _plus(c, x, y):
    c.line(x - 3, y, x + 3, y, GREEN), c.line(x - 3, y + 1, x + 3, y + 1, GREEN)
    c.line(x, y - 3, x, y + 4, GREEN, 2)


def _page(c, x, y):
    c.box(x, y, x + 13, y + 17, INK, PAPER)
    for k in range(4):
        c.line(x + 3, y + 4 + 3 * k, x + 10, y + 4 + 3 * k, GREY)


def _stack(c, x, y):
    for k in range(3):
        c.box(x, y + 6 * k, x + 16, y + 6 * k + 4, INK, ORANGE)


def _arrow_down(c, x, y1, y2, colour):
    c.line(x, y1, x, y2, colour, 2)
    c.line(x - 3, y2 - 4, x, y2, colour, 2), c.line(x + 3, y2 - 4, x, y2, colour)


def _glyph_cancel(c, x, y):
    c.ring(x + 14, y + 9, 8, RED)
    c.ring(x + 14, y + 9, 7, RED)
    c.line(x + 9, y + 4, x + 19, y + 14, RED, 2)


def _glyph_help(c, x, y):
    c.line(x + 10, y + 4, x + 12, y + 1, INK, 2), c.line(x + 12, y + 1, x + 17, y + 1, INK, 2)
    c.line(x + 17, y + 1, x + 19, y + 4, INK, 2), c.line(x + 19, y + 4, x + 15, y + 9, INK, 2)
    c.line(x + 15, y + 9, x + 15, y + 12, INK, 2), c.box(x + 14, y + 15, x + 16, y + 17, INK, INK)


def _glyph_end(c, x, y):
    c.box(x + 4, y + 1, x + 13, y + 17, INK, WOOD)
    c.line(x + 11, y + 9, x + 25, y + 9, INK), c.line(x + 11, y + 10, x + 25, y + 10, INK)
    c.line(x + 21, y + 5, x + 25, y + 9, INK, 2), c.line(x + 21, y + 14, x + 25, y + 10, INK, 2)


def _glyph_notes(c, x, y):
    _page(c, x + 2, y)
    c.line(x + 12, y + 15, x + 24, y + 3, PENCIL, 3)
    c.dot(x + 11, y + 16, INK), c.dot(x + 12, y + 16, INK)


def _glyph_renumber(c, x, y):
    for k in range(3):  # bars of rising length beside an arrow
        c.box(x + 2, y + 1 + 6 * k, x + 8 + 5 * k, y + 4 + 6 * k, INK, ORANGE)
    _arrow_down(c, x + 23, y + 1, y + 16, BLUE)


def _glyph_groups(c, x, y):
    c.box(x + 2, y + 2, x + 11, y + 9, INK, ORANGE), c.box(x + 16, y + 8, x + 25, y + 15, INK, ORANGE)
    c.line(x + 11, y + 6, x + 20, y + 6, INK), c.line(x + 20, y + 6, x + 20, y + 8, INK)
    c.line(x + 6, y + 15, x + 24, y + 1, PENCIL, 2)


# Glyphs in a 28 x 18 area, (x, y) its top left corner.
GLYPHS = {
    "new_proof": lambda c, x, y: (_page(c, x + 4, y), _plus(c, x + 22, y + 13)),
    "extreme": lambda c, x, y: (
        c.line(x + 6, y + 1, x + 6, y + 16, BLUE, 2), c.line(x + 2, y + 5, x + 6, y + 1, BLUE, 2),
        c.line(x + 10, y + 5, x + 6, y + 1, BLUE, 2), c.line(x + 13, y + 1, x + 13, y + 16, RED, 2),
        c.line(x + 9, y + 12, x + 13, y + 16, RED, 2), c.line(x + 17, y + 12, x + 13, y + 16, RED, 2),
        _plus(c, x + 23, y + 13)),
    "collective": lambda c, x, y: (_stack(c, x + 2, y + 2), _plus(c, x + 23, y + 13)),
    "generate": lambda c, x, y: (
        _stack(c, x + 2, y + 2), c.line(x + 20, y + 4, x + 26, y + 9, INK, 2),
        c.line(x + 26, y + 9, x + 20, y + 14, INK, 2)),
    "notes": _glyph_notes,
    "delete": lambda c, x, y: (c.line(x + 6, y + 2, x + 20, y + 16, RED, 3),
                               c.line(x + 20, y + 2, x + 6, y + 16, RED, 3)),
    "settings": lambda c, x, y: [
        (c.line(x + 3, y + 3 + 6 * k, x + 24, y + 3 + 6 * k, INK),
         c.box(x + 6 + 7 * k, y + 1 + 6 * k, x + 9 + 7 * k, y + 5 + 6 * k, INK, BLUE)) for k in range(3)],
    "check": lambda c, x, y: (c.line(x + 5, y + 9, x + 10, y + 15, GREEN, 3),
                              c.line(x + 10, y + 15, x + 22, y + 2, GREEN, 3)),
    "cancel": _glyph_cancel,
    "help": _glyph_help,
    "end": _glyph_end,
    "save": lambda c, x, y: (
        c.box(x + 6, y + 1, x + 21, y + 16, INK, BLUE), c.box(x + 9, y + 1, x + 18, y + 6, INK, PAPER),
        c.box(x + 9, y + 10, x + 18, y + 16, INK, GREY)),
    "action": lambda c, x, y: (
        c.line(x + 1, y + 15, x + 17, y + 15, INK, 1), c.line(x + 1, y + 16, x + 17, y + 16, INK),
        [_arrow_down(c, x + 3 + 6 * k, y + 1, y + 13, RED) for k in range(3)], _plus(c, x + 23, y + 5)),
    "folder": lambda c, x, y: (
        c.box(x + 2, y + 2, x + 9, y + 5, INK, ORANGE), c.box(x + 2, y + 5, x + 18, y + 16, INK, ORANGE),
        _plus(c, x + 23, y + 13)),
    "load_case": lambda c, x, y: (
        c.line(x + 1, y + 15, x + 17, y + 15, INK), c.line(x + 1, y + 16, x + 17, y + 16, INK),
        _arrow_down(c, x + 9, y + 1, y + 13, RED), _plus(c, x + 23, y + 5)),
    "imperfection": lambda c, x, y: (
        [c.dot(x + 2 + k, y + 14 - round(10 * math.sin(math.pi * k / 16)), INK) for k in range(17)],
        [c.dot(x + 2 + k, y + 15 - round(10 * math.sin(math.pi * k / 16)), INK) for k in range(17)],
        c.line(x + 2, y + 16, x + 18, y + 16, GREY), _plus(c, x + 23, y + 13)),
    "display": lambda c, x, y: (
        c.box(x + 3, y + 2, x + 10, y + 8, INK, RED), c.box(x + 14, y + 2, x + 21, y + 8, INK, GREEN),
        c.box(x + 3, y + 10, x + 10, y + 16, INK, BLUE), c.box(x + 14, y + 10, x + 21, y + 16, INK, ORANGE)),
    "overview": lambda c, x, y: (
        c.box(x + 3, y + 1, x + 23, y + 16, INK, PAPER), c.line(x + 3, y + 5, x + 23, y + 5, INK),
        c.line(x + 10, y + 1, x + 10, y + 16, INK),
        [c.line(x + 12, y + 8 + 3 * k, x + 21, y + 8 + 3 * k, GREY) for k in range(3)]),
    "renumber": _glyph_renumber,
    "groups": _glyph_groups,
    "rename": lambda c, x, y: (
        c.box(x + 1, y + 6, x + 20, y + 14, INK, PAPER), c.line(x + 4, y + 10, x + 12, y + 10, INK, 2),
        c.line(x + 14, y + 14, x + 25, y + 2, PENCIL, 3)),
    "preview": lambda c, x, y: (
        c.box(x + 3, y, x + 24, y + 13, INK, PAPER), c.box(x + 9, y + 3, x + 18, y + 5, INK, GREY),
        c.box(x + 12, y + 5, x + 15, y + 10, INK, GREY), c.line(x + 10, y + 16, x + 17, y + 16, INK, 2),
        c.line(x + 13, y + 14, x + 13, y + 15, INK, 2)),
    "mirror": lambda c, x, y: (
        [c.dot(x + 13, y + k, BLUE) for k in range(0, 18, 2)],
        c.polygon([(x + 10, y + 3), (x + 10, y + 15), (x + 2, y + 15)], INK),
        c.polygon([(x + 16, y + 3), (x + 16, y + 15), (x + 24, y + 15)], GREY)),
    "copy": lambda c, x, y: (_page(c, x + 3, y), _page(c, x + 10, y + 1)),
    "import": lambda c, x, y: (
        c.line(x + 3, y + 10, x + 3, y + 16, INK), c.line(x + 3, y + 16, x + 23, y + 16, INK),
        c.line(x + 23, y + 16, x + 23, y + 10, INK), _arrow_down(c, x + 13, y + 1, y + 13, BLUE)),
}


def button_bar(name, w, h, buttons, back=(192, 192, 192)):
    """A bar picture with the glyph of each button: (glyph, x, y) of the glyph's area."""
    c = Canvas(w, h, back)
    for glyph, x, y in buttons:
        GLYPHS[glyph](c, x, y)
    c.write(name)


def button_face(c, x1, y1, x2, y2):
    """A raised button face in the sheets' button colours."""
    c.box(x1, y1, x2, y2, (97, 76, 52), WOOD)
    c.line(x1, y1, x2 - 1, y1, (229, 175, 113)), c.line(x1, y1, x1, y2 - 1, (229, 175, 113))


def editor_pictures():
    # Proofs editor: buttons 40 x 24 at the bar offsets of the sheet minus 5, y = 2.
    button_bar("nchwbuts.bmp", 435, 36, [
        (g, x + 6, 5) for g, x in zip(
            ("new_proof", "extreme", "collective", "generate", "notes", "delete", "settings", "check",
             "cancel", "help", "end"),
            (6, 42, 78, 114, 161, 197, 244, 280, 327, 363, 399))])
    # Actions editor, the same way (the import button last).
    button_bar("Einwbuts.bmp", 620, 36, [
        (g, x + 6, 5) for g, x in zip(
            ("save", "action", "folder", "load_case", "imperfection", "notes", "delete", "display",
             "overview", "renumber", "groups", "check", "cancel", "help", "end", "import"),
            (6, 42, 78, 114, 150, 197, 233, 279, 315, 351, 387, 423, 471, 507, 543, 580))])
    # The new-proof button as the proofs editor's start page shows it, 33 x 33.
    c = Canvas(33, 33, (192, 192, 192))
    button_face(c, 0, 4, 32, 28)
    GLYPHS["new_proof"](c, 2, 7)
    c.write("nchwneu.bmp")
    # The load-collective page's column of buttons, picture origin at page (557, 182).
    c = Canvas(44, 249, (192, 192, 192))
    for k in range(7):  # next (down) and previous (up) collective, 18 x 22 each
        c.line(3 + k, 7 + k, 15 - k, 7 + k, INK)
        c.line(21 + k, 14 - k, 33 - k, 14 - k, INK)
    GLYPHS["copy"](c, 8, 25)
    GLYPHS["overview"](c, 8, 54)
    GLYPHS["generate"](c, 8, 96)

    def table(y, columns, colour, marker=None):
        c.box(10, y + 1, 33, y + 16, INK, PAPER)
        for x in (16, 22, 28):
            c.line(x, y + 1, x, y + 16, GREY)
        for col in columns:
            c.box(10 + 6 * col, y + 1, 16 + 6 * col if col < 3 else 33, y + 16, INK, colour)
        if marker:
            c.ring(37, y + 14, 2, marker, marker)
    table(139, [], None)
    c.line(9, 156, 34, 140, RED, 2)  # the table not edited
    table(164, [1, 2], BLUE)
    table(189, [3], ORANGE, BLUE)
    table(214, [3], ORANGE, RED)
    c.write("nchwlkom.bmp")
    # The information spot of the editors' notes, 33 x 33.
    c = Canvas(33, 33, (192, 192, 192))
    c.ring(16, 16, 15, BLUE, BLUE)
    c.box(15, 6, 17, 9, WHITE, WHITE)
    c.box(15, 12, 17, 25, WHITE, WHITE)
    c.line(13, 12, 15, 12, WHITE), c.line(13, 25, 19, 25, WHITE)
    c.write("infospot.bmp")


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
    editor_pictures()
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
