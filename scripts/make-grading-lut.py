#!/usr/bin/env python3
"""The colour-grading lookup table of the story scene's camera: a moonlit night (darker,
paler and bluer), which the night-time stories blend in.

The table is the strip ColorGrading reads: N slices of N x N side by side, blue by slice,
red across a slice, green down its rows, each 0..N-1 for 0..1.
Usage: make-grading-lut.py [OUT.png]   (default: assets/Grading/MoonNight.png)
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "samples", "bundles"))
from storykit.media import Canvas  # noqa: E402

N = 16
TINT = (0.62, 0.74, 1.0)
LIFT = (0.03, 0.05, 0.12)
PALE = 0.45  # how much of the colour goes to grey


def moonlight(r, g, b):
    grey = 0.3 * r + 0.59 * g + 0.11 * b
    out = []
    for c, tint, lift in zip((r, g, b), TINT, LIFT):
        c = c + (grey - c) * PALE
        out.append(max(0.0, min(1.0, c * tint * 0.85 + lift)))
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Grading",
                                                             "MoonNight.png")
    lut = Canvas(N * N, N)
    for b in range(N):
        for g in range(N):
            for r in range(N):
                rgb = moonlight(r / (N - 1), g / (N - 1), b / (N - 1))
                lut.set(b * N + r, g, [round(v * 255) for v in rgb] + [255])
    with open(out, "wb") as f:
        f.write(lut.png())


if __name__ == "__main__":
    main()
