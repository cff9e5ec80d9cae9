#!/usr/bin/env python3
"""Writes the pictures of the cross-section library sheet's pages into data/: the geometry
pictures "quer%02d_1.bmp" (box girder views "quer04_1_%d.bmp"), the effective-width pictures
"quer%02d_2.bmp" / "quer04_2_%d.bmp" with the system pictures "MWB_1075_%02d.bmp" and
"MWB_FB102_%02d.bmp", the reinforcement pictures "quer%02d_4.bmp" / "quer04_4_%d.bmp" with one
highlight per layer "quer%02d_4_%02d.bmp", the bar symbols "Bew1_%d.bmp", the layer sheets'
"BST_Pos.bmp" and "BST_vor.bmp", and the command-bar pictures "querbut_*.bmp". Simple stand-ins:
the section's outline where the page fields stand, the layer lines where the hot spots are."""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "make-pictures.py"))
pictures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pictures)
write_bmp, inside, DATA = pictures.write_bmp, pictures.inside, pictures.DATA

BACK = (235, 245, 225)
FILL = (200, 200, 200)
EDGE = (0, 0, 0)
LAYER = (0, 90, 200)
STRIP = (170, 180, 160)
WHITE = (255, 255, 255)
RED = (220, 0, 0)
SYSBACK = (221, 213, 196)

# Page area of the register pages, sheet pixels.
PX, PY, PW, PH = 6, 119, 653, 352

SHAPES = {
    1: [[(230, 170), (430, 170), (430, 420), (230, 420)]],
    2: [[(100, 170), (560, 170), (560, 205), (400, 215), (360, 245), (355, 420), (305, 420),
         (300, 245), (260, 215), (100, 205)]],
    3: [[(150, 150), (510, 150), (510, 185), (350, 205), (350, 350), (470, 375), (470, 410),
         (190, 410), (190, 375), (310, 350), (310, 205), (150, 185)]],
    4: [[(75, 165), (585, 165), (585, 190), (470, 210), (395, 425), (265, 425), (190, 210),
         (75, 190)]],
}
BOX_VOID = [(250, 212), (410, 212), (365, 392), (295, 392)]
RING = (332, 295, 150, 80)

# Layer lines (sheet pixels) of the reinforcement hot spots, as the page lays them out.
LINES = {
    1: [(230, 170, 430, 170), (430, 170, 430, 420), (430, 420, 230, 420), (230, 420, 230, 170),
        (245, 185, 415, 185), (245, 405, 415, 405)],
    2: [(100, 170, 560, 170), (560, 170, 560, 205), (560, 205, 400, 215), (400, 215, 360, 245),
        (360, 245, 355, 420), (355, 420, 305, 420), (305, 420, 300, 245), (300, 245, 260, 215),
        (260, 215, 100, 205), (100, 205, 100, 170), (115, 182, 545, 182), (115, 195, 545, 195),
        (315, 405, 345, 405), (315, 392, 345, 392)],
    3: [(150, 150, 510, 150), (510, 150, 510, 185), (510, 185, 350, 205), (350, 205, 350, 350),
        (350, 350, 470, 375), (470, 375, 470, 410), (470, 410, 190, 410), (190, 410, 190, 375),
        (190, 375, 310, 350), (310, 350, 310, 205), (310, 205, 150, 185), (150, 185, 150, 150),
        (165, 162, 495, 162), (165, 174, 495, 174), (205, 398, 455, 398), (205, 386, 455, 386),
        (320, 220, 340, 220), (320, 335, 340, 335)],
    5: [(310, 140, 354, 150), (470, 273, 480, 317), (310, 440, 354, 450), (184, 273, 194, 317),
        (310, 210, 354, 220)],
}


def write_bmp2(path, w, h, pixel, on, off):
    """1-bit bitmap of two colours: `on` where pixel(x, y) is true."""
    import struct
    stride = ((w + 7) // 8 + 3) & ~3
    body = bytearray()
    for y in reversed(range(h)):
        line = bytearray(stride)
        for x in range(w):
            if pixel(x, y):
                line[x // 8] |= 0x80 >> (x % 8)
        body += line
    palette = bytes((off[2], off[1], off[0], 0, on[2], on[1], on[0], 0))
    offset = 54 + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 1, 0, len(body), 2835, 2835, 2, 0)
    with open(path, "wb") as f:
        f.write(head + info + palette + body)


def near_segment(x, y, seg, width):
    x0, y0, x1, y1 = seg
    dx, dy = x1 - x0, y1 - y0
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / l2))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width


def solid(shape, x, y):
    if shape == 5:
        cx, cy, ro, ri = RING
        return ri <= math.hypot(x - cx, y - cy) <= ro
    if shape == 4 and inside(BOX_VOID, x, y):
        return False
    return any(inside(p, x, y) for p in SHAPES[shape])


def section_pixel(shape, x, y, lines=(), strips=False):
    if strips and (x < 30 or x > 632):
        return STRIP
    for seg in lines:
        if near_segment(x, y, seg, 1.0):
            return LAYER
    s = solid(shape, x + 0.5, y + 0.5)
    if s and not all(solid(shape, x + 0.5 + a, y + 0.5 + b) for a, b in ((-1, 0), (1, 0), (0, -1), (0, 1))):
        return EDGE
    return FILL if s else BACK


def page(name, shape, lines=(), strips=False, area=(PX, PY, PW, PH)):
    ax, ay, w, h = area
    write_bmp(os.path.join(DATA, name), w, h,
              lambda x, y: section_pixel(shape, x + ax, y + ay, lines, strips))


def main():
    os.makedirs(DATA, exist_ok=True)
    for shape in range(1, 6):
        page("quer%02d_1.bmp" % shape, shape, strips=shape == 4)
        if shape != 4:
            page("quer%02d_4.bmp" % shape, shape, LINES.get(shape, ()))
    for view in range(1, 5):
        page("quer04_1_%d.bmp" % view, 4, strips=True)
    for shape in (2, 3):
        page("quer%02d_2.bmp" % shape, shape, area=(179, 121, 478, 349))
    for half in (1, 2):
        page("quer04_2_%d.bmp" % half, 4, area=(179, 121, 478, 349))
        page("quer04_4_%d.bmp" % half, 4, strips=True)
    for shape, lines in LINES.items():
        for i, seg in enumerate(lines):
            write_bmp2(os.path.join(DATA, "quer%02d_4_%02d.bmp" % (shape, i)), PW, PH,
                       lambda x, y, seg=seg: near_segment(x + PX, y + PY, seg, 2.0), RED, WHITE)
    # System pictures: a beam over the supports of the system, on the transparent colour.
    supports = {1: (20, 150), 2: (20, 150), 3: (20, 150), 4: (20,)}
    for code in ("1075", "FB102"):
        for system in range(1, 5):
            def sys_pixel(x, y, system=system):
                if 30 <= y <= 32 and 10 <= x <= 160:
                    return EDGE
                for sx in supports[system]:
                    if 33 <= y <= 40 and abs(x - sx) <= (y - 33):
                        return EDGE
                if system in (2, 3) and x > 155 and 25 <= y <= 37:
                    return STRIP
                return SYSBACK
            write_bmp(os.path.join(DATA, "MWB_%s_%02d.bmp" % (code, system)), 168, 82, sys_pixel)
    write_bmp(os.path.join(DATA, "Bew1_0.bmp"), 5, 5,
              lambda x, y: EDGE if (x - 2) ** 2 + (y - 2) ** 2 <= 4 else WHITE)
    write_bmp(os.path.join(DATA, "Bew1_1.bmp"), 5, 5,
              lambda x, y: RED if (x - 2) ** 2 + (y - 2) ** 2 <= 4 else WHITE)

    def bar_picture(w, h):
        def pixel(x, y):
            if abs(y - h // 2) <= 1 and 10 <= x <= w - 10:
                return EDGE
            if (x - 10) % 30 == 0 and abs(y - h // 2 + 8) <= 3:
                return RED
            return BACK
        return pixel
    write_bmp(os.path.join(DATA, "BST_Pos.bmp"), 299, 70, bar_picture(299, 70))
    write_bmp(os.path.join(DATA, "BST_vor.bmp"), 229, 69, bar_picture(229, 69))
    # The command bar: three pieces drawn over each other at sheet x = 6, 423 and 525; each glyph
    # sits in its button (46 x 46 at sheet y = 36).
    def command_bar(w, h, x0, y0, buttons):
        c = pictures.Canvas(w, h, (192, 192, 192))
        for x in range(w):
            c.dot(x, 0, (128, 128, 128)), c.dot(x, h - 1, (128, 128, 128))
        for glyph, bx in buttons:
            pictures.GLYPHS[glyph](c, bx + 9 - x0, 50 - y0)
        return c
    command_bar(469, 45, 6, 35, [("check", 245), ("rename", 291), ("preview", 337),
                                    ("mirror", 383)]).write("querbut_1.bmp")
    command_bar(89, 44, 525, 36, [("delete", 522)]).write("querbut_3.bmp")
    outlines = {  # the shape of the new section, in a 20 x 16 box
        1: [(0, 0), (16, 0), (16, 15), (0, 15)],
        2: [(0, 0), (19, 0), (19, 4), (12, 4), (12, 15), (7, 15), (7, 4), (0, 4)],
        3: [(2, 0), (17, 0), (17, 3), (11, 3), (11, 12), (17, 12), (17, 15), (2, 15), (2, 12),
            (8, 12), (8, 3), (2, 3)],
        4: [(0, 0), (19, 0), (19, 3), (16, 3), (14, 15), (5, 15), (3, 3), (0, 3)],
    }
    for shape in range(1, 6):
        c = command_bar(143, 44, 423, 36, [("copy", 475)])
        gx, gy = 429 + 9 - 423, 50 - 36
        if shape == 5:
            c.ring(gx + 8, gy + 8, 8, EDGE, FILL)
            c.ring(gx + 8, gy + 8, 4, EDGE, (192, 192, 192))
        else:
            c.polygon([(gx + px, gy + py) for px, py in outlines[shape]], EDGE)
            if shape == 4:
                c.polygon([(gx + 7, gy + 5), (gx + 12, gy + 5), (gx + 11, gy + 12), (gx + 8, gy + 12)], EDGE)
        pictures._plus(c, gx + 23, gy + 13)
        c.write("querbut_2_%d.bmp" % shape)
    return 0


if __name__ == "__main__":
    sys.exit(main())
