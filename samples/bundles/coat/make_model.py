#!/usr/bin/env python3
"""The coat story's model: a child shivering in the hall by the front door, a red coat on the
coat stand and a woolly hat on its top peg, snow falling outside the door; the coat and the
hat fly onto the child, who walks out into the snow. Its clips in play order.

Taps: "外套" (the coat) and "帽子" (the hat): the GetYourCoat script wants the exact collider
name, and its hint reads "点击" and the name, so the parts are named for the child.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes coat.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

COAT, HAT = "外套", "帽子"
KID = (0.0, 0.0, 0.08)
STAND = (0.24, 0.0, -0.06)
ON_STAND = {COAT: (STAND[0], 0.13, STAND[2] + 0.03), HAT: (STAND[0], 0.3, STAND[2])}
# Where each sits on the child, from the child's feet (the child is scaled 1).
ON_KID = {COAT: (KID[0], 0.075, KID[2]), HAT: (KID[0], 0.215, KID[2])}
DOOR = (-0.2, 0.0, -0.22)
OUTSIDE = (-0.2, 0.0, -0.42)
FLAKES = [(-0.3, 0.34, -0.3), (-0.14, 0.28, -0.33), (-0.24, 0.2, -0.36), (-0.36, 0.12, -0.3),
          (-0.08, 0.16, -0.38)]


def paints(s):
    s.paint("Floor", (0.75, 0.55, 0.38))
    s.paint("Mat", (0.3, 0.5, 0.75))
    s.paint("Wall", (0.93, 0.9, 0.82))
    s.paint("Door", (0.45, 0.28, 0.16))
    s.paint("Night", (0.55, 0.7, 0.9))
    s.paint("Snow", (1.0, 1.0, 1.0))
    s.paint("Wood", (0.5, 0.32, 0.18))
    s.paint("Skin", (0.98, 0.8, 0.65))
    s.paint("Hair", (0.3, 0.18, 0.1))
    s.paint("Shirt", (0.95, 0.85, 0.3))
    s.paint("Trousers", (0.25, 0.3, 0.5))
    s.paint("Shoe", (0.2, 0.2, 0.2))
    s.paint("Coat", (0.85, 0.15, 0.2))
    s.paint("Button", (0.98, 0.92, 0.5))
    s.paint("Wool", (0.3, 0.7, 0.85))
    s.paint("Ink", (0.12, 0.1, 0.1))


def hall(s):
    s.part("Floor", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Floor"),
                     (box(0.2, 0.004, 0.12).at(place(x=DOOR[0], y=0.002, z=DOOR[2] + 0.1)), "Mat")])
    wall = box(0.74, 0.36, 0.03).at(place(y=0.18, z=-0.25))
    s.part("Wall", [(wall, "Wall")])
    # The doorway shows the snowy night; the door stands open against the wall.
    s.part("Doorway", [(box(0.13, 0.26, 0.032).at(place(x=DOOR[0], y=0.13, z=-0.249)), "Night")])
    s.part("OpenDoor", [(box(0.13, 0.26, 0.012), "Door"),
                        (sphere(0.008, 5, 3).at(place(x=0.05, z=0.01)), "Button")],
           t=(DOOR[0] + 0.13, 0.13, -0.2), r=(0, 70, 0))
    s.part("Stand", [(segment((0, 0, 0), (0, 0.3, 0), 0.012, 6), "Wood"),
                     (cylinder(0.045, 0.01, 8).at(place(y=0.005)), "Wood"),
                     (merge([segment((0, 0.26, 0), (x, 0.29, 0.0), 0.006, 4)
                             for x in (-0.035, 0.035)]), "Wood")], t=STAND)
    for i, at in enumerate(FLAKES):
        s.part("Snow%d" % (i + 1), [(sphere(0.012, 5, 3), "Snow")], t=at)


def kid(s):
    s.group("Kid", t=KID)
    legs = merge([box(0.025, 0.06, 0.03).at(place(x=x, y=0.03)) for x in (-0.018, 0.018)])
    shoes = merge([box(0.03, 0.014, 0.04).at(place(x=x, y=0.007, z=0.006)) for x in (-0.018, 0.018)])
    torso = box(0.075, 0.08, 0.045).at(place(y=0.1))
    arms = merge([segment((x, 0.135, 0), (x * 1.2, 0.07, 0), 0.018, 5) for x in (-0.045, 0.045)])
    s.part("KidBody", [(legs, "Trousers"), (shoes, "Shoe"), (torso + arms, "Shirt")], "Kid")
    s.group("KidHead", "Kid", t=(0, 0.17, 0))
    head = sphere(0.038, 8, 5)
    hair = sphere(0.04, 8, 5).at(place(y=0.012, z=-0.006, s=(1.02, 0.8, 1.0)))
    eyes = merge([sphere(0.006, 4, 3).at(place(x=x, y=0.005, z=0.036)) for x in (-0.014, 0.014)])
    s.part("KidFace", [(head, "Skin"), (hair, "Hair"), (eyes, "Ink")], "KidHead")


def coat_and_hat(s):
    body = box(0.085, 0.09, 0.055).at(place(y=0.03))
    sleeves = merge([segment((x, 0.065, 0), (x * 1.2, 0.0, 0), 0.024, 5) for x in (-0.05, 0.05)])
    hood = cylinder(0.03, 0.02, 8).at(place(y=0.08, z=-0.02, rx=90))
    buttons = merge([sphere(0.006, 4, 3).at(place(y=y, z=0.028)) for y in (0.0, 0.025, 0.05)])
    s.part(COAT, [(body + sleeves + hood, "Coat"), (buttons, "Button")], t=ON_STAND[COAT])
    cap = sphere(0.042, 8, 5).at(place(s=(1, 0.7, 1)))
    brim = cylinder(0.043, 0.014, 10).at(place(y=0.004))
    pompom = sphere(0.014, 6, 4).at(place(y=0.03))
    s.part(HAT, [(cap, "Wool"), (brim + pompom, "Snow")], t=ON_STAND[HAT])


def fly_on(clip, name, t0, t1):
    """The piece from the stand onto the child in an arc."""
    a, b = ON_STAND[name], ON_KID[name]
    top = ((a[0] + b[0]) / 2, max(a[1], b[1]) + 0.12, (a[2] + b[2]) / 2)
    clip.keys(name, "translation", [(t0, a), ((t0 + t1) / 2, top), (t1, b)])
    clip.keys(name, "rotation", [(t0, (0, 0, 0)), ((t0 + t1) / 2, (0, 180, 0)), (t1, (0, 360, 0))])


def shiver(clip):
    clip.wave("Kid", "rotation", (0, 0, 0), (0, 0, 4), 0.2)


def snowfall(clip):
    period = clip.length
    for i, at in enumerate(FLAKES):
        for k in range(5):
            f = ((k / 4) + i / 5) % 1.0
            clip.key("Snow%d" % (i + 1), "translation", period * k / 4,
                     (at[0], 0.36 - 0.34 * f, at[2]))


def clips(s):
    c = s.spoken("Hello", 1, 2.4)
    shiver(c)
    snowfall(c)
    c = s.clip("TapCoat", 1.0)
    c.event(0, "Touch", COAT)
    c = s.clip("TapCoatIdle", 1.2, loop=True)
    shiver(c)
    snowfall(c)
    c.wave(COAT, "rotation", (0, 0, 0), (0, 0, 6), 0.6)
    c = s.spoken("CoatOn", 2, 1.4, at=0.8)
    c.keys("Kid", "rotation", [(0, (0, 0, 0))])
    c.keys(COAT, "rotation", [(0, (0, 0, 0))])
    fly_on(c, COAT, 0, 0.8)
    snowfall(c)
    c = s.clip("TapHat", 1.0)
    c.event(0, "Touch", HAT)
    c = s.clip("TapHatIdle", 1.2, loop=True)
    c.wave(HAT, "rotation", (0, 0, 0), (0, 0, 8), 0.6)
    snowfall(c)
    c = s.spoken("HatOn", 3, 3.0, at=0.8)
    c.keys(HAT, "rotation", [(0, (0, 0, 0))])
    fly_on(c, HAT, 0, 0.8)
    c.keys("Kid", "translation", [(0.8, KID), (1.0, (KID[0], 0.04, KID[2])), (1.2, KID)])
    c = s.reading("ReadCoat", 1.2, "Get your coat!", "穿上你的外套！")
    c.wave("Kid", "translation", KID, (0, 0.01, 0), 0.6)
    snowfall(c)
    c = s.clip("ReadCoatIdle", 1.2, loop=True)
    c.wave("Kid", "translation", KID, (0, 0.01, 0), 0.6)
    snowfall(c)
    c = s.clip("Out", 2.4)
    c.event(2.2, "End")
    walk = [KID, (DOOR[0], 0.0, KID[2]), (DOOR[0], 0.0, DOOR[2] + 0.02), OUTSIDE]
    for name, lift in (("Kid", 0.0), (COAT, ON_KID[COAT][1]), (HAT, ON_KID[HAT][1])):
        c.keys(name, "translation", [(0.6 * k, (p[0], p[1] + lift, p[2]))
                                     for k, p in enumerate(walk)])
        c.keys(name, "rotation", [(0, (0, 360 if name != "Kid" else 0, 0)),
                                  (0.3, (0, -90 + (360 if name != "Kid" else 0), 0)),
                                  (0.7, (0, 180 + (360 if name != "Kid" else 0), 0))])
    snowfall(c)


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapCoat?", "CoatOn", "TapHat?", "HatOn", "ReadCoat?", "Out")
    b.animator(ctl)
    b.script("GetYourCoat", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.tappable(COAT, "whoosh")
    b.tappable(HAT, "boing")
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("coat", "CoatStory", [paints, hall, kid, coat_and_hat], clips, bundle)


if __name__ == "__main__":
    main()
