#!/usr/bin/env python3
"""The giant story's model: a friendly giant asleep against a tall beanstalk, a little cottage
at his feet, and the letter blocks G and I (the word the child spells twice: once to wake him,
once to wave goodbye); its clips in play order.

Taps (on touch-down, the on-screen controls excluded): the letter blocks "G" and "I"; the hint
keeps the label it is given here, the Giant script does not change it.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes giant.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "GI"
GIANT = (0.02, 0.0, -0.12)
ASLEEP = (-22, 0, 0)      # leaning back against the beanstalk
AWAKE = (0, 0, 0)
DROOP = (45, 0, 12)       # his head sunk on his chest, asleep


def paints(s):
    s.paint("Grass", (0.5, 0.76, 0.35))
    s.paint("Stalk", (0.3, 0.62, 0.22))
    s.paint("Leaf", (0.38, 0.75, 0.3))
    s.paint("Skin", (0.96, 0.78, 0.62))
    s.paint("Shirt", (0.35, 0.45, 0.8))
    s.paint("Trousers", (0.55, 0.38, 0.22))
    s.paint("Beard", (0.75, 0.45, 0.2))
    s.paint("Eye", (0.1, 0.1, 0.1))
    s.paint("Boot", (0.3, 0.2, 0.12))
    s.paint("Wall", (0.98, 0.93, 0.8))
    s.paint("Roof", (0.85, 0.3, 0.25))
    s.paint("Block", (1.0, 0.75, 0.4))
    s.paint("Ink", (0.15, 0.4, 0.2))


def meadow(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 16).at(place(y=-0.01)), "Grass")])
    stalk = merge([cylinder(0.022 - 0.003 * k, 0.16, 7).at(place(x=0.01 * (k % 2), y=0.08 + 0.16 * k,
                                                                 rz=4 * (1 - 2 * (k % 2))))
                   for k in range(5)])
    leaves = merge([sphere(0.05, 7, 4).at(place(x=0.05 * (1 - 2 * (k % 2)), y=0.14 + 0.13 * k,
                                                s=(1.0, 0.25, 0.55), rz=20 * (1 - 2 * (k % 2))))
                    for k in range(6)])
    s.part("Beanstalk", [(stalk, "Stalk"), (leaves, "Leaf")], t=(0.02, 0, -0.3))
    walls = box(0.09, 0.07, 0.07).at(place(y=0.035))
    roof = prism([(-0.06, 0), (0.06, 0), (0, 0.05)], 0.085).at(place(y=0.07))
    door = box(0.025, 0.04, 0.005).at(place(y=0.02, z=0.036))
    s.part("Cottage", [(walls, "Wall"), (roof, "Roof"), (door, "Trousers")], t=(0.3, 0, 0.08),
           r=(0, -30, 0))


def giant(s):
    s.group("Giant", t=GIANT)
    s.group("Torso", "Giant", t=(0, 0.14, 0), r=ASLEEP)
    chest = box(0.16, 0.18, 0.1).at(place(y=0.09))
    belt = box(0.165, 0.02, 0.105).at(place(y=0.01))
    s.part("TorsoMesh", [(chest, "Shirt"), (belt, "Boot")], "Torso")
    s.group("Head", "Torso", t=(0, 0.21, 0), r=DROOP)
    head = sphere(0.07, 10, 6).at(place(y=0.04))
    beard = sphere(0.06, 9, 5).at(place(y=0.0, z=0.03, s=(1.0, 0.9, 0.7)))
    nose = sphere(0.015, 6, 4).at(place(y=0.045, z=0.07))
    hair = sphere(0.072, 10, 5).at(place(y=0.06, z=-0.01, s=(1.0, 0.7, 1.0)))
    s.part("HeadMesh", [(head + nose, "Skin"), (beard + hair, "Beard")], "Head")
    # Eyes: closed lines while asleep (scaled flat), round when awake.
    s.part("Eyes", [(merge([sphere(0.01, 6, 4).at(place(x=sx * 0.025)) for sx in (-1, 1)]),
                     "Eye")], "Head", t=(0, 0.06, 0.062), s=(1, 0.2, 1))
    for name, sx in (("ArmLeft", 1), ("ArmRight", -1)):
        s.group(name, "Torso", t=(sx * 0.1, 0.16, 0), r=(0, 0, sx * 15))
        arm = cylinder(0.025, 0.15, 7).at(place(y=-0.075))
        hand = sphere(0.03, 7, 4).at(place(y=-0.16))
        s.part(name + "Mesh", [(arm, "Shirt"), (hand, "Skin")], name)
    for sx in (1, -1):
        leg = box(0.06, 0.14, 0.06).at(place(x=sx * 0.045, y=0.07))
        boot = box(0.07, 0.04, 0.1).at(place(x=sx * 0.045, y=0.02, z=0.02))
        s.part("Leg%s" % ("Left" if sx > 0 else "Right"), [(leg, "Trousers"), (boot, "Boot")],
               "Giant")


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.09)


def block_at(i):
    return (-0.08 + 0.16 * i, 0.045, 0.32)


def snore(c, period=1.6):
    c.wave("Torso", "scale", (1, 1, 1), (0.03, 0.02, 0.03), period)


def bob(c):
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.01, 0), 1.2, t0=0.2 * i)


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    snore(c)
    c = s.clip("Wake", 1.0)
    c.event(0, "TouchLetters")
    snore(c, 1.0)
    c = s.clip("WakeIdle", 1.6, loop=True)
    snore(c)
    bob(c)
    c = s.spoken("GoodMorning", 2, 2.4, at=1.2)
    c.keys("Torso", "rotation", [(0, ASLEEP), (0.8, AWAKE)])
    c.keys("Head", "rotation", [(0, DROOP), (0.8, (0, 0, 0))])
    c.keys("Eyes", "scale", [(0.6, (1, 0.2, 1)), (0.8, (1, 1, 1))])
    c.keys("ArmLeft", "rotation", [(0.8, (0, 0, 15)), (1.2, (0, 0, 150)), (1.6, (0, 0, 120)),
                                   (2.0, (0, 0, 150)), (2.4, (0, 0, 15))])
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.1 * i, block_at(i)), (0.1 * i + 0.3, (block_at(i)[0], 0.1,
                                                                            block_at(i)[2])),
                                   (0.1 * i + 0.6, block_at(i))])
    c = s.reading("ReadGiant", 1.6, "The giant is very tall.", "巨人长得很高很高。")
    c = s.clip("ReadGiantIdle", 1.6, loop=True)
    c.wave("Head", "rotation", (0, 0, 0), (0, 10, 0), 1.6)
    c = s.spoken("Again", 3, 1.6)
    c = s.clip("Goodbye", 1.0)
    c.event(0, "TouchLetters")
    c = s.clip("GoodbyeIdle", 1.2, loop=True)
    bob(c)
    c = s.spoken("Wave", 4, 2.4)
    c.keys("ArmRight", "rotation", [(0, (0, 0, -15)), (0.4, (0, 0, -150)), (0.8, (0, 0, -120)),
                                    (1.2, (0, 0, -150)), (1.6, (0, 0, -120)), (2.0, (0, 0, -15))])
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "Wake?", "GoodMorning", "ReadGiant?", "Again", "Goodbye?", "Wave",
              "Finish")
    b.animator(ctl)
    b.script("Giant", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.letters(WORD)
    b.children.append(hint("canvasTouchGesture", "点击字母G、I", "hint-tap.png"))
    return b


def main():
    generate("giant", "GiantStory", [paints, meadow, giant, blocks], clips, bundle)


if __name__ == "__main__":
    main()
