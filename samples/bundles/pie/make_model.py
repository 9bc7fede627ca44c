#!/usr/bin/env python3
"""The pie story's model: a pie tin on a wooden board, apples that drop into it, a ball of
dough that the child's pinch presses into a lattice crust, a telephone that rings for the call
and a bunny friend who comes to share; its clips in play order.

The pinch step and the keypad are input of the Pie and Phone scripts (the keypad is an
on-screen panel of the bundle, not part of this model).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes pie.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import (box, cylinder, lathe, merge, place, segment, sphere,  # noqa: E402
                               torus)
from storykit.bundle import Bundle, Controller, hint, image, overlay, rect, text  # noqa: E402
from storykit.story import generate  # noqa: E402

APPLES = ((-0.28, 0.035, 0.12), (-0.3, 0.035, -0.02), (-0.22, 0.035, -0.14))
DOUGH = (0.0, 0.22, 0.0)
PHONE = (0.27, 0.0, 0.14)
BUNNY_AWAY, BUNNY_HERE = (0.62, 0.0, -0.1), (0.27, 0.0, -0.14)


def paints(s):
    s.paint("Board", (0.72, 0.5, 0.3))
    s.paint("Tin", (0.75, 0.75, 0.8))
    s.paint("Filling", (0.8, 0.35, 0.2))
    s.paint("Raw", (0.96, 0.9, 0.75))
    s.paint("Baked", (0.88, 0.6, 0.25))
    s.paint("Apple", (0.85, 0.12, 0.12))
    s.paint("Stem", (0.4, 0.25, 0.1))
    s.paint("Leaf", (0.3, 0.65, 0.25))
    s.paint("Phone", (0.85, 0.2, 0.25))
    s.paint("Dial", (0.95, 0.95, 0.9))
    s.paint("Steam", (1, 1, 1, 0.8), blend=True)
    s.paint("Bunny", (0.97, 0.97, 0.97))
    s.paint("Pink", (1.0, 0.7, 0.75))
    s.paint("Dark", (0.08, 0.08, 0.1))


def lattice():
    strips = []
    for k in range(-2, 3):
        length = 2 * math.sqrt(max(0.0, 0.155 ** 2 - (0.06 * k) ** 2))
        strips.append(box(0.03, 0.012, length).at(place(x=0.06 * k)))
        strips.append(box(length, 0.012, 0.03).at(place(z=0.06 * k, y=0.008)))
    return merge(strips) + torus(0.16, 0.014, 16, 5).at(place(y=0.004))


def table_and_pie(s):
    s.part("Board", [(cylinder(0.44, 0.025, 14).at(place(y=-0.0125)), "Board")])
    s.group("Pie")
    tin = lathe([(0.13, 0.0), (0.17, 0.05), (0.185, 0.05), (0.185, 0.056)], 16)
    s.part("Tin", [(tin, "Tin")], "Pie")
    s.part("Filling", [(cylinder(0.165, 0.012, 16).at(place(y=0.0)), "Filling")], "Pie",
           t=(0, 0.055, 0), s=(1, 0.01, 1))
    s.part("LatticeRaw", [(lattice(), "Raw")], "Pie", t=(0, 0.066, 0), s=0.0)
    s.part("LatticeBaked", [(lattice(), "Baked")], "Pie", t=(0, 0.066, 0), s=0.0)
    s.part("Dough", [(sphere(0.075, 9, 6), "Raw")], "Pie", t=DOUGH)
    puffs = merge([sphere(0.025, 6, 4).at(place(x=x, y=y)) for x, y in ((0, 0), (0.03, 0.04),
                                                                         (-0.02, 0.08))])
    for i, x in enumerate((-0.06, 0.06)):
        s.part("Steam%d" % (i + 1), [(puffs, "Steam")], "Pie", t=(x, 0.09, 0.0), s=0.0)
    for i, at in enumerate(APPLES):
        apple = sphere(0.035, 8, 5).at(place(s=(1, 0.9, 1)))
        stem = segment((0, 0.025, 0), (0.004, 0.05, 0), 0.006, 4)
        leaf = sphere(0.012, 4, 2).at(place(x=0.014, y=0.045, s=(1.4, 0.3, 0.7)))
        s.part("Apple%d" % (i + 1), [(apple, "Apple"), (stem, "Stem"), (leaf, "Leaf")], t=at)


def telephone(s):
    s.group("Telephone", t=PHONE, r=(0, -30, 0))
    base = box(0.1, 0.05, 0.09).at(place(y=0.025)) + box(0.08, 0.02, 0.07).at(place(y=0.055))
    dial = cylinder(0.028, 0.008, 10).at(place(y=0.03, z=0.046, rx=90))
    s.part("PhoneBase", [(base, "Phone"), (dial, "Dial")], "Telephone")
    s.group("Handset", "Telephone", t=(0, 0.075, 0))
    handset = (box(0.11, 0.016, 0.022) + sphere(0.02, 6, 4).at(place(x=0.055, y=-0.008))
               + sphere(0.02, 6, 4).at(place(x=-0.055, y=-0.008)))
    s.part("HandsetMesh", [(handset, "Phone")], "Handset")


def bunny(s):
    s.group("Bunny", t=BUNNY_AWAY, r=(0, -60, 0), s=0.0)  # hidden until it hops in
    body = sphere(0.06, 8, 6).at(place(y=0.06, s=(1, 1.1, 0.95)))
    head = sphere(0.045, 8, 6).at(place(y=0.14, z=0.01))
    ears = merge([cylinder(0.012, 0.08, 5, top=0.008).at(place(x=sx * 0.02, y=0.2, rz=-sx * 10,
                                                               s=(1, 1, 0.5))) for sx in (-1, 1)])
    inner = merge([box(0.008, 0.05, 0.004).at(place(x=sx * 0.02, y=0.2, z=0.006, rz=-sx * 10))
                   for sx in (-1, 1)])
    eyes = merge([sphere(0.007, 4, 3).at(place(x=sx * 0.018, y=0.15, z=0.05)) for sx in (-1, 1)])
    nose = sphere(0.007, 4, 3).at(place(y=0.135, z=0.054))
    tail = sphere(0.02, 5, 3).at(place(y=0.05, z=-0.06))
    s.part("BunnyMesh", [(body + head + ears + tail, "Bunny"), (inner, "Pink"),
                         (eyes, "Dark"), (nose, "Pink")], "Bunny")


def clips(s):
    c = s.spoken("Hello", 1, 3.6)
    for i, at in enumerate(APPLES):
        t0 = 0.4 + 0.8 * i
        top = (at[0] * 0.4, 0.2, at[2] * 0.4)
        c.keys("Apple%d" % (i + 1), "translation", [(t0, at), (t0 + 0.35, top),
                                                    (t0 + 0.7, (0, 0.07, 0))])
        c.keys("Apple%d" % (i + 1), "scale", [(t0 + 0.55, (1, 1, 1)), (t0 + 0.7, (0, 0, 0))])
        c.key("Filling", "scale", t0 + 0.7, (1, 0.35 * (i + 1), 1))
    c = s.spoken("Pinch", 2, 1.5)
    c.event(0, "PinchAction")
    c.wave("Dough", "scale", (1, 1, 1), (0.06, -0.06, 0.06), 0.8)
    c = s.clip("PinchIdle", 1.6, loop=True)
    c.wave("Dough", "scale", (1, 1, 1), (0.06, -0.06, 0.06), 0.8)
    c.wave("Dough", "translation", DOUGH, (0, 0.015, 0), 1.6)
    c = s.spoken("Press", 3, 3.2, at=1.8)
    c.keys("Dough", "translation", [(0, DOUGH), (0.5, (0, 0.075, 0))])
    c.keys("Dough", "scale", [(0, (1, 1, 1)), (0.5, (2.1, 0.15, 2.1)), (0.7, (2.1, 0.12, 2.1)),
                              (0.75, (0, 0, 0))])
    c.keys("LatticeRaw", "scale", [(0.7, (0, 0, 0)), (0.75, (1, 1, 1)), (1.5, (1, 1, 1)),
                                   (1.55, (0, 0, 0))], step=True)
    c.keys("LatticeBaked", "scale", [(1.5, (0, 0, 0)), (1.55, (1, 1, 1))], step=True)
    for i in (1, 2):
        name = "Steam%d" % i
        t0 = 1.5 + 0.4 * i
        base = s.model.rest(s.model.find(name))[0]
        c.keys(name, "scale", [(t0, (0, 0, 0)), (t0 + 0.4, (1, 1, 1))])
        c.keys(name, "translation", [(t0, base), (c.length, (base[0], base[1] + 0.08, base[2]))])
    c = s.clip("Call", 1.0)
    c.event(0, "ShowPhone")
    ring(c)
    c = s.clip("CallIdle", 1.0, loop=True)
    ring(c)
    c = s.spoken("Friend", 4, 2.6, at=0.3)
    c.keys("Handset", "translation", [(0, (0, 0.075, 0))])
    c.keys("Handset", "rotation", [(0, (0, 0, 0))])
    c.move("Bunny", "translation", 0, 2.0, BUNNY_HERE, steps=1)
    c.keys("Bunny", "scale", [(0, (0, 0, 0)), (0.3, (1, 1, 1))])
    c.keys("Bunny", "rotation", [(0, (0, -60, 0)), (2.0, (0, -60, 0)), (2.4, (0, -20, 0))])
    for k in range(10):  # hops on the way in: up, down, up, ...
        t = 0.2 * (k + 1)
        f = t / 2.0
        c.key("Bunny", "translation", t, (BUNNY_AWAY[0] + (BUNNY_HERE[0] - BUNNY_AWAY[0]) * f,
                                          0.05 if k % 2 == 0 else 0.0,
                                          BUNNY_AWAY[2] + (BUNNY_HERE[2] - BUNNY_AWAY[2]) * f))
    c = s.reading("ReadPie", 2.0, "Apple pie for you and me!", "苹果派，你一块，我一块！")
    c.wave("Bunny", "translation", BUNNY_HERE, (0, 0.02, 0), 1.0)
    c = s.clip("ReadPieIdle", 2.0, loop=True)
    c.wave("Bunny", "translation", BUNNY_HERE, (0, 0.02, 0), 1.0)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def ring(clip):
    clip.wave("Handset", "translation", (0, 0.075, 0), (0, 0.012, 0), 0.25)
    clip.wave("Handset", "rotation", (0, 0, 0), (0, 0, 8), 0.25)


NUMBER = "44326888413"  # the number the Phone keypad dials
KEYS = ("1", "2", "3", "4", "5", "6", "7", "8", "9", None, "0", "Dial")


def keypad():
    """The on-screen phone: a panel that slides in from the right (the Phone script moves it to
    x = 0), its display first (the script takes the first text under it), then the keys, each
    handing itself to the keypad when pressed, and the number to dial written underneath."""
    panel = "phoneCanvas/Phone"
    keys = [{"name": "number", "rect": rect((0.5, 1), (0, -120), (760, 130)),
             "components": [image(color="#FFFFFF"), text("", 80, "#333333")]}]
    for i, key in enumerate(KEYS):
        if key is None:
            continue
        col, row = i % 3, i // 3
        dial = key == "Dial"
        keys.append({"name": key, "rect": rect((0.5, 1), (-250 + 250 * col, -330 - 180 * row),
                                                (220, 150)),
                     "components": [
                         {"type": "Image", "fields": {"color": "#4CAF50" if dial else "#FFFFFF"}},
                         {"type": "AudioSource", "fields": {"clip": "media/common/tap.wav",
                                                            "playOnAwake": False}},
                         {"type": "Button", "fields": {"onClick": [{
                             "target": panel, "component": "Phone",
                             "op": "OnDial" if dial else "OnTouchKey",
                             "arg": {"ref": panel + "/" + key}}]}}],
                     "children": [{"name": "Label", "rect": rect((0.5, 0.5), (0, 0), (220, 150)),
                                   "components": [text("拨打" if dial else key, 64,
                                                       "#FFFFFF" if dial else "#333333")]}]})
    keys.append({"name": "Dial this", "rect": rect((0.5, 0), (0, 70), (760, 80)),
                 "components": [text("拨打 " + NUMBER, 44, "#FFFFFF")]})
    return overlay("phoneCanvas", [{
        "name": "Phone", "rect": rect((0.5, 0.5), (1100, -150), (820, 1120)),
        "components": [{"type": "Image", "fields": {"color": "#3C3F58E6"}},
                       {"type": "Phone"}],
        "children": keys}], order=20, shown=False)


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "Pinch?", "Press", "Call?", "Friend", "ReadPie?", "Finish")
    b.animator(ctl)
    b.script("Pie", {"phoneCanvas": "phoneCanvas", "gestureCanvas": "gestureCanvas"})
    b.dialogue(bScale=True)
    b.children += [hint("gestureCanvas", "两根手指捏一捏面团", "hint-pinch.png"), keypad()]
    return b


def main():
    generate("pie", "PieStory", [paints, table_and_pie, telephone, bunny], clips, bundle)


if __name__ == "__main__":
    main()
