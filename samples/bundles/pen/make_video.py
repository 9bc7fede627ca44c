#!/usr/bin/env python3
"""The pen story's video, played on the paper: the magic pen's lines draw a sun, a house and
a flower, and then they fill with colour and the sun smiles.

Usage: make_video.py [OUT_DIR]   (default: this folder; writes drawing.mp4)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.media import mix  # noqa: E402
from storykit.video import write_video  # noqa: E402

W, H, FPS, SECONDS = 256, 192, 12, 5.0
INK = (40, 40, 60, 255)
PAPER = (252, 250, 240, 255)


def strokes():
    """The drawing as (start, end, polyline) in the order the pen draws it."""
    sun = [(200 + 24 * math.cos(math.radians(a)), 46 + 24 * math.sin(math.radians(a)))
           for a in range(0, 361, 20)]
    rays = [[(200 + 32 * math.cos(math.radians(a)), 46 + 32 * math.sin(math.radians(a))),
             (200 + 42 * math.cos(math.radians(a)), 46 + 42 * math.sin(math.radians(a)))]
            for a in range(0, 360, 45)]
    house = [(40, 170), (40, 110), (110, 110), (110, 170), (40, 170)]
    roof = [(32, 112), (75, 72), (118, 112)]
    door = [(66, 170), (66, 140), (84, 140), (84, 170)]
    stem = [(160, 172), (160, 130)]
    petals = [(160 + 14 * math.cos(math.radians(a)), 122 + 14 * math.sin(math.radians(a)))
              for a in range(0, 361, 30)]
    lines = [sun] + rays + [house, roof, door, stem, petals]
    out, t = [], 0.2
    for line in lines:
        length = sum(math.dist(a, b) for a, b in zip(line, line[1:]))
        dt = length / 260.0
        out.append((t, t + dt, line))
        t += dt
    return out


STROKES = strokes()
COLOURS_AT = STROKES[-1][1] + 0.2


def partial(line, f):
    """The part of the polyline the pen has drawn by fraction f."""
    total = sum(math.dist(a, b) for a, b in zip(line, line[1:]))
    left = total * f
    out = [line[0]]
    for a, b in zip(line, line[1:]):
        d = math.dist(a, b)
        if left >= d:
            out.append(b)
            left -= d
            continue
        if d > 0:
            out.append((a[0] + (b[0] - a[0]) * left / d, a[1] + (b[1] - a[1]) * left / d))
        break
    return out


def draw(c, t):
    c.fill(lambda u, v: PAPER)
    fill = max(0.0, min(1.0, (t - COLOURS_AT) / 0.6))
    if fill > 0:
        c.disc(200, 46, 24, mix(PAPER, (255, 205, 40, 255), fill))
        for y in range(111, 170):
            for x in range(41, 110):
                c.set(x, y, mix(PAPER, (235, 120, 90, 255), fill))
        for y in range(140, 170):
            for x in range(67, 84):
                c.set(x, y, mix(PAPER, (130, 80, 50, 255), fill))
        c.disc(160, 122, 14, mix(PAPER, (240, 90, 170, 255), fill))
    pen = None
    for t0, t1, line in STROKES:
        if t < t0:
            break
        f = min(1.0, (t - t0) / (t1 - t0))
        done = partial(line, f)
        for a, b in zip(done, done[1:]):
            c.line(a[0], a[1], b[0], b[1], 3, INK)
        if f < 1:
            pen = done[-1]
    if fill >= 1:
        # The sun wakes up: eyes and a smile.
        c.disc(192, 40, 2.5, INK)
        c.disc(208, 40, 2.5, INK)
        c.arc(200, 48, 10, 20, 160, 2.5, INK)
    if pen:
        c.line(pen[0], pen[1], pen[0] + 14, pen[1] - 22, 5, (220, 60, 60, 255))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_video(os.path.join(out, "drawing.mp4"), draw, W, H, FPS, SECONDS)


if __name__ == "__main__":
    main()
