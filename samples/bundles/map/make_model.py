#!/usr/bin/env python3
"""The map story's model (free play): a treasure map that unrolls on the table with three
islands, a little sailing ship, the letter blocks M, A, P and a treasure chest; its clips in
play order.

Taps: the letter blocks "M", "A", "P" (in that order), then the chest. Swipes: left, right, up.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes map.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, segment  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "MAP"
MAP_W, MAP_D = 0.64, 0.44
START = (0.0, 0.012, 0.11)
LEFT_ISLE, RIGHT_ISLE, TOP_ISLE = (-0.19, 0.0, 0.02), (0.19, 0.0, 0.02), (0.0, 0.0, -0.12)
LEFT_DOCK, RIGHT_DOCK, TOP_DOCK = (-0.11, 0.012, 0.06), (0.11, 0.012, 0.06), (0.0, 0.012, -0.04)
CHEST = (0.02, 0.012, -0.14)
# The tap step's hint reads "点击" and the target's name: the chest is named for the child.
CHEST_NAME = "宝箱"


def paints(s):
    s.paint("Table", (0.6, 0.42, 0.28))
    s.paint("Paper", (0.95, 0.88, 0.68))
    s.paint("Sea", (0.55, 0.78, 0.9))
    s.paint("Sand", (0.93, 0.8, 0.5))
    s.paint("Green", (0.35, 0.65, 0.3))
    s.paint("Rock", (0.6, 0.55, 0.5))
    s.paint("Red", (0.85, 0.15, 0.15))
    s.paint("Wood", (0.5, 0.3, 0.15))
    s.paint("Sail", (1.0, 1.0, 0.97))
    s.paint("Gold", (1.0, 0.82, 0.2))
    s.paint("Block", (0.95, 0.55, 0.3))
    s.paint("Ink", (0.2, 0.15, 0.4))


def blob(radius, points=9, bumps=0.25, seed=1):
    """A roundish island outline."""
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        r = radius * (1 + bumps * math.sin(3 * a + seed) * 0.5 + bumps * 0.3 * math.cos(5 * a))
        pts.append((r * math.cos(a), r * math.sin(a)))
    return prism(pts, 0.008).at(place(rx=-90))


def the_map(s):
    s.part("Table", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Table")])
    s.group("Map", s=(0.1, 1, 1))
    paper = box(MAP_W, 0.004, MAP_D).at(place(y=0.002))
    sea = box(MAP_W - 0.08, 0.002, MAP_D - 0.08).at(place(y=0.005))
    rolls = merge([cylinder(0.018, MAP_D, 8).at(place(x=sx * MAP_W / 2, y=0.018, rx=90))
                   for sx in (-1, 1)])
    s.part("Parchment", [(paper + rolls, "Paper"), (sea, "Sea")], "Map")
    palm = (segment((0, 0, 0), (0.01, 0.07, 0), 0.01, 5)
            + merge([box(0.05, 0.004, 0.014).at(place(x=0.025 * math.cos(math.radians(a)),
                                                      y=0.07, z=0.025 * math.sin(math.radians(a)),
                                                      ry=-a, rz=-15)) for a in range(0, 360, 72)]))
    s.part("LeftIsle", [(blob(0.06, seed=1), "Sand"), (palm.at(place(x=-0.01, y=0.004)), "Green")],
           "Map", t=(LEFT_ISLE[0], 0.008, LEFT_ISLE[2]))
    peak = cylinder(0.05, 0.07, 6, top=0.0).at(place(y=0.035))
    snow = cylinder(0.018, 0.022, 6, top=0.0).at(place(y=0.062))
    s.part("RightIsle", [(blob(0.065, seed=2), "Sand"), (peak, "Rock"), (snow, "Sail")], "Map",
           t=(RIGHT_ISLE[0], 0.008, RIGHT_ISLE[2]))
    mark = merge([box(0.05, 0.004, 0.01).at(place(x=0.06, y=0.006, ry=sa)) for sa in (45, -45)])
    s.part("TopIsle", [(blob(0.07, seed=3), "Green"), (mark, "Red")], "Map",
           t=(TOP_ISLE[0], 0.008, TOP_ISLE[2]))
    dots = merge([box(0.01, 0.003, 0.01).at(place(x=START[0] + 0.0, y=0.008, z=z))
                  for z in (0.06, 0.03, 0.0, -0.03)])
    s.part("Path", [(dots, "Red")], "Map")


def ship(s):
    s.group("Ship", t=START, s=0.0)
    # The hull's side outline (length along z, height along y), made 0.04 wide.
    hull = prism([(-0.04, 0.025), (-0.035, 0.0), (0.03, 0.0), (0.055, 0.028)], 0.04).at(
        place(ry=-90))
    deck = box(0.036, 0.004, 0.07).at(place(y=0.024, z=0.005))
    mast = segment((0, 0.02, 0), (0, 0.11, 0), 0.006, 4)
    sail = box(0.055, 0.05, 0.003).at(place(y=0.07, z=0.004))
    flag = box(0.002, 0.01, 0.018).at(place(y=0.105, z=-0.01))
    s.part("ShipMesh", [(hull + deck + mast, "Wood"), (sail, "Sail"), (flag, "Red")], "Ship")


def chest(s):
    s.group(CHEST_NAME, t=CHEST, s=0.0)
    s.part("ChestBox", [(box(0.06, 0.03, 0.04).at(place(y=0.015)), "Wood"),
                        (box(0.062, 0.006, 0.042).at(place(y=0.028)), "Gold")], CHEST_NAME)
    s.group("ChestLid", CHEST_NAME, t=(0, 0.03, -0.02))
    s.part("LidMesh", [(box(0.06, 0.015, 0.04).at(place(y=0.0075, z=0.02)), "Wood"),
                       (box(0.012, 0.01, 0.004).at(place(y=0.004, z=0.041)), "Gold")], "ChestLid")
    coins = merge([cylinder(0.01, 0.004, 8).at(place(x=x, y=y, z=z, rx=r))
                   for x, y, z, r in ((0, 0.0, 0, 10), (0.015, 0.01, 0.005, -20),
                                      (-0.015, 0.008, -0.004, 30), (0.005, 0.02, 0.0, 60))])
    s.part("Coins", [(coins, "Gold")], CHEST_NAME, t=(0, 0.02, 0), s=0.0)


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.08)


def block_at(i):
    return (-0.1 + 0.1 * i, 0.04, 0.33)


def sail(clip, to, t0, t1):
    frm = clip.value_at((clip.timeline.model.find("Ship"), "translation"), t0)
    yaw = math.degrees(math.atan2(to[0] - frm[0], to[2] - frm[2]))
    clip.move("Ship", "rotation", t0, t0 + 0.3, (0, yaw, 0))
    clip.move("Ship", "translation", t0 + 0.2, t1, to, steps=4)
    clip.wave("Ship", "scale", (1, 1, 1), (0, 0.06, 0), 0.4, t0, t1)
    clip.key("Ship", "scale", t1, (1, 1, 1))


def swipe_step(s, name, direction):
    c = s.clip(name, 1.0)
    c.event(0, "Swipe", direction)
    c = s.clip(name + "Idle", 1.6, loop=True)
    at = c.value_at((s.model.find("Ship"), "translation"), 0)
    c.wave("Ship", "translation", at, (0, 0.006, 0), 0.8)  # bobbing on the waves


def clips(s):
    c = s.spoken("Unroll", 1, 2.0)
    c.keys("Map", "scale", [(0, (0.1, 1, 1)), (1.0, (1, 1, 1))])
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", "")
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.01, 0), 1.2, t0=0.2 * i)
    c = s.spoken("ShipIn", 2, 1.4)
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.1 * i, block_at(i)),
                                   (0.1 * i + 0.3, (block_at(i)[0], 0.12, block_at(i)[2]))])
        c.keys(ch, "scale", [(0.1 * i + 0.3, (1, 1, 1)), (0.1 * i + 0.5, (0, 0, 0))])
    c.keys("Ship", "scale", [(0.4, (0, 0, 0)), (0.8, (1.2, 1.2, 1.2)), (1.0, (1, 1, 1))])
    c.keys("Ship", "rotation", [(0, (0, 180, 0))])
    for name, direction, dock, line in (("Left", 1, LEFT_DOCK, 3), ("Right", 2, RIGHT_DOCK, 4),
                                        ("Up", 3, TOP_DOCK, 5)):
        swipe_step(s, "Swipe" + name, direction)
        c = s.spoken("Sail" + name, line, 2.0, at=1.6)
        sail(c, dock, 0, 1.6)
    c.keys(CHEST_NAME, "scale", [(1.4, (0, 0, 0)), (1.8, (1, 1, 1))])
    c = s.clip("TapChest", 1.0)
    c.event(0, "Touch", CHEST_NAME)
    c = s.clip("TapChestIdle", 1.0, loop=True)
    c.wave(CHEST_NAME, "rotation", (0, 0, 0), (0, 0, 5), 0.5)
    c = s.spoken("Open", 6, 1.6, at=0.6)
    c.keys(CHEST_NAME, "rotation", [(0, (0, 0, 0))])
    c.move("ChestLid", "rotation", 0, 0.5, (-100, 0, 0))
    c.keys("Coins", "scale", [(0.3, (0, 0, 0)), (0.6, (1.3, 1.3, 1.3)), (0.8, (1, 1, 1))])
    c.keys("Coins", "translation", [(0.3, (0, 0.02, 0)), (0.6, (0, 0.05, 0)), (0.8, (0, 0.035, 0))])
    c = s.reading("ReadMap", 1.6, "I can read a map!", "我会看地图！")
    c.wave("Coins", "rotation", (0, 0, 0), (0, 40, 0), 1.6)
    c = s.clip("ReadMapIdle", 1.6, loop=True)
    c.wave("Coins", "rotation", (0, 0, 0), (0, 40, 0), 1.6)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Unroll", "Letters?", "ShipIn", "SwipeLeft?", "SailLeft", "SwipeRight?", "SailRight",
              "SwipeUp?", "SailUp", "TapChest?", "Open", "ReadMap?", "Finish")
    b.animator(ctl)
    b.script("Map", {"canvasTouchGesture": "canvasTouchGesture",
                     "canvasUpSwipeGesture": "canvasUpSwipeGesture",
                     "canvasLeftSwipeGesture": "canvasLeftSwipeGesture",
                     "canvasRightSwipeGesture": "canvasRightSwipeGesture"})
    b.dialogue(bScale=True)
    b.letters(WORD)
    b.tappable(CHEST_NAME, "chime")
    b.children += [hint("canvasTouchGesture", "", "hint-tap.png"),
                   hint("canvasUpSwipeGesture", "向上滑动", "hint-swipe-up.png"),
                   hint("canvasLeftSwipeGesture", "向左滑动", "hint-swipe-left.png"),
                   hint("canvasRightSwipeGesture", "向右滑动", "hint-swipe-right.png")]
    return b


def main():
    generate("map", "MapStory", [paints, the_map, ship, chest, blocks], clips, bundle)


if __name__ == "__main__":
    main()
