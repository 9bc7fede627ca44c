#!/usr/bin/env python3
"""The star story's model: Xixi the sheep (茜茜) on a night meadow beside an old trunk; the
trunk holds the letter blocks S, T, A, R, which light up one by one when tapped in order, and
then two stars come out in the sky and fly down to the sheep. Its clips in play order.

Taps: "Sheep", "Trunk" (the SuperStar script wants a name that contains "Sheep", "Trunk"),
the letter blocks "S", "T", "A", "R" in that order (each sets the animator bool of its
letter), then "Star1" and "BigStar" (names that contain "Star").
Usage: make_model.py [OUT_DIR]   (default: this folder; writes star.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "STAR"
SHEEP = (-0.16, 0.0, 0.02)
TRUNK = (0.17, 0.0, -0.06)
SKY = {"Star1": (-0.22, 0.5, -0.22), "BigStar": (0.2, 0.6, -0.26)}
LANDED = {"Star1": (-0.22, 0.24, 0.08), "BigStar": (-0.06, 0.26, 0.1)}
ABOUT = (0, 30, 0)  # the sheep turned a little towards the trunk


def paints(s):
    s.paint("Meadow", (0.16, 0.32, 0.26))
    s.paint("Flower", (0.85, 0.8, 1.0))
    s.paint("Wool", (0.97, 0.97, 0.95))
    s.paint("Face", (0.18, 0.16, 0.2))
    s.paint("Pink", (0.95, 0.6, 0.7))
    s.paint("Wood", (0.55, 0.32, 0.16))
    s.paint("Band", (0.85, 0.65, 0.2))
    s.paint("Block", (0.35, 0.45, 0.9))
    s.paint("Ink", (1.0, 1.0, 1.0))
    s.paint("Lit", (1.0, 0.9, 0.3), unlit=True)
    s.paint("StarGold", (1.0, 0.85, 0.2), unlit=True)


def star_shape(outer, inner, depth, points=5):
    """A flat star standing upright (facing +z): a middle and one spike per point."""
    corners = [(inner * math.sin(2 * math.pi * (k + 0.5) / points),
                inner * math.cos(2 * math.pi * (k + 0.5) / points)) for k in range(points)]
    middle = prism(corners[::-1] if _clockwise(corners) else corners, depth)
    spikes = []
    for k in range(points):
        a = 2 * math.pi * k / points
        tip = (outer * math.sin(a), outer * math.cos(a))
        left, right = corners[k - 1], corners[k]
        tri = [left, right, tip]
        spikes.append(prism(tri[::-1] if _clockwise(tri) else tri, depth))
    return middle + merge(spikes)


def _clockwise(pts):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]))
    return area < 0


def meadow(s):
    flowers = merge([sphere(0.012, 5, 3).at(place(x=0.38 * math.cos(a), y=0.006,
                                                  z=0.38 * math.sin(a)))
                     for a in (0.3 + 0.9 * k for k in range(7))])
    s.part("Meadow", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Meadow"),
                      (flowers, "Flower")])


def sheep(s):
    s.group("Sheep", t=SHEEP, r=ABOUT)
    puffs = merge([sphere(0.06, 8, 5).at(place(x=x, y=0.12 + y, z=z))
                   for x, y, z in ((0, 0.02, 0), (0.05, 0.0, 0.03), (-0.05, 0.0, 0.03),
                                   (0.04, 0.01, -0.04), (-0.04, 0.01, -0.04), (0, 0.0, -0.07),
                                   (0, 0.0, 0.06))])
    legs = merge([cylinder(0.014, 0.08, 6).at(place(x=x, y=0.04, z=z))
                  for x in (-0.04, 0.04) for z in (-0.05, 0.05)])
    s.part("SheepBody", [(puffs, "Wool"), (legs, "Face")], "Sheep")
    s.group("SheepHead", "Sheep", t=(0, 0.17, 0.11))
    face = sphere(0.045, 8, 5).at(place(s=(0.9, 1.0, 1.1)))
    ears = merge([box(0.04, 0.012, 0.02).at(place(x=sx * 0.05, y=0.01, rz=sx * -25))
                  for sx in (-1, 1)])
    fringe = merge([sphere(0.022, 6, 4).at(place(x=x, y=0.04, z=0.0)) for x in (-0.02, 0.0, 0.02)])
    eyes = merge([sphere(0.008, 5, 3).at(place(x=x, y=0.012, z=0.042)) for x in (-0.018, 0.018)])
    s.part("SheepFace", [(face + ears, "Face"), (fringe, "Wool"), (eyes, "Ink"),
                         (sphere(0.01, 5, 3).at(place(y=-0.02, z=0.045)), "Pink")], "SheepHead")


def trunk(s):
    s.group("Trunk", t=TRUNK, r=(0, -20, 0))
    body = box(0.2, 0.1, 0.12).at(place(y=0.05))
    bands = merge([box(0.02, 0.104, 0.124).at(place(x=x, y=0.05)) for x in (-0.06, 0.06)])
    s.part("TrunkBox", [(body, "Wood"), (bands, "Band")], "Trunk")
    s.group("TrunkLid", "Trunk", t=(0, 0.1, -0.06))
    lid = cylinder(0.06, 0.2, 8).at(place(y=0.0, z=0.06, rz=90, s=(0.5, 1, 1)))
    lock = box(0.03, 0.03, 0.01).at(place(y=-0.005, z=0.121))
    s.part("TrunkLidMesh", [(lid, "Wood"), (lock, "Band")], "TrunkLid")


def letters(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=inside(i), side=0.08)
        # The block's light: a glowing plate behind it, grown when its letter is tapped.
        s.part("Lit" + ch, [(box(0.1, 0.1, 0.01), "Lit")], ch, t=(0, 0, -0.05), s=0.0)


def inside(i):
    return (TRUNK[0], 0.05, TRUNK[2])


def row(i):
    return (-0.15 + 0.1 * i, 0.04, 0.33)


def stars(s):
    for name, size in (("Star1", 0.05), ("BigStar", 0.08)):
        s.part(name, [(star_shape(size, size * 0.45, 0.02), "StarGold")], t=SKY[name], s=0.0)


def twinkle(clip, names, t0=0.0):
    for k, name in enumerate(names):
        clip.wave(name, "scale", (1, 1, 1), (0.15, 0.15, 0.15), 0.6, t0=t0 + 0.15 * k)


def lit_step(s, letter):
    c = s.clip("Lit" + letter, 0.4)
    c.keys("Lit" + letter, "scale", [(0, (0, 0, 0)), (0.25, (1.3, 1.3, 1.3)), (0.4, (1, 1, 1))])
    i = WORD.index(letter)
    c.keys(letter, "translation", [(0, row(i)), (0.2, (row(i)[0], 0.08, row(i)[2])),
                                   (0.4, row(i))])
    c = s.clip("Lit%sIdle" % letter, 1.2, loop=True)
    for j, ch in enumerate(WORD[i + 1:], i + 1):
        c.wave(ch, "translation", row(j), (0, 0.008, 0), 1.2, t0=0.15 * (j - i))


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.event(0, "Reset")
    for ch in WORD:  # in the trunk until it opens
        c.key(ch, "scale", 0, (0, 0, 0))
    c.wave("Sheep", "translation", SHEEP, (0, 0.01, 0), 0.5)
    c = s.clip("TapSheep", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("TapSheepIdle", 1.2, loop=True)
    c.wave("SheepHead", "rotation", (0, 0, 0), (0, 0, 10), 1.2)
    c = s.spoken("Wake", 2, 1.6)
    c.keys("Sheep", "translation", [(0, SHEEP), (0.3, (SHEEP[0], 0.08, SHEEP[2])), (0.6, SHEEP)])
    c.move("Sheep", "rotation", 0.6, 1.0, (0, 60, 0))
    c = s.clip("TapTrunk", 1.0)
    c.event(0, "Touch", 1)
    c = s.clip("TapTrunkIdle", 1.0, loop=True)
    c.wave("Trunk", "rotation", (0, -20, 0), (0, 0, 3), 0.5)
    c = s.spoken("Open", 3, 2.0, at=1.2)
    c.keys("Trunk", "rotation", [(0, (0, -20, 0))])
    c.move("TrunkLid", "rotation", 0, 0.4, (-110, 0, 0))
    for i, ch in enumerate(WORD):
        t0 = 0.4 + 0.15 * i
        up = (TRUNK[0] + (row(i)[0] - TRUNK[0]) * 0.5, 0.3, (TRUNK[2] + row(i)[2]) * 0.5)
        c.keys(ch, "translation", [(t0, inside(i)), (t0 + 0.35, up), (t0 + 0.7, row(i))])
        c.keys(ch, "scale", [(t0, (0, 0, 0)), (t0 + 0.2, (1, 1, 1))])
    c.move("Sheep", "rotation", 0, 0.4, ABOUT)
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 2)
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", row(i), (0, 0.008, 0), 1.2, t0=0.15 * i)
    for letter in WORD:
        lit_step(s, letter)
    c = s.clip("Spelled", 1.0)
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.1 * i, row(i)), (0.1 * i + 0.3, (row(i)[0], 0.1, row(i)[2]))])
        c.keys(ch, "scale", [(0.1 * i + 0.3, (1, 1, 1)), (0.1 * i + 0.6, (0, 0, 0))])
    c = s.spoken("StarsUp", 4, 1.6, at=0.4)
    for k, name in enumerate(SKY):
        c.keys(name, "scale", [(0.2 * k, (0, 0, 0)), (0.2 * k + 0.4, (1.3, 1.3, 1.3)),
                               (0.2 * k + 0.6, (1, 1, 1))])
    c.move("SheepHead", "rotation", 0, 0.4, (-25, 0, 0))
    c = s.clip("TapStar", 1.0)
    c.event(0, "Touch", 3)
    c = s.clip("TapStarIdle", 1.2, loop=True)
    twinkle(c, SKY)
    c = s.spoken("StarDown", 5, 1.4, at=0.8)
    c.keys("Star1", "translation", [(0, SKY["Star1"]), (0.8, LANDED["Star1"])])
    c.keys("Star1", "rotation", [(0, (0, 0, 0)), (0.4, (0, 180, 0)), (0.8, (0, 360, 0))])
    c = s.clip("TapBigStar", 1.0)
    c.event(0, "Touch", 4)
    c = s.clip("TapBigStarIdle", 1.2, loop=True)
    twinkle(c, ["BigStar"])
    c = s.spoken("Shine", 6, 1.6, at=0.8)
    c.keys("BigStar", "translation", [(0, SKY["BigStar"]), (0.8, LANDED["BigStar"])])
    c.keys("BigStar", "rotation", [(0, (0, 0, 0)), (0.4, (0, 180, 0)), (0.8, (0, 360, 0))])
    c.move("SheepHead", "rotation", 0.6, 1.0, (0, 0, 0))
    c.keys("Sheep", "translation", [(0.8, SHEEP), (1.0, (SHEEP[0], 0.06, SHEEP[2])),
                                    (1.2, SHEEP)])
    c = s.reading("ReadStar", 1.2, "Twinkle, twinkle, little star.", "一闪一闪小星星。")
    twinkle(c, LANDED)
    c = s.clip("ReadStarIdle", 1.2, loop=True)
    twinkle(c, LANDED)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s, [("Next", "bool")] + [(ch, "bool") for ch in WORD])
    ctl.chain("Hello", "TapSheep?", "Wake", "TapTrunk?", "Open", "Letters")
    # Each right letter sets its own bool: the blocks light one by one; the last one's tap also
    # releases "Next", and the story goes on.
    for state, letter, following in (("Letters", "S", "LitS"), ("LitS", "T", "LitT"),
                                     ("LitT", "A", "LitA"), ("LitA", "R", "Spelled")):
        ctl.wait(state, letter, following)
    ctl.chain("Spelled", "StarsUp", "TapStar?", "StarDown", "TapBigStar?", "Shine", "ReadStar?",
              "Finish")
    b.animator(ctl)
    b.script("SuperStar", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.tappable("Sheep", "boing")
    b.tappable("Trunk", "knock")
    b.letters(WORD)
    for name in SKY:
        b.tappable(name, "chime")
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("star", "StarStory", [paints, meadow, sheep, trunk, letters, stars], clips, bundle)


if __name__ == "__main__":
    main()
