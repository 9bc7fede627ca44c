#!/usr/bin/env python3
"""The track story's model: a dirt bike track across a field with a ramp lying flat in its
middle, a green bike at the start, a finish post at the far end and the letter blocks T and R;
the ramp stands up, the bike jumps it and lands far away (watched through the telescope
overlay), then the letters raise the finish flag. Its clips in play order. Writes the
telescope's picture (telescope.png) beside the model.

Taps: "Ramp", "Bike" (the Track script wants names that contain them) and the letter blocks
"T", "R" in any order.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes track.gltf, telescope.png and
bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import (box, cylinder, merge, place, segment, sphere, torus,  # noqa: E402
                               wedge)
from storykit.bundle import FULL, Bundle, Controller, hint, image, overlay, rect  # noqa: E402
from storykit.media import Canvas  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "TR"
LANE_Z = 0.04
START = (0.32, 0.0, LANE_Z)
RAMP = (0.04, 0.0, LANE_Z)
RAMP_TOP = (-0.04, 0.07, LANE_Z)
LANDING = (-0.3, 0.0, LANE_Z - 0.1)
FINISH = (-0.36, 0.0, -0.12)
WHEEL = 0.04
FLAT = (1, 0.12, 1)  # the ramp lying down


def paints(s):
    s.paint("Grass", (0.45, 0.72, 0.35))
    s.paint("Dirt", (0.72, 0.5, 0.3))
    s.paint("Plank", (0.85, 0.65, 0.35))
    s.paint("Frame", (0.15, 0.7, 0.3))
    s.paint("Tyre", (0.1, 0.1, 0.1))
    s.paint("Steel", (0.75, 0.75, 0.78))
    s.paint("Seat", (0.2, 0.15, 0.12))
    s.paint("Pole", (0.95, 0.95, 0.95))
    s.paint("Check", (0.1, 0.1, 0.1))
    s.paint("Red", (0.9, 0.2, 0.2))
    s.paint("Block", (1.0, 0.6, 0.2))
    s.paint("Ink", (0.1, 0.3, 0.6))


def field(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Grass")])
    lane = box(0.74, 0.004, 0.1).at(place(y=0.002, z=LANE_Z))
    landing = cylinder(0.09, 0.004, 10).at(place(x=LANDING[0], y=0.002, z=LANDING[2]))
    s.part("Lane", [(lane + landing, "Dirt")])
    cones = merge([cylinder(0.015, 0.04, 6, top=0.0).at(place(x=x, y=0.02, z=LANE_Z + dz))
                   for x in (0.2, -0.12) for dz in (-0.07, 0.07)])
    s.part("Cones", [(cones, "Red")])
    # The ramp's low end towards the start: the bike rides up it going -x.
    s.part("Ramp", [(wedge(0.1, 0.07, 0.16).at(place(y=0.035, ry=-90)), "Plank")], t=RAMP,
           s=FLAT)
    s.group("FinishPost", t=FINISH)
    s.part("PostMesh", [(segment((0, 0, 0), (0, 0.24, 0), 0.012, 6), "Pole")], "FinishPost")
    checks = merge([box(0.02, 0.02, 0.004).at(place(x=0.01 + 0.02 * i, y=0.01 + 0.02 * j))
                    for i in range(4) for j in range(3) if (i + j) % 2 == 0])
    s.part("Flag", [(box(0.08, 0.06, 0.003).at(place(x=0.04, y=0.03)), "Pole"),
                    (checks.at(place(z=0.002)), "Check")], "FinishPost", t=(0, 0.02, 0))


def bike(s):
    s.group("Bike", t=START, r=(0, -90, 0))
    back, front = (0, WHEEL, -0.065), (0, WHEEL, 0.065)
    crank, seat, head = (0, 0.04, 0), (0, 0.1, -0.02), (0, 0.105, 0.05)
    tubes = merge([segment(a, b, 0.01) for a, b in ((back, crank), (crank, seat), (seat, back),
                                                   (crank, head), (seat, head), (head, front))])
    bars = segment((-0.035, 0.125, 0.045), (0.035, 0.125, 0.045), 0.008)
    saddle = box(0.025, 0.01, 0.04).at(place(y=0.107, z=-0.025))
    tyres = merge([torus(WHEEL - 0.005, 0.007, 12, 4).at(place(y=p[1], z=p[2], rz=90))
                   for p in (back, front)])
    hubs = merge([cylinder(0.008, 0.016, 6).at(place(y=p[1], z=p[2], rz=90)) for p in (back, front)])
    s.part("BikeBody", [(tubes, "Frame"), (bars + hubs, "Steel"), (saddle, "Seat"),
                        (tyres, "Tyre")], "Bike")
    bell = sphere(0.01, 6, 4).at(place(x=0.02, y=0.132, z=0.045))
    s.part("Bell", [(bell, "Steel")], "Bike")


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.08)


def block_at(i):
    return (-0.06 + 0.12 * i, 0.04, 0.32)


def telescope_picture():
    """The telescope's eyepiece: a clear round view with a thin cross, a dark rim, black
    corners; the overlay's black bands fill the rest of the screen."""
    c = Canvas(256, 256)

    def colour(u, v):
        r = math.hypot(u - 0.5, v - 0.5)
        if r > 0.5:
            return (0, 0, 0, 255)
        if r > 0.45:
            return (45, 38, 30, 255)
        if min(abs(u - 0.5), abs(v - 0.5)) < 0.003:
            return (255, 255, 255, 110)
        return (30, 40, 70, int(150 * max(0.0, r - 0.3) / 0.15))
    c.fill(colour)
    return c.png()


def telescope_overlay():
    lens = 1000  # reference pixels; the bands leave exactly this square clear
    half = lens / 2
    bands = {"Top": ((0, 0.5), (1, 1), (0, half / 2), (0, -half)),
             "Bottom": ((0, 0), (1, 0.5), (0, -half / 2), (0, -half)),
             "Left": ((0, 0), (0.5, 1), (-half / 2, 0), (-half, 0)),
             "Right": ((0.5, 0), (1, 1), (half / 2, 0), (-half, 0))}
    children = [{"name": "Lens", "rect": rect((0.5, 0.5), (0, 0), (lens, lens)),
                 "components": [image("media/telescope.png")]}]
    for name, (lo, hi, at, size) in bands.items():
        r = dict(FULL, anchorMin=list(lo), anchorMax=list(hi), anchoredPosition=list(at),
                 sizeDelta=list(size))
        children.append({"name": name, "rect": r, "components": [image(color="#000000")]})
    return overlay("canvasTelescope", children, order=5, shown=False)


def ride(clip, t0, path, yaw=-90):
    """The bike along path: (time, place, pitch) keys, its wheels' bounce left out."""
    for t, at, pitch in path:
        clip.key("Bike", "translation", t0 + t, at)
        clip.key("Bike", "rotation", t0 + t, (pitch, yaw, 0))


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.wave("Bike", "translation", START, (0, 0.004, 0), 0.5)
    c = s.clip("TapRamp", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("TapRampIdle", 1.0, loop=True)
    c.wave("Ramp", "scale", FLAT, (0.08, 0.05, 0.08), 0.5)
    c = s.spoken("RampUp", 2, 1.2, at=0.6)
    c.keys("Ramp", "scale", [(0, FLAT), (0.4, (1, 1.15, 1)), (0.6, (1, 1, 1))])
    c = s.clip("TapBike", 1.0)
    c.event(0, "Touch", 1)
    c = s.clip("TapBikeIdle", 1.0, loop=True)
    c.wave("Bike", "translation", START, (0, 0.008, 0), 0.5)
    c = s.spoken("Ride", 3, 2.6, at=1.6)
    c.event(2.0, "ShowTelescope")
    mid = ((RAMP_TOP[0] + LANDING[0]) / 2, 0.22, (RAMP_TOP[2] + LANDING[2]) / 2)
    ride(c, 0, [(0, START, 0), (0.5, (0.12, 0, LANE_Z), 0), (0.8, RAMP_TOP, -25),
                (1.1, mid, -5), (1.4, LANDING, 10), (1.5, LANDING, 0)])
    c = s.clip("Watch", 2.0)
    ride(c, 0, [(0, LANDING, 0), (0.5, LANDING, -30), (1.0, LANDING, 0), (1.4, LANDING, -30),
                (1.9, LANDING, 0)])
    c = s.spoken("Back", 4, 1.6, at=0.6)
    c.event(0, "HideTelescope")
    ride(c, 0, [(0, LANDING, 0), (0.2, LANDING, 0)], yaw=-90)
    ride(c, 0.4, [(0, LANDING, 0), (1.2, (0.2, 0.0, 0.2), 0)], yaw=120)
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 2)
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.01, 0), 1.2, t0=0.3 * i)
    c = s.spoken("Flag", 5, 1.6, at=0.8)
    c.keys("Flag", "translation", [(0, (0, 0.02, 0)), (0.8, (0, 0.18, 0))])
    c.wave("Flag", "rotation", (0, 0, 0), (0, 25, 0), 0.4, t0=0.8)
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.2 * i, block_at(i)),
                                   (0.2 * i + 0.2, (block_at(i)[0], 0.1, block_at(i)[2])),
                                   (0.2 * i + 0.4, block_at(i))])
    c = s.reading("ReadTrack", 1.2, "The bike jumps on the track.", "自行车在跑道上跳起来。")
    c.wave("Flag", "rotation", (0, 0, 0), (0, 25, 0), 0.4)
    c = s.clip("ReadTrackIdle", 1.2, loop=True)
    c.wave("Flag", "rotation", (0, 0, 0), (0, 25, 0), 0.4)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapRamp?", "RampUp", "TapBike?", "Ride", "Watch", "Back", "Letters?",
              "Flag", "ReadTrack?", "Finish")
    b.animator(ctl)
    b.script("Track", {"canvasTouchGesture": "canvasTouchGesture",
                       "canvasTelescope": "canvasTelescope"})
    b.dialogue(bScale=True)
    b.tappable("Ramp", "thud")
    b.tappable("Bike", "ring")
    b.letters(WORD)
    b.children += [telescope_overlay(), hint("canvasTouchGesture", "", "hint-tap.png")]
    return b


def pictures(out):
    with open(os.path.join(out, "telescope.png"), "wb") as f:
        f.write(telescope_picture())


def main():
    generate("track", "TrackStory", [paints, field, bike, blocks], clips, bundle, before=pictures)


if __name__ == "__main__":
    main()
