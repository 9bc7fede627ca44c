#!/usr/bin/env python3
"""The kite story's model: a diamond kite without wings lying on a grassy hill, a red balloon
tied to a fence post, and letter blocks; its clips in play order.

The letters W, I, N, G, S fly onto the kite as its wings; the balloon lifts it into the air;
K, T and E come up beside the I that stays, and the kite flies off on the wind. The kite's tail
has an animator of its own, so the story has two animators and the Fly script releases both.
Taps (on release): the letter blocks and "Balloon" (the Fly script's target contains
"Balloon").
Usage: make_model.py [OUT_DIR]   (default: this folder; writes kite.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WINGS, KITE = "WINGS", "KITE"
ON_GRASS = (-0.12, 0.03, -0.02)       # the kite lying on the hill
LIFTED = (-0.05, 0.34, -0.08)         # carried up by the balloon
HIGH = (0.1, 0.44, -0.22)             # off on the wind
POST = (0.26, 0.0, 0.0)               # the fence post the balloon is tied to
BALLOON = (0.26, 0.3, 0.0)


def slot(i):
    """Where the i-th letter of either word stands: I is the second letter of both."""
    return (-0.2 + 0.1 * i, 0.04, 0.34)


def paints(s):
    s.paint("Grass", (0.45, 0.75, 0.35))
    s.paint("Hill", (0.38, 0.66, 0.3))
    s.paint("Sail", (1.0, 0.82, 0.2))
    s.paint("SailStripe", (0.9, 0.3, 0.25))
    s.paint("Wing", (0.35, 0.7, 0.95), double=True)
    s.paint("Stick", (0.55, 0.36, 0.2))
    s.paint("Bow", (0.95, 0.45, 0.7))
    s.paint("Balloon", (0.92, 0.15, 0.2))
    s.paint("String", (0.95, 0.95, 0.95))
    s.paint("Post", (0.6, 0.42, 0.25))
    s.paint("Cloud", (1.0, 1.0, 1.0))
    s.paint("Block", (1.0, 0.9, 0.45))
    s.paint("Ink", (0.2, 0.35, 0.75))


def hill(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 16).at(place(y=-0.01)), "Grass")])
    mound = sphere(0.3, 12, 6).at(place(s=(0.8, 0.3, 0.45)))
    s.part("Hill", [(mound, "Hill")], t=(-0.12, 0, -0.3))
    rails = merge([box(0.2, 0.012, 0.01).at(place(x=0.34, y=y, z=0.02)) for y in (0.05, 0.09)])
    posts = merge([box(0.02, 0.12, 0.02).at(place(x=x, y=0.06, z=0.02)) for x in (0.26, 0.42)])
    s.part("Fence", [(rails + posts, "Post")])
    for name, at in (("CloudA", (-0.3, 0.55, -0.35)), ("CloudB", (0.3, 0.68, -0.4))):
        puffs = merge([sphere(r, 8, 5).at(place(x=dx, y=dy)) for dx, dy, r in
                       ((0, 0, 0.05), (0.05, 0.01, 0.04), (-0.05, -0.005, 0.035))])
        s.part(name, [(puffs, "Cloud")], t=at)


def kite(s):
    # The kite stands up facing the child, sail in the xy plane.
    s.group("Kite", t=ON_GRASS, r=(-70, 0, 0))
    sail = prism([(0, -0.14), (0.09, 0.02), (0, 0.09), (-0.09, 0.02)], 0.006)
    stripe = prism([(0, -0.14), (0.025, 0.0), (0, 0.09), (-0.025, 0.0)], 0.008)
    sticks = (segment((0, -0.14, 0.006), (0, 0.09, 0.006), 0.008)
              + segment((-0.09, 0.02, 0.006), (0.09, 0.02, 0.006), 0.008))
    s.part("KiteSail", [(sail, "Sail"), (stripe, "SailStripe"), (sticks, "Stick")], "Kite")
    for side, name in ((-1, "WingLeft"), (1, "WingRight")):
        wing = prism([(0, 0), (side * 0.1, 0.05), (side * 0.12, -0.02), (side * 0.05, -0.04)][::-side],
                     0.005)
        s.part(name, [(wing, "Wing")], "Kite", t=(side * 0.07, 0.02, -0.002), s=0.0)
    s.group("Tail", "Kite", t=(0, -0.14, 0))
    line = segment((0, 0, 0), (0, -0.16, 0), 0.003, 4)
    bows = merge([box(0.03, 0.012, 0.004).at(place(y=-0.04 * k, rz=45 * (k % 2) - 20))
                  for k in range(1, 5)])
    s.part("TailBows", [(line, "String"), (bows, "Bow")], "Tail")


def balloon(s):
    s.group("Balloon", t=BALLOON)
    ball = sphere(0.06, 10, 7).at(place(s=(1.0, 1.2, 1.0)))
    knot = cylinder(0.012, 0.015, 6, top=0.0).at(place(y=-0.075, rz=180))
    s.part("BalloonBody", [(ball, "Balloon"), (knot, "Balloon")], "Balloon")
    s.part("BalloonString", [(segment((0, -0.08, 0), (0, -0.24, 0), 0.003, 4), "String")],
           "Balloon")


def blocks(s):
    for i, ch in enumerate(WINGS):
        s.letter(ch, t=slot(i), side=0.08)
    for i, ch in enumerate(KITE):
        if ch != "I":  # K, T and E wait under the hill until their word comes
            s.letter(ch, t=(slot(i)[0], -0.3, slot(i)[2]), side=0.08, s=0.0)


def bob(c, word, period=1.2):
    for i, ch in enumerate(word):
        c.wave(ch, "translation", slot(i), (0, 0.01, 0), period, t0=0.15 * i)


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.keys("Kite", "rotation", [(0.5, (-70, 0, 0)), (0.8, (-60, 0, 8)), (1.1, (-70, 0, 0))])
    c = s.clip("Wings", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("WingsIdle", 1.2, loop=True)
    bob(c, WINGS)
    c = s.spoken("GrowWings", 2, 2.0, at=1.2)
    for k, ch in enumerate("WNGS"):  # the I stays for the kite's own word
        i = WINGS.index(ch)
        t0 = 0.1 * k
        wing_at = (ON_GRASS[0] + (0.1 if k % 2 else -0.1), 0.08, ON_GRASS[2])
        c.keys(ch, "translation", [(t0, slot(i)), (t0 + 0.3, (slot(i)[0], 0.18, slot(i)[2])),
                                   (t0 + 0.7, wing_at)])
        c.keys(ch, "scale", [(t0 + 0.5, (1, 1, 1)), (t0 + 0.7, (0, 0, 0))])
    for wing in ("WingLeft", "WingRight"):
        c.keys(wing, "scale", [(0.7, (0, 0, 0)), (1.1, (1.15, 1.15, 1.15)), (1.3, (1, 1, 1))])
    c.keys("Kite", "rotation", [(1.1, (-70, 0, 0)), (1.4, (-62, 0, 0)), (1.7, (-70, 0, 0))])
    c = s.clip("TapBalloon", 1.0)
    c.event(0, "Touch", 1)
    c = s.clip("TapBalloonIdle", 1.6, loop=True)
    c.wave("Balloon", "translation", BALLOON, (0, 0.015, 0), 1.6)
    c.wave("Balloon", "rotation", (0, 0, 0), (0, 0, 6), 1.6)
    c = s.spoken("Lift", 3, 3.0, at=1.8)
    over = (ON_GRASS[0], 0.28, ON_GRASS[2])
    c.keys("Balloon", "translation", [(0, BALLOON), (0.8, over), (1.8, (LIFTED[0], 0.6,
                                                                        LIFTED[2])),
                                      (2.4, (LIFTED[0] + 0.1, 0.9, LIFTED[2] - 0.1))])
    c.keys("Balloon", "scale", [(2.0, (1, 1, 1)), (2.4, (0, 0, 0))])
    c.keys("Kite", "translation", [(0.8, ON_GRASS), (1.8, LIFTED)])
    c.keys("Kite", "rotation", [(0.8, (-70, 0, 0)), (1.8, (-10, 0, 10))])
    for i, ch in enumerate(KITE):
        if ch != "I":
            c.keys(ch, "translation", [(1.8 + 0.15 * i, (slot(i)[0], -0.3, slot(i)[2])),
                                       (2.3 + 0.15 * i, slot(i))])
            c.keys(ch, "scale", [(1.8 + 0.15 * i, (0, 0, 0)), (2.0 + 0.15 * i, (1, 1, 1))])
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 2)
    c = s.clip("LettersIdle", 1.2, loop=True)
    bob(c, KITE)
    c.wave("Kite", "rotation", (-10, 0, 10), (0, 0, 8), 1.2)
    c = s.spoken("FlyAway", 4, 2.4, at=0.6)
    for i, ch in enumerate(KITE):
        t0 = 0.1 * i
        c.keys(ch, "translation", [(t0, slot(i)), (t0 + 0.4, (slot(i)[0], 0.14, slot(i)[2]))])
        c.keys(ch, "scale", [(t0 + 0.4, (1, 1, 1)), (t0 + 0.6, (0, 0, 0))])
    c.keys("Kite", "translation", [(0.6, LIFTED), (2.0, HIGH)])
    c.keys("Kite", "rotation", [(0.6, (-10, 0, 10)), (1.3, (-5, 0, -12)), (2.0, (-10, 0, 8))])
    c = s.reading("ReadKite", 1.6, "My kite flies high in the sky.", "我的风筝飞得高高的。")
    c.wave("Kite", "rotation", (-10, 0, 8), (0, 0, 8), 1.6)
    c = s.clip("ReadKiteIdle", 1.6, loop=True)
    c.wave("Kite", "rotation", (-10, 0, 8), (0, 0, 8), 1.6)
    c.wave("Kite", "translation", HIGH, (0.02, 0.015, 0), 1.6)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def tail_clip(name, swing, period):
    """The tail animator's own clip, written out: it swings its object (the tail) about z."""
    times = [round(period * k / 4, 3) for k in range(5)]
    values = [[0, 0, 0], [0, 0, swing], [0, 0, 0], [0, 0, -swing], [0, 0, 0]]
    return {"clip": {"name": name, "length": period, "loop": True, "curves": [
        {"path": "", "property": "eulerAngles", "times": times, "values": values}]}}


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "Wings?", "GrowWings", "TapBalloon?", "Lift", "Letters?", "FlyAway",
              "ReadKite?", "Finish")
    b.animator(ctl)
    # The tail hangs until the first "Next" of the story, then flutters in the wind.
    b.assets["TailHang"] = tail_clip("TailHang", 3, 2.0)
    b.assets["TailFlutter"] = tail_clip("TailFlutter", 25, 0.6)
    b.assets["TailAnim"] = {"controller": {
        "name": "TailAnim", "parameters": [{"name": "Next", "type": "bool"}],
        "states": [{"name": "Hang", "clip": "TailHang", "loop": True},
                   {"name": "Flutter", "clip": "TailFlutter", "loop": True}],
        "defaultState": "Hang",
        "transitions": [{"from": "Hang", "to": "Flutter",
                         "conditions": [{"parameter": "Next", "mode": "true"}]}]}}
    b.add("Tail", {"type": "Animator", "fields": {"controller": "TailAnim"}})
    b.script("Fly", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.letters(WINGS + "KTE")
    b.tappable("Balloon", "boing")
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("kite", "KiteStory", [paints, hill, kite, balloon, blocks], clips, bundle)


if __name__ == "__main__":
    main()
