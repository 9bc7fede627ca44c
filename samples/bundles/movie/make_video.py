#!/usr/bin/env python3
"""The movie story's film, played on the cinema's board: a little orange fish swims through
the sea, blowing bubbles, and meets a blue friend; the two swim off together.

Usage: make_video.py [OUT_DIR]   (default: this folder; writes fish.mp4)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.media import mix  # noqa: E402
from storykit.video import write_video  # noqa: E402

W, H, FPS, SECONDS = 320, 180, 12, 12.0
TOP, DEEP, SAND = (120, 200, 240, 255), (20, 80, 160, 255), (230, 210, 150, 255)


def sea(u, v):
    if v > 0.86 + 0.03 * math.sin(u * 12):
        return SAND
    return mix(TOP, DEEP, v)


def fish(c, x, y, size, body, facing=1, wag=0.0):
    c.disc(x, y, size, body)
    tail = x - facing * size * 1.1
    for k in range(6):
        f = k / 5
        c.disc(tail - facing * size * 0.4 * f, y + (f - 0.5) * size * 1.2 + wag, size * 0.35, body)
    c.disc(x + facing * size * 0.45, y - size * 0.25, size * 0.22, (255, 255, 255, 255))
    c.disc(x + facing * size * 0.5, y - size * 0.25, size * 0.11, (20, 20, 30, 255))


def draw(c, t):
    c.fill(sea)
    for k, (x0, phase) in enumerate(((40, 0.0), (150, 1.3), (270, 2.1))):
        for j in range(4):
            sway = 5 * math.sin(t * 2 + phase + j)
            c.disc(x0 + sway * j / 3, 160 - 10 * j, 5, (60, 160, 80, 255))
    orange = (255, 140, 40, 255)
    x = -30 + 40 * min(t, 4.5) + 25 * max(0.0, t - 8.0)
    y = 90 + 12 * math.sin(t * 2.5)
    fish(c, x, y, 16, orange, 1, 3 * math.sin(t * 12))
    for b in range(4):
        age = (t * 1.5 + b * 0.25) % 1.0
        c.disc(x + 22 + 4 * b, y - 12 - 50 * age, 2 + 2 * age, (230, 245, 255, 255))
    if t > 4.0:
        blue = (70, 120, 255, 255)
        bx = 350 - 50 * min(t - 4.0, 2.6) + 25 * max(0.0, t - 8.0)
        facing = -1 if t < 7.0 else 1
        fish(c, bx, 70 + 8 * math.sin(t * 3), 13, blue, facing, 3 * math.sin(t * 14))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_video(os.path.join(out, "fish.mp4"), draw, W, H, FPS, SECONDS)


if __name__ == "__main__":
    main()
