#!/usr/bin/env python3
"""Writes the option-button pictures of data/: "Button300.bmp" (enabled) and
"Button300i.bmp" (disabled), 300 x 20 pixels, white corners left transparent."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "make-pictures.py"))
pictures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pictures)
DATA = pictures.DATA
W, H = 300, 20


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


pictures.write_bmp(os.path.join(DATA, "Button300.bmp"), W, H, button((228, 232, 240), (250, 250, 252), (176, 176, 176)))
pictures.write_bmp(os.path.join(DATA, "Button300i.bmp"), W, H, button((236, 236, 236), (246, 246, 246), (206, 206, 206)))
