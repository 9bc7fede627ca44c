#!/usr/bin/env python3
"""The sled story's model: a snowy yard with Teddy asleep in his bed, a shed with a red sled
in it and a hill behind; the letter blocks B, E, D in front of the bed, which turn into S, L,
E, D (the B flies off, S and L come, E and D slide over); its clips in play order.

Steps (BedSled): the letters of "BED" in any order, a drag anywhere (the sled comes out of
the shed), then "SLED" in four taps (animator integer "Result" = 1 lets the ride start).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes sled.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

ROW_Z, ROW_Y = 0.34, 0.04
BED_ROW = {"B": -0.3, "E": -0.2, "D": -0.1}
SLED_ROW = {"S": -0.05, "L": 0.05, "E": 0.15, "D": 0.25}
IN_BED = (-0.22, 0.1, 0.0)          # Teddy lying down
BESIDE_BED = (0.02, 0.0, 0.12)      # Teddy up, by the shed
IN_SHED, OUT_OF_SHED = (0.27, 0.0, -0.08), (0.12, 0.0, 0.14)
HILL_TOP, HILL_FOOT = (0.05, 0.22, -0.3), (-0.3, 0.0, 0.2)
ON_SLED = (0.0, 0.05, 0.0)          # Teddy's seat, from the sled


def paints(s):
    s.paint("Snow", (0.93, 0.95, 1.0))
    s.paint("Wood", (0.55, 0.35, 0.2))
    s.paint("Sheet", (0.95, 0.95, 0.9))
    s.paint("Blanket", (0.35, 0.55, 0.9))
    s.paint("Fur", (0.6, 0.4, 0.22))
    s.paint("Snout", (0.85, 0.7, 0.5))
    s.paint("Dark", (0.08, 0.06, 0.05))
    s.paint("SledRed", (0.85, 0.15, 0.15))
    s.paint("Steel", (0.7, 0.72, 0.75))
    s.paint("Roof", (0.3, 0.3, 0.35))
    s.paint("Block", (1.0, 0.85, 0.3))
    s.paint("Ink", (0.15, 0.35, 0.8))


def yard(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Snow")])
    hill = prism([(-0.25, 0.0), (0.25, 0.0), (0.0, 0.24)], 0.2).at(place(ry=-30))
    s.part("Hill", [(hill, "Snow")], t=(0.05, 0.0, -0.32))
    frame = box(0.22, 0.05, 0.34).at(place(y=0.06))
    legs = merge([box(0.02, 0.06, 0.02).at(place(x=x, y=0.03, z=z))
                  for x in (-0.1, 0.1) for z in (-0.16, 0.16)])
    head = box(0.22, 0.14, 0.02).at(place(y=0.1, z=-0.17))
    sheet = box(0.2, 0.02, 0.32).at(place(y=0.095))
    pillow = box(0.12, 0.03, 0.06).at(place(y=0.115, z=-0.12))
    s.part("Bed", [(frame + legs + head, "Wood"), (sheet + pillow, "Sheet")], t=(-0.22, 0, 0.0))
    s.part("Blanket", [(box(0.21, 0.025, 0.18).at(place(y=0.12, z=0.07)), "Blanket")],
           t=(-0.22, 0, 0.0))
    walls = (box(0.2, 0.16, 0.02).at(place(y=0.08, z=-0.1))
             + box(0.02, 0.16, 0.2).at(place(x=-0.1, y=0.08))
             + box(0.02, 0.16, 0.2).at(place(x=0.1, y=0.08)))
    roof = prism([(-0.13, 0), (0.13, 0), (0, 0.08)], 0.24).at(place(y=0.16))
    s.part("Shed", [(walls, "Wood"), (roof, "Roof")], t=(0.27, 0.0, -0.1))


def sled(s):
    s.group("Sled", t=IN_SHED)
    runners = merge([segment((x, 0.008, -0.07), (x, 0.008, 0.06), 0.008, 5)
                     + segment((x, 0.008, 0.06), (x, 0.03, 0.085), 0.008, 5) for x in (-0.04, 0.04)])
    struts = merge([segment((x, 0.008, z), (x, 0.03, z), 0.006, 4)
                    for x in (-0.04, 0.04) for z in (-0.05, 0.03)])
    seat = box(0.1, 0.012, 0.13).at(place(y=0.035, z=-0.005))
    s.part("SledMesh", [(runners + struts, "Steel"), (seat, "SledRed")], "Sled")


def teddy(s):
    s.group("Teddy", t=IN_BED, r=(-90, 0, 0))
    body = sphere(0.045, 8, 5).at(place(y=0.045, s=(1, 1.1, 0.9)))
    head = sphere(0.035, 8, 5).at(place(y=0.12))
    ears = merge([sphere(0.013, 5, 3).at(place(x=x, y=0.15)) for x in (-0.027, 0.027)])
    snout = sphere(0.016, 6, 3).at(place(y=0.11, z=0.03, s=(1, 0.8, 0.8)))
    eyes = merge([sphere(0.005, 4, 2).at(place(x=x, y=0.13, z=0.031)) for x in (-0.013, 0.013)])
    nose = sphere(0.006, 4, 2).at(place(y=0.115, z=0.045))
    s.part("TeddyMesh", [(body + head + ears, "Fur"), (snout, "Snout"), (eyes + nose, "Dark")],
           "Teddy")


def blocks(s):
    for ch, x in list(BED_ROW.items()) + [("S", SLED_ROW["S"]), ("L", SLED_ROW["L"])]:
        s.letter(ch, t=(x, ROW_Y, ROW_Z), side=0.08)


def at(x):
    return (x, ROW_Y, ROW_Z)


def clips(s):
    c = s.spoken("Hello", 1, 2.6)
    for ch in "SL":
        c.key(ch, "scale", 0, (0, 0, 0))
    c.wave("Teddy", "scale", (1, 1, 1), (0.04, 0.04, 0.0), 1.3)
    c = s.spoken("Bed", 2, 1.0)
    c.event(0, "TouchLetters", "BED")
    c = s.clip("BedIdle", 1.2, loop=True)
    for i, ch in enumerate("BED"):
        c.wave(ch, "translation", at(BED_ROW[ch]), (0, 0.01, 0), 1.2, t0=0.15 * i)
    c = s.spoken("WakeUp", 3, 2.4, at=0.6)
    c.keys("Teddy", "rotation", [(0, (-90, 0, 0)), (0.5, (0, 0, 0))])
    c.keys("Teddy", "translation", [(0, IN_BED), (0.5, (-0.22, 0.12, 0.02)),
                                    (1.0, (-0.08, 0.08, 0.08)), (1.4, BESIDE_BED)])
    c = s.clip("DragSled", 1.0)
    c.event(0, "Drag")
    c = s.clip("DragSledIdle", 1.2, loop=True)
    c.wave("Sled", "translation", IN_SHED, (0.008, 0, 0.0), 0.3)
    c = s.clip("SledOut", 1.2)
    c.move("Sled", "translation", 0, 1.0, OUT_OF_SHED, steps=2)
    c = s.spoken("Spell", 4, 1.4)
    c.keys("B", "translation", [(0, at(BED_ROW["B"])), (0.5, (BED_ROW["B"], 0.3, ROW_Z))])
    c.keys("B", "scale", [(0.3, (1, 1, 1)), (0.5, (0, 0, 0))])
    for ch in "ED":
        c.move(ch, "translation", 0.2, 0.9, at(SLED_ROW[ch]))
    for ch in "SL":
        c.keys(ch, "scale", [(0.6, (0, 0, 0)), (1.0, (1.1, 1.1, 1.1)), (1.2, (1, 1, 1))])
    c.event(1.2, "TouchLetters", "SLED")
    c = s.clip("SpellIdle", 1.2, loop=True)
    for i, ch in enumerate("SLED"):
        c.wave(ch, "translation", at(SLED_ROW[ch]), (0, 0.01, 0), 1.2, t0=0.15 * i)
    c = s.spoken("Ride", 5, 3.4, at=1.2)
    for ch in "SLED":
        c.keys(ch, "scale", [(0, (1, 1, 1)), (0.3, (0, 0, 0))])
    c.keys("Teddy", "translation", [(0, BESIDE_BED), (0.4, (0.1, 0.1, 0.14)),
                                    (0.6, tuple(a + b for a, b in zip(OUT_OF_SHED, ON_SLED)))])
    c.keys("Sled", "translation", [(0.6, OUT_OF_SHED), (1.6, HILL_TOP), (3.0, HILL_FOOT)])
    c.keys("Sled", "rotation", [(0.6, (0, 0, 0)), (1.0, (0, 150, 0)), (1.6, (0, 130, 0)),
                                (1.8, (-30, 130, 0)), (2.8, (-30, 130, 0)), (3.0, (0, 130, 0))])
    c.keys("Teddy", "translation", [(1.6, tuple(a + b for a, b in zip(HILL_TOP, ON_SLED))),
                                    (3.0, tuple(a + b for a, b in zip(HILL_FOOT, ON_SLED)))])
    c.keys("Teddy", "rotation", [(0.6, (0, 0, 0)), (1.0, (0, 150, 0)), (1.6, (0, 130, 0))])
    c = s.reading("ReadSled", 1.6, "I ride my sled in the snow!", "我在雪地里滑雪橇！")
    c = s.clip("ReadSledIdle", 1.6, loop=True)
    c.wave("Teddy", "scale", (1, 1, 1), (0.05, 0.05, 0.05), 0.8)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s, (("Next", "bool"), ("Result", "int")))
    ctl.then("Hello", "Bed")
    ctl.wait("Bed", "Next", "WakeUp")
    ctl.then("WakeUp", "DragSled")
    ctl.wait("DragSled", "Next", "SledOut")
    ctl.then("SledOut", "Spell")
    ctl.wait("Spell", ("Result", "equals", 1), "Ride")
    ctl.chain("Ride", "ReadSled?", "Finish")
    b.animator(ctl)
    b.script("BedSled", {"canvasTouchGesture": "canvasTouchGesture",
                         "canvasDragGesture": "canvasDragGesture"})
    b.dialogue(bScale=True)
    b.letters("BEDSL")
    b.children += [hint("canvasTouchGesture", "点击字母", "hint-tap.png"),
                   hint("canvasDragGesture", "拖一拖，把雪橇拉出来", "hint-swipe.png")]
    return b


def main():
    generate("sled", "SledStory", [paints, yard, sled, teddy, blocks], clips, bundle)


if __name__ == "__main__":
    main()
