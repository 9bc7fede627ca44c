#!/usr/bin/env python3
"""Writes the media every story bundle may use, beside this file: the gesture hints' pictures
(tap, swipes, pinch) and short sounds (taps, knocks, the error buzz, ...).

Usage: make_media.py [OUT_DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from storykit.media import Canvas, write_tone  # noqa: E402

WHITE = (255, 255, 255, 255)
GOLD = (255, 214, 90, 255)
CLEAR = (0, 0, 0, 0)
SIZE = 128


def tap():
    c = Canvas(SIZE, SIZE, CLEAR)
    for r, w in ((54, 5), (40, 5)):
        c.arc(64, 64, r, 0, 360, w, GOLD)
    c.disc(64, 64, 22, WHITE)
    return c


def swipe(dx, dy):
    c = Canvas(SIZE, SIZE, CLEAR)
    c.disc(64 - dx * 34, 64 - dy * 34, 16, WHITE)
    c.arrow(64 - dx * 20, 64 - dy * 20, 64 + dx * 50, 64 + dy * 50, 12, GOLD)
    return c


def both_ways():
    c = Canvas(SIZE, SIZE, CLEAR)
    c.disc(64, 64, 16, WHITE)
    c.arrow(48, 64, 8, 64, 11, GOLD)
    c.arrow(80, 64, 120, 64, 11, GOLD)
    return c


def pinch():
    c = Canvas(SIZE, SIZE, CLEAR)
    for sx in (-1, 1):
        c.disc(64 + sx * 44, 64 + sx * 44, 14, WHITE)
        c.arrow(64 + sx * 30, 64 + sx * 30, 64 + sx * 8, 64 + sx * 8, 10, GOLD)
    return c


PICTURES = {"hint-tap.png": tap, "hint-swipe-left.png": lambda: swipe(-1, 0),
            "hint-swipe-right.png": lambda: swipe(1, 0), "hint-swipe-up.png": lambda: swipe(0, -1),
            "hint-swipe.png": both_ways, "hint-pinch.png": pinch}


def sweep(f0, f1, seconds, steps=12):
    return [(f0 + (f1 - f0) * i / (steps - 1), seconds / steps) for i in range(steps)]


SOUNDS = {
    "tap.wav": [(880, 0.06), (1320, 0.08)],
    "knock.wav": [(180, 0.06), (0, 0.08), (180, 0.06), (0, 0.08), (180, 0.06)],
    "error.wav": [(220, 0.18), (0, 0.05), (165, 0.3)],
    "croak.wav": sweep(260, 150, 0.25) + [(0, 0.05)] + sweep(240, 140, 0.2),
    "roar.wav": sweep(140, 90, 0.5),
    "whoosh.wav": sweep(300, 1200, 0.4),
    "chime.wav": [(1047, 0.12), (1319, 0.12), (1568, 0.25)],
    "flip.wav": sweep(600, 900, 0.12),
    "boing.wav": sweep(300, 600, 0.15) + sweep(600, 300, 0.15),
    "squeak.wav": sweep(1200, 1800, 0.15),
    "thud.wav": [(110, 0.12)],
    "ring.wav": [(1400, 0.05), (1100, 0.05)] * 6,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in PICTURES.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(make().png())
    for name, notes in SOUNDS.items():
        write_tone(os.path.join(out, name), notes)
    print("%d pictures, %d sounds" % (len(PICTURES), len(SOUNDS)))


if __name__ == "__main__":
    main()
