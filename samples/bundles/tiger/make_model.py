#!/usr/bin/env python3
"""The tiger story: a striped tiger in a little house, a virus over the grass, a firework and
two trees; its clips in play order with the events that step the story, and its bundle.json.

Taps: "Door" (the door, hinged at its left edge) and "Tiger" (the whole animal).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes tiger.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import (box, cylinder, merge, place, prism, segment, sphere,  # noqa: E402
                               spikes)
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

HOUSE = (-0.2, -0.16)      # x, z of the house's middle
DOOR_FRONT = HOUSE[1] + 0.12
INSIDE = (HOUSE[0], 0.0, HOUSE[1])
OUT_OF_DOOR = (HOUSE[0], 0.0, 0.1)
STAND = (-0.04, 0.0, 0.12)
LANDING = (0.14, 0.0, 0.1)
LEGS = ("LegFL", "LegFR", "LegBL", "LegBR")


def paints(s):
    s.paint("Grass", (0.45, 0.72, 0.32))
    s.paint("Fur", (0.95, 0.55, 0.15))
    s.paint("Stripe", (0.12, 0.1, 0.08))
    s.paint("White", (0.97, 0.95, 0.9))
    s.paint("Nose", (0.9, 0.45, 0.5))
    s.paint("Wall", (0.96, 0.88, 0.7))
    s.paint("Roof", (0.78, 0.25, 0.2))
    s.paint("Wood", (0.55, 0.33, 0.18))
    s.paint("Leaf", (0.2, 0.55, 0.25))
    s.paint("Virus", (0.55, 0.85, 0.2))
    s.paint("VirusTip", (0.85, 0.3, 0.6))
    for name, c in (("Red", (1, 0.25, 0.3)), ("Gold", (1, 0.85, 0.2)), ("Blue", (0.3, 0.6, 1)),
                    ("Violet", (0.75, 0.4, 1))):
        s.paint(name, c, unlit=True)


def scenery(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 12).at(place(y=-0.01)), "Grass")])
    s.group("House", t=(HOUSE[0], 0, HOUSE[1]))
    walls = box(0.3, 0.24, 0.24).at(place(y=0.12))
    roof = prism([(-0.18, 0), (0.18, 0), (0, 0.13)], 0.28).at(place(y=0.24))
    frame = box(0.15, 0.2, 0.01).at(place(y=0.095, z=0.12))
    s.part("HouseBody", [(walls, "Wall"), (roof, "Roof"), (frame, "Wood")], "House")
    # The door turns about its left edge; its leaf reaches to +x from there.
    s.group("Door", "House", t=(-0.06, 0, 0.127))
    leaf = box(0.12, 0.18, 0.012).at(place(x=0.06, y=0.09))
    knob = sphere(0.01, 6, 3).at(place(x=0.105, y=0.09, z=0.01))
    s.part("DoorLeaf", [(leaf, "Wood"), (knob, "Gold")], "Door")
    for name, x, z in (("TreeA", 0.3, -0.22), ("TreeB", 0.06, -0.32)):
        crown = merge([cylinder(0.09 - 0.02 * i, 0.12, 7, top=0.0).at(place(y=0.16 + 0.07 * i))
                       for i in range(3)])
        trunk = cylinder(0.02, 0.12, 6).at(place(y=0.06))
        s.part(name, [(crown, "Leaf"), (trunk, "Wood")], t=(x, 0, z))


def tiger(s):
    s.group("Tiger", t=INSIDE, s=0.6)
    body = cylinder(0.065, 0.22, 8).at(place(y=0.13, rx=90, s=(1, 1, 0.85)))
    belly = box(0.08, 0.03, 0.18).at(place(y=0.08))
    stripes = merge([box(0.136, 0.02, 0.014).at(place(y=0.155 - 0.004 * abs(i), z=0.06 * i))
                     for i in (-1, 0, 1)]
                    + [box(0.012, 0.07, 0.014).at(place(x=sx * 0.066, y=0.14, z=0.06 * i))
                       for i in (-1, 0, 1) for sx in (-1, 1)])
    s.part("TigerBody", [(body, "Fur"), (belly, "White"), (stripes, "Stripe")], "Tiger")
    s.group("TigerHead", "Tiger", t=(0, 0.18, 0.13))
    head = sphere(0.072, 8, 6).at(place(s=(1, 0.9, 0.9)))
    muzzle = sphere(0.036, 7, 4).at(place(y=-0.022, z=0.052, s=(1.2, 0.8, 0.8)))
    nose = box(0.022, 0.014, 0.012).at(place(y=-0.006, z=0.083))
    eyes = merge([sphere(0.011, 6, 4).at(place(x=sx * 0.03, y=0.018, z=0.058)) for sx in (-1, 1)])
    ears = merge([cylinder(0.024, 0.04, 5, top=0.006).at(place(x=sx * 0.046, y=0.062, rz=-sx * 20))
                  for sx in (-1, 1)])
    marks = merge([box(0.01, 0.03, 0.01).at(place(x=0.018 * i, y=0.05, z=0.045, rx=-30))
                   for i in (-1, 0, 1)])
    s.part("TigerFace", [(head, "Fur"), (muzzle, "White"), (nose, "Nose"), (eyes, "Stripe"),
                         (ears, "Fur"), (marks, "Stripe")], "TigerHead")
    for name, x, z in zip(LEGS, (0.04, -0.04, 0.04, -0.04), (0.07, 0.07, -0.07, -0.07)):
        # Each leg hangs from its hip, so it swings when the hip turns.
        s.group(name, "Tiger", t=(x, 0.1, z))
        leg = cylinder(0.022, 0.09, 6).at(place(y=-0.045))
        paw = box(0.04, 0.018, 0.05).at(place(y=-0.09, z=0.008))
        s.part(name + "Mesh", [(leg, "Fur"), (paw, "White")], name)
    s.group("TigerTail", "Tiger", t=(0, 0.15, -0.11))
    tail = segment((0, 0, 0), (0, 0.09, -0.08), 0.022, 6)
    rings = merge([segment((0, 0.09 * f, -0.08 * f), (0, 0.09 * f + 0.012, -0.08 * f - 0.011),
                           0.026, 6) for f in (0.35, 0.65, 0.95)])
    s.part("TailMesh", [(tail, "Fur"), (rings, "Stripe")], "TigerTail")


def virus_and_firework(s):
    s.group("Virus", t=(0.2, 0.24, 0.02))
    ball = sphere(0.05, 8, 6)
    face = merge([box(0.012, 0.012, 0.01).at(place(x=sx * 0.018, y=0.012, z=0.048, rz=sx * 30))
                  for sx in (-1, 1)] + [box(0.03, 0.008, 0.01).at(place(y=-0.016, z=0.047))])
    s.part("VirusBall", [(ball, "Virus"), (spikes(0.05, 0.03, 14), "VirusTip"),
                         (face, "Stripe")], "Virus")
    s.group("Firework", t=(0.12, 0.42, -0.08), s=0.2)
    colours = ("Red", "Gold", "Blue", "Violet")
    for k, colour in enumerate(colours):
        sparks = []
        for i in range(4):
            a = math.radians(90 * i + 22.5 * k)
            d = (math.cos(a) * 0.12, math.sin(a) * 0.12, 0.03 * (k - 1.5))
            sparks.append(segment((d[0] * 0.3, d[1] * 0.3, d[2]), d, 0.012, 4))
            sparks.append(sphere(0.018, 4, 2).at(place(x=d[0], y=d[1], z=d[2])))
        s.part("Sparks" + colour, [(merge(sparks), colour)], "Firework")


def walk(clip, t0, t1, period=0.5, swing=28):
    for i, leg in enumerate(LEGS):
        phase = 1 if i in (0, 3) else -1
        clip.wave(leg, "rotation", (0, 0, 0), (phase * swing, 0, 0), period, t0, t1)
        clip.key(leg, "rotation", t1, (0, 0, 0))


def tail_wag(clip, period=1.0, degrees=20):
    clip.wave("TigerTail", "rotation", (0, 0, 0), (0, degrees, degrees / 2), period)


def virus_bob(clip):
    clip.wave("Virus", "translation", (0.2, 0.24, 0.02), (0.03, 0.03, 0), clip.length)
    clip.wave("Virus", "rotation", (0, 0, 0), (0, 35, 10), clip.length)


def clips(s):
    c = s.spoken("Intro", 1, 3.0)
    virus_bob(c)
    c = s.clip("KnockDoor", 1.6, loop=True)
    c.event(0, "Touch", "Door")
    c.wave("Door", "rotation", (0, 0, 0), (0, -4, 0), 0.4)
    virus_bob(c)
    c = s.spoken("DoorOpens", 2, 3.4, at=0.5)
    c.move("Door", "rotation", 0, 0.6, (0, -105, 0), steps=3)
    c.move("Tiger", "translation", 0.5, 1.6, OUT_OF_DOOR)
    c.move("Tiger", "scale", 0.5, 1.6, (1, 1, 1))
    c.move("Tiger", "translation", 1.6, 2.4, STAND)
    walk(c, 0.5, 2.4)
    c.keys("TigerHead", "rotation", [(2.4, (0, 0, 0)), (2.7, (-25, 0, 0)), (3.2, (0, 0, 0))])
    virus_bob(c)
    c = s.reading("ReadTiger", 2.0, "Brave tiger, please help us!", "勇敢的老虎，请帮帮我们！")
    c.loop = True
    tail_wag(c)
    c.wave("TigerHead", "rotation", (0, 0, 0), (4, 6, 0), 2.0)
    virus_bob(c)
    c = s.spoken("AskTap", 3, 1.0)
    c.move("TigerHead", "rotation", 0, 0.5, (0, 30, 0))
    tail_wag(c, 0.6)
    virus_bob(c)
    c = s.clip("TapTiger", 1.2, loop=True)
    c.event(0, "Touch", "Tiger")
    tail_wag(c, 0.4, 30)
    c.wave("Tiger", "scale", (1, 1, 1), (0.02, -0.03, 0.02), 0.6)
    virus_bob(c)
    c = s.spoken("Pounce", 4, 2.0, at=1.2)
    c.event(0.8, "DestroyVirus")
    c.event(1.0, "PlayFirework")
    c.keys("Tiger", "translation", [(0, STAND), (0.3, (STAND[0], -0.02, STAND[2])),
                                    (0.75, (0.05, 0.16, 0.1)), (1.2, LANDING)])
    c.keys("Tiger", "rotation", [(0, (0, 0, 0)), (0.3, (0, 40, 0)), (1.2, (0, 20, 0)),
                                 (1.6, (0, 0, 0))])
    c.move("TigerHead", "rotation", 0, 0.3, (0, 0, 0))
    c.keys("Virus", "scale", [(0, (1, 1, 1)), (0.6, (1.2, 1.2, 1.2)), (0.8, (0, 0, 0))])
    c.keys("Firework", "scale", [(0, (0.2, 0.2, 0.2)), (1.0, (0.2, 0.2, 0.2)),
                                 (1.6, (1.1, 1.1, 1.1)), (c.length, (1, 1, 1))])
    c.wave("Firework", "rotation", (0, 0, 0), (0, 0, 25), 2.0)
    c = s.reading("Cheer", 1.2, "Thank you, tiger!", "谢谢你，老虎！")
    c.loop = True
    c.keys("Tiger", "translation", [(0, LANDING), (0.3, (LANDING[0], 0.06, LANDING[2])),
                                    (0.6, LANDING), (1.2, LANDING)])
    tail_wag(c, 0.6, 30)
    c.wave("Firework", "rotation", (0, 0, 0), (0, 0, 20), 1.2)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Intro", "KnockDoor?", "DoorOpens", "ReadTiger?", "AskTap", "TapTiger?", "Pounce",
              "Cheer?", "Finish")
    b.animator(ctl)
    b.hide("Firework")
    b.script("Tiger", {"canvasTouchDoor": "canvasTouchDoor", "canvasTouchTiger": "canvasTouchTiger",
                       "firework": "Firework", "virus": "Virus"})
    b.dialogue(bScale=True)
    b.tappable("Door", "knock")
    b.tappable("Tiger", "roar")
    b.children += [hint("canvasTouchDoor", "点一点门", "hint-tap.png"),
                   hint("canvasTouchTiger", "点一点老虎", "hint-tap.png")]
    return b


def main():
    generate("tiger", "TigerStory", [paints, scenery, tiger, virus_and_firework], clips, bundle)


if __name__ == "__main__":
    main()
