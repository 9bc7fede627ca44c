#!/usr/bin/env python3
"""The bike story's model: a red bicycle with a basket on a little town square, the letter
blocks B, I, K, E, a tree in the middle and home behind it, reached on the left or on the
right; its clips in play order.

Taps: the letter blocks "B", "I", "K", "E". The swipe's direction picks the clip "Left" or
"Right" (animator integer "Dir": 1 left, 2 right).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes bike.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import (box, cylinder, merge, place, prism, segment, sphere,  # noqa: E402
                               torus)
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "BIKE"
WHEEL = 0.065
ENTER, STOP, CROSS = (0.42, 0.0, 0.2), (0.02, 0.0, 0.2), (0.0, 0.0, 0.08)
HOME_DOOR = (0.0, 0.0, -0.2)
LEFT = [CROSS, (-0.2, 0.0, -0.02), (-0.12, 0.0, -0.17), HOME_DOOR]
RIGHT = [CROSS, (0.2, 0.0, -0.02), (0.12, 0.0, -0.17), HOME_DOOR]


def paints(s):
    s.paint("Grass", (0.5, 0.75, 0.35))
    s.paint("Road", (0.62, 0.62, 0.6))
    s.paint("Frame", (0.85, 0.15, 0.15))
    s.paint("Tyre", (0.1, 0.1, 0.1))
    s.paint("Steel", (0.75, 0.75, 0.78))
    s.paint("Seat", (0.2, 0.15, 0.12))
    s.paint("Basket", (0.8, 0.6, 0.3))
    s.paint("Block", (1.0, 0.85, 0.3))
    s.paint("Ink", (0.15, 0.35, 0.8))
    s.paint("Wall", (0.98, 0.92, 0.8))
    s.paint("Roof", (0.25, 0.45, 0.8))
    s.paint("Wood", (0.5, 0.32, 0.18))
    s.paint("Leaf", (0.25, 0.6, 0.28))


def square(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Grass")])
    road = box(0.5, 0.004, 0.09).at(place(x=0.2, y=0.002, z=0.2))
    ring = torus(0.15, 0.04, 14, 4).at(place(y=0.0, z=-0.08, s=(1.15, 0.05, 1)))
    s.part("Roads", [(road + ring, "Road")])
    crown = merge([sphere(0.07, 7, 5).at(place(x=x, y=y, z=z))
                   for x, y, z in ((0, 0.2, 0), (0.05, 0.16, 0.02), (-0.05, 0.17, -0.02))])
    trunk = cylinder(0.018, 0.14, 6).at(place(y=0.07))
    s.part("Tree", [(crown, "Leaf"), (trunk, "Wood")], t=(0, 0, -0.08))
    walls = box(0.2, 0.15, 0.14).at(place(y=0.075))
    roof = prism([(-0.12, 0), (0.12, 0), (0, 0.09)], 0.17).at(place(y=0.15))
    door = box(0.05, 0.08, 0.01).at(place(y=0.04, z=0.072))
    s.part("Home", [(walls, "Wall"), (roof, "Roof"), (door, "Wood")], t=(0, 0, -0.3))


def bike(s):
    s.group("Bike", t=ENTER, r=(0, -90, 0))
    back, front = (0, WHEEL, -0.1), (0, WHEEL, 0.1)
    crank, seat, head = (0, 0.06, -0.005), (0, 0.15, -0.035), (0, 0.16, 0.075)
    tubes = merge([segment(a, b, 0.012) for a, b in ((back, crank), (crank, seat), (seat, back),
                                                    (crank, head), (seat, head), (head, front))])
    bars = segment((-0.05, 0.185, 0.07), (0.05, 0.185, 0.07), 0.01)
    stem = segment(head, (0, 0.185, 0.07), 0.01)
    saddle = box(0.035, 0.012, 0.05).at(place(y=0.162, z=-0.04))
    basket = box(0.07, 0.045, 0.05).at(place(y=0.17, z=0.115))
    s.part("BikeFrame", [(tubes + stem, "Frame"), (bars, "Steel"), (saddle, "Seat"),
                         (basket, "Basket")], "Bike")
    for name, at in (("WheelBack", back), ("WheelFront", front)):
        s.group(name, "Bike", t=at)
        tyre = torus(WHEEL - 0.006, 0.008, 14, 5).at(place(rz=90))
        spokes = merge([segment((0, 0, 0), (0, (WHEEL - 0.01) * math.sin(a), (WHEEL - 0.01) *
                                             math.cos(a)), 0.003, 3)
                        for a in (math.pi * k / 3 for k in range(6))])
        hub = cylinder(0.01, 0.02, 6).at(place(rz=90))
        s.part(name + "Mesh", [(tyre, "Tyre"), (spokes + hub, "Steel")], name)
    s.group("Crank", "Bike", t=crank)
    arms = (segment((0.02, 0, 0), (0.02, 0.03, 0), 0.006, 4)
            + segment((-0.02, 0, 0), (-0.02, -0.03, 0), 0.006, 4))
    pedals = box(0.02, 0.006, 0.012).at(place(x=0.03, y=0.03)) + box(0.02, 0.006, 0.012).at(
        place(x=-0.03, y=-0.03))
    s.part("CrankMesh", [(arms, "Steel"), (pedals, "Tyre")], "Crank")


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=(-0.15 + 0.1 * i, 0.04, 0.36), side=0.08)


def ride(clip, points, t0, t1):
    """The bike along the points, turning to each leg's heading, wheels and pedals rolling."""
    legs = list(zip(points, points[1:]))
    lengths = [math.dist(a, b) for a, b in legs]
    total = sum(lengths)
    t = t0
    for (a, b), d in zip(legs, lengths):
        dt = (t1 - t0) * d / total
        yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        clip.key("Bike", "translation", t, a)
        clip.key("Bike", "rotation", t, (0, yaw, 0))
        clip.key("Bike", "rotation", t + min(0.15, dt / 3), (0, yaw, 0))
        t += dt
        clip.key("Bike", "translation", t, b)
    turns = total / (2 * math.pi * WHEEL)
    steps = max(2, int(turns * 4))
    for k in range(steps + 1):
        f = k / steps
        for wheel in ("WheelBack", "WheelFront"):
            clip.key(wheel, "rotation", t0 + (t1 - t0) * f, (360 * turns * f % 360, 0, 0))
        clip.key("Crank", "rotation", t0 + (t1 - t0) * f, (180 * turns * f % 360, 0, 0))


def clips(s):
    c = s.spoken("Hello", 1, 2.6)
    ride(c, [ENTER, STOP], 0, 1.6)
    c = s.spoken("Letters", 2, 1.0)
    c.event(0, "TouchLetters")
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        base = (-0.15 + 0.1 * i, 0.04, 0.36)
        c.wave(ch, "translation", base, (0, 0.01, 0), 1.2, t0=0.15 * i)
    c = s.spoken("Ride", 3, 2.0, at=1.6)
    for i, ch in enumerate(WORD):
        base = (-0.15 + 0.1 * i, 0.04, 0.36)
        c.keys(ch, "translation", [(0.1 * i, base), (0.1 * i + 0.3, (base[0], 0.12, base[2]))])
        c.keys(ch, "scale", [(0.1 * i + 0.3, (1, 1, 1)), (0.1 * i + 0.5, (0, 0, 0))])
    ride(c, [STOP, (0.12, 0, 0.2), CROSS], 0.2, 1.6)
    c = s.clip("Choose", 1.0)
    c.event(0, "ChooseDirection")
    choose = c = s.clip("ChooseIdle", 1.0, loop=True)
    c.wave("WheelFront", "rotation", (0, 0, 0), (12, 0, 0), 1.0)
    for name, path in (("Left", LEFT), ("Right", RIGHT)):
        c = s.clip(name, 3.0, after=choose)
        ride(c, path, 0, 2.4)
        c.key("Bike", "rotation", 3.0, (0, 90, 0))  # side on to the child at the door
    s.spoken("Home", 4, 1.6)
    c = s.reading("ReadBike", 1.6, "I can ride a bike!", "我会骑自行车！")
    c = s.clip("ReadBikeIdle", 1.6, loop=True)
    c.wave("Bike", "translation", HOME_DOOR, (0, 0.01, 0), 0.8)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s, (("Next", "bool"), ("Dir", "int")))
    ctl.then("Hello", "Letters")
    ctl.wait("Letters", "Next", "Ride")
    ctl.then("Ride", "Choose")
    ctl.wait("Choose", ("Dir", "equals", 1), "Left")
    for frm in ("Choose", "ChooseIdle"):
        ctl.when(frm, ("Dir", "equals", 2), "Right")
    ctl.then("Left", "Home")
    ctl.chain("Right", "Home", "ReadBike?", "Finish")
    b.animator(ctl)
    b.script("Bike", {"canvasTouchGesture": "canvasTouchGesture",
                      "canvasSwipeGesture": "canvasSwipeGesture"})
    b.dialogue(bScale=True)
    b.letters(WORD)
    b.children += [hint("canvasTouchGesture", "点击字母B、I、K、E", "hint-tap.png"),
                   hint("canvasSwipeGesture", "向左或向右滑动", "hint-swipe.png")]
    return b


def main():
    generate("bike", "BikeStory", [paints, square, bike, blocks], clips, bundle)


if __name__ == "__main__":
    main()
