#!/usr/bin/env python3
"""The shoe story's model: a teal sneaker on a rug in a child's room, looking for its twin,
which hides behind a cardboard box; a ball and a basket are there to be tapped by mistake.
Its clips in play order; the Shoe script judges each tap (animator integer "Result").

Taps: "Shoe" (the right one), "MyShoe", "Box", "Ball", "Basket" (wrong ones).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes shoe.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, sphere, torus  # noqa: E402
from storykit.bundle import Bundle, Controller  # noqa: E402
from storykit.story import generate  # noqa: E402

MINE_IN, MINE = (0.45, 0.0, 0.14), (0.02, 0.0, 0.12)
HIDDEN = (-0.34, 0.0, -0.15)  # half behind the box, lying on its side
BESIDE = (-0.11, 0.0, 0.12)
OUT = (0.5, 0.0, 0.3)


def paints(s):
    s.paint("Floor", (0.78, 0.6, 0.42))
    s.paint("Rug", (0.95, 0.72, 0.75))
    s.paint("Canvas", (0.09, 0.63, 0.52))
    s.paint("Rubber", (0.97, 0.97, 0.95))
    s.paint("Lace", (1, 1, 1))
    s.paint("Card", (0.78, 0.6, 0.38))
    s.paint("Tape", (0.65, 0.48, 0.3))
    s.paint("BallRed", (0.95, 0.3, 0.3))
    s.paint("BallYellow", (1.0, 0.85, 0.25))
    s.paint("BallBlue", (0.3, 0.55, 0.95))
    s.paint("Wicker", (0.75, 0.55, 0.3))


def outline(scale=1.0):
    """A right foot's sole seen from above, heel at -z, toe at +z."""
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        z = 0.085 * math.sin(a)
        width = 0.03 if z < 0 else 0.034 + 0.004 * math.sin(a)
        x = width * math.cos(a) + (0.006 if z > 0.03 else 0.0)
        pts.append((x * scale, z * scale))
    return pts


def sneaker(mirror=1):
    """mirror -1 makes the left shoe (the outline, mirrored, keeps its counter-clockwise turn)."""
    def sole_of(scale):
        pts = [(x * mirror, z) for x, z in outline(scale)]
        return pts if mirror > 0 else pts[::-1]
    sole = prism(sole_of(1.0), 0.014).at(place(rx=90, y=0.007))
    upper = prism(sole_of(0.93), 0.035).at(place(rx=90, y=0.031))
    collar = cylinder(0.03, 0.03, 8).at(place(y=0.06, z=-0.045, s=(0.95, 1, 1.1)))
    toe = sphere(0.032, 8, 4).at(place(y=0.026, z=0.06, s=(1, 0.55, 1.2)))
    tongue = box(0.03, 0.008, 0.05).at(place(y=0.058, z=0.0, rx=-25))
    laces = merge([box(0.04, 0.004, 0.006).at(place(y=0.05 + 0.004 * k, z=0.035 - 0.018 * k))
                   for k in range(3)])
    return [(sole + toe, "Rubber"), (upper + collar + tongue, "Canvas"), (laces, "Lace")]


def room(s):
    s.part("Floor", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Floor"),
                     (cylinder(0.3, 0.004, 14).at(place(y=0.002, z=0.05)), "Rug")])
    s.part("Box", [(box(0.16, 0.13, 0.12).at(place(y=0.065)), "Card"),
                   (box(0.162, 0.012, 0.03).at(place(y=0.13)), "Tape")], t=(-0.18, 0, -0.08),
           r=(0, 12, 0))
    stripes = []
    for k, colour in enumerate(("BallRed", "BallYellow", "BallBlue")):
        band = sphere(0.06, 9, 6).at(place(y=0.06, ry=k * 40, s=(0.35, 1.0, 1.0)))
        stripes.append((band, colour))
    s.part("Ball", [(sphere(0.058, 9, 6).at(place(y=0.06)), "Lace")] + stripes,
           t=(0.25, 0, -0.12))
    basket = cylinder(0.07, 0.09, 10, top=0.085).at(place(y=0.045))
    rim = torus(0.085, 0.008, 12, 4).at(place(y=0.09))
    s.part("Basket", [(basket + rim, "Wicker")], t=(0.3, 0, 0.15))


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    steps = [(0, MINE_IN)]
    for k in range(1, 7):
        f = k / 6
        x = MINE_IN[0] + (MINE[0] - MINE_IN[0]) * f
        z = MINE_IN[2] + (MINE[2] - MINE_IN[2]) * f
        steps.append((0.2 * k - 0.1, (x, 0.03, z)))
        steps.append((0.2 * k, (x, 0.0, z)))
    c.keys("MyShoe", "translation", steps)
    c.keys("MyShoe", "rotation", [(0, (0, -90, 0)), (1.2, (0, -90, 0)), (1.6, (0, -30, 0)),
                                  (2.2, (0, 30, 0)), (2.6, (0, 0, 0))])
    c = s.clip("Find", 1.0)
    c.event(0, "SetTouchEnable", "Shoe")
    look(c)
    c = find_idle = s.clip("FindIdle", 2.0, loop=True)
    look(c)
    c = s.clip("Wrong", 1.2)
    c.event(0, "ResetTouch")
    c.wave("MyShoe", "rotation", (0, 0, 0), (0, 0, 12), 0.3, 0, 0.9)
    c.key("MyShoe", "rotation", 1.2, (0, 0, 0))
    c = s.spoken("Found", 2, 2.0, at=1.2, after=find_idle)
    c.event(0, "SetTouchDisable")
    c.keys("Shoe", "translation", [(0, HIDDEN), (0.4, (-0.2, 0.14, -0.05)), (0.9, BESIDE)])
    c.keys("Shoe", "rotation", [(0, (0, 30, 80)), (0.9, (0, 0, 0))])
    c.move("MyShoe", "rotation", 0, 0.4, (0, 0, 0))
    c.keys("MyShoe", "translation", [(0.9, MINE), (1.1, (MINE[0], 0.04, MINE[2])), (1.3, MINE)])
    c = s.reading("ReadShoe", 1.6, "Put on your shoes!", "穿上你的鞋子！")
    bob(c)
    c = s.clip("ReadShoeIdle", 1.6, loop=True)
    bob(c)
    c = s.spoken("Walk", 3, 3.0)
    c.event(c.length - 0.2, "End")
    for name, start, phase in (("Shoe", BESIDE, 0.0), ("MyShoe", MINE, 0.15)):
        yaw = math.degrees(math.atan2(OUT[0] - start[0], OUT[2] - start[2]))
        c.keys(name, "rotation", [(0, (0, 0, 0)), (0.3, (0, yaw, 0))])
        keys = []
        for k in range(9):
            f = k / 8
            t = 0.3 + phase + 2.4 * f
            at = tuple(a + (b - a) * f for a, b in zip(start, OUT))
            keys.append((t, (at[0], 0.03 if k % 2 else 0.0, at[2])))
        c.keys(name, "translation", keys)


def look(clip):
    clip.wave("MyShoe", "rotation", (0, 0, 0), (0, 35, 0), clip.length)


def bob(clip):
    for name, base, t0 in (("Shoe", BESIDE, 0.0), ("MyShoe", MINE, 0.4)):
        clip.wave(name, "translation", base, (0, 0.012, 0), 0.8, t0=t0)


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s, (("Next", "bool"), ("Result", "int")))
    ctl.then("Hello", "Find")
    ctl.wait("Find", ("Result", "equals", 1), "Found")
    for frm in ("Find", "FindIdle"):
        ctl.when(frm, ("Result", "equals", -1), "Wrong")
    ctl.then("Wrong", "FindIdle")
    ctl.chain("Found", "ReadShoe?", "Walk")
    b.animator(ctl)
    # The script plays its error sound on the model's own sound source.
    b.components.append({"type": "AudioSource", "fields": {"playOnAwake": False}})
    b.script("Shoe", {"errorAudioClip": "media/common/error.wav"})
    b.dialogue(bScale=True)
    for node, sound in (("Shoe", "squeak"), ("MyShoe", "squeak"), ("Box", "thud"),
                        ("Ball", "boing"), ("Basket", "thud")):
        b.tappable(node, sound)
    return b


def shoes(s):
    s.part("MyShoe", sneaker(-1), t=MINE_IN, r=(0, -90, 0), s=1.5)
    s.part("Shoe", sneaker(1), t=HIDDEN, r=(0, 30, 80), s=1.5)


def main():
    generate("shoe", "ShoeStory", [paints, room, shoes], clips, bundle)


if __name__ == "__main__":
    main()
