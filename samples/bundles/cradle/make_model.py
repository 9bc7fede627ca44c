#!/usr/bin/env python3
"""The cradle story's model: a nursery at night, a wooden cradle with a baby under its
blanket, a window with the moon, a searchlight on a stand shining its beam over the cradle, a
night light on a little table, and the letter blocks C, R, A, D, L, E; its clips in play order.

The model's own daylight is the object "Lights" (the Cradle script finds it by that name and
switches it off, so the nursery goes dark while the camera's colour grading blends in); the
searchlight's spot light sits on its beam ("SpotBeam", hidden by OpenNightlight) and the night
light's point light on its glowing bulb ("NightGlow", shown by OpenNightlight).
Taps (on release): the letter blocks and "SearchLight" (the script's target contains "Light";
no other collider's name does).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes cradle.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "CRADLE"
CRADLE = (0.0, 0.0, -0.02)
LAMP = (0.3, 0.0, -0.12)
HEAD_TURN = (0, 18, 114)  # the searchlight's head tilted down at the cradle


def paints(s):
    s.paint("Floor", (0.72, 0.55, 0.38))
    s.paint("Rug", (0.55, 0.65, 0.9))
    s.paint("Wall", (0.85, 0.82, 0.95))
    s.paint("Night", (0.1, 0.12, 0.3), unlit=True)
    s.paint("Moon", (1.0, 0.95, 0.7), unlit=True)
    s.paint("Wood", (0.55, 0.38, 0.24), unlit=True)
    s.paint("Blanket", (0.8, 0.55, 0.65), unlit=True)
    s.paint("Skin", (0.85, 0.7, 0.6), unlit=True)
    s.paint("Metal", (0.35, 0.35, 0.4))
    s.paint("Lens", (1.0, 0.98, 0.8), unlit=True)
    s.paint("Beam", (1.0, 0.97, 0.7, 0.35), unlit=True, blend=True, double=True)
    s.paint("Glow", (1.0, 0.78, 0.45), unlit=True)
    s.paint("Block", (0.85, 0.8, 0.65), unlit=True)
    s.paint("Ink", (0.4, 0.2, 0.55), unlit=True)


def nursery(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 16).at(place(y=-0.01)), "Floor")])
    s.part("Rug", [(cylinder(0.22, 0.004, 16).at(place(y=0.002, s=(1.2, 1.0, 0.8))), "Rug")],
           t=CRADLE)
    wall = box(0.8, 0.5, 0.02).at(place(y=0.25))
    window = box(0.2, 0.16, 0.022).at(place(x=-0.15, y=0.3))
    moon = cylinder(0.035, 0.024, 12).at(place(x=-0.11, y=0.33, rx=90))
    frame = merge([box(0.21, 0.012, 0.026).at(place(x=-0.15, y=y)) for y in (0.22, 0.38)] +
                  [box(0.012, 0.17, 0.026).at(place(x=x, y=0.3)) for x in (-0.255, -0.045)])
    s.part("BackWall", [(wall, "Wall"), (window, "Night"), (moon, "Moon"), (frame, "Wood")],
           t=(0, 0, -0.34))


def cradle(s):
    s.group("CradleRig", t=CRADLE)
    rockers = merge([box(0.28, 0.014, 0.012).at(place(y=0.012, z=sz * 0.05)) for sz in (-1, 1)]
                    + [box(0.012, 0.04, 0.012).at(place(x=sx * 0.08, y=0.03, z=sz * 0.05))
                       for sx in (-1, 1) for sz in (-1, 1)])
    basket = box(0.22, 0.07, 0.13).at(place(y=0.085))
    inside = box(0.2, 0.01, 0.11).at(place(y=0.122))
    blanket = box(0.14, 0.02, 0.115).at(place(x=-0.02, y=0.13))
    head = sphere(0.03, 8, 5).at(place(x=0.07, y=0.135))
    s.part("CradleBody", [(rockers, "Wood"), (basket, "Wood"), (inside, "Blanket"),
                          (blanket, "Blanket"), (head, "Skin")], "CradleRig")


def lamps(s):
    # The searchlight: a drum on a stand, tilted down at the cradle, with its beam.
    s.group("SearchLight", t=LAMP)
    stand = cylinder(0.008, 0.22, 6).at(place(y=0.11)) + cylinder(0.04, 0.01, 10).at(
        place(y=0.005))
    s.part("SearchLightStand", [(stand, "Metal")], "SearchLight")
    s.group("SearchLightHead", "SearchLight", t=(0, 0.24, 0), r=HEAD_TURN)
    drum = cylinder(0.04, 0.06, 12).at(place(y=0.0))
    lens = cylinder(0.034, 0.004, 12).at(place(y=0.031))
    s.part("SearchLightDrum", [(drum, "Metal"), (lens, "Lens")], "SearchLightHead")
    # The beam is no part of the lamp's collider: it starts at the lens, not under the lamp.
    s.group("SpotBeam", t=(LAMP[0], 0.24, LAMP[2]), r=HEAD_TURN)
    s.part("BeamCone", [(cylinder(0.03, 0.3, 12, top=0.1).at(place(y=0.185)), "Beam")],
           "SpotBeam")
    # The night light on its little table.
    table = cylinder(0.045, 0.005, 10).at(place(y=0.08)) + cylinder(0.008, 0.08, 6).at(
        place(y=0.04))
    s.part("SideTable", [(table, "Wood")], t=(-0.28, 0, 0.02))
    s.group("NightGlow", t=(-0.28, 0.1, 0.02))
    s.part("NightBulb", [(sphere(0.025, 8, 5), "Glow")], "NightGlow")


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.07)


def block_at(i):
    return (-0.22 + 0.088 * i, 0.035, 0.33)


def rock(c, t0=0.0, t1=None, period=1.2, swing=10):
    c.wave("CradleRig", "rotation", (0, 0, 0), (0, 0, swing), period, t0=t0, t1=t1)


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.008, 0), 1.2, t0=0.1 * i)
    c = s.spoken("Bright", 2, 2.4, at=1.0)
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.08 * i, block_at(i)),
                                   (0.08 * i + 0.3, (block_at(i)[0], 0.1, block_at(i)[2]))])
        c.keys(ch, "scale", [(0.08 * i + 0.3, (1, 1, 1)), (0.08 * i + 0.5, (0, 0, 0))])
    rock(c)
    c = s.clip("TapLight", 1.2)
    c.event(0, "Touch", 1)
    rock(c)
    c = s.clip("TapLightIdle", 1.2, loop=True)
    rock(c)
    c = s.spoken("NightLight", 3, 2.4, at=0.8)
    c.keys("SpotBeam", "scale", [(0, (1, 1, 1)), (0.5, (0.3, 0.6, 0.3))])
    c.event(0.6, "OpenNightlight")
    c.keys("NightGlow", "scale", [(0.6, (0.2, 0.2, 0.2)), (1.0, (1.2, 1.2, 1.2)), (1.2, (1, 1, 1))])
    rock(c, period=2.4, swing=5)
    c = s.reading("ReadCradle", 2.4, "Good night, little baby.", "晚安，小宝宝。")
    rock(c, period=2.4, swing=4)
    c = s.clip("ReadCradleIdle", 2.4, loop=True)
    rock(c, period=2.4, swing=4)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


class CradleBundle(Bundle):
    # The model's daylight under the name the Cradle script switches off.
    SUN = {"name": "Lights", "children": [Bundle.SUN]}


def bundle(s):
    b = CradleBundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "Letters?", "Bright", "TapLight?", "NightLight", "ReadCradle?", "Finish")
    b.animator(ctl)
    b.add("SpotBeam", {"type": "Light", "fields": {"type": 0, "intensity": 1.0, "range": 2,
                                                   "spotAngle": 40, "color": "#FFF6C8"}})
    b.add("NightGlow", {"type": "Light", "fields": {"type": 2, "intensity": 0.6, "range": 1,
                                                    "color": "#FFC880"}})
    b.hide("NightGlow")
    b.script("Cradle", {"canvasTouchGesture": "canvasTouchGesture", "spotLight": "SpotBeam",
                        "pointLight": "NightGlow"})
    b.dialogue(bScale=True)
    b.letters(WORD)
    b.tappable("SearchLight", "flip")
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("cradle", "CradleStory", [paints, nursery, cradle, lamps, blocks], clips, bundle)


if __name__ == "__main__":
    main()
