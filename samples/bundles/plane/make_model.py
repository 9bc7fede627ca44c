#!/usr/bin/env python3
"""The plane story's model: a little propeller plane on a grass airfield with its shadow, Frog
(呱哥) in his flying goggles beside it, the letter blocks P, L, A, N, E, and hills to fly over;
its clips in play order.

The flight is seen through the story's own camera ("SubCamera", behind the plane), switched on
and off by the FrogPlane script's ChangeCamera; the shadow under the parked plane is shown only
while the main camera looks; "Smoke" puffs from the engine between PlaySmoke(1) and PlaySmoke(0).
Taps (on touch-down): "Plane" (the script's target contains "Plane"), "Frog" (contains "Frog")
and the letter blocks in order.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes plane.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, sphere, torus  # noqa: E402
from storykit.anim import puffs  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "PLANE"
PARKED = (-0.1, 0.0, 0.0)       # on the runway, nose to the right
FROG_BESIDE = (0.0, 0.0, 0.2)  # standing in front of the wing, in the rig's frame
SEAT = (0.03, 0.05, 0.0)         # in the cockpit
SKY = 0.32                       # flying height


def paints(s):
    s.paint("Grass", (0.5, 0.78, 0.38))
    s.paint("Runway", (0.45, 0.45, 0.48))
    s.paint("Stripe", (1.0, 1.0, 1.0))
    s.paint("Hill", (0.35, 0.62, 0.3))
    s.paint("Body", (0.95, 0.3, 0.25))
    s.paint("Wing", (0.98, 0.85, 0.3))
    s.paint("Prop", (0.25, 0.25, 0.28))
    s.paint("Tyre", (0.1, 0.1, 0.1))
    s.paint("Frog", (0.4, 0.78, 0.25))
    s.paint("Belly", (0.85, 0.95, 0.6))
    s.paint("Goggles", (0.55, 0.35, 0.2))
    s.paint("Glass", (0.6, 0.85, 1.0))
    s.paint("Pupil", (0.05, 0.05, 0.05))
    s.paint("Shadow", (0.0, 0.0, 0.0, 0.35), blend=True)
    s.paint("Smoke", (0.9, 0.9, 0.92, 0.8), blend=True)
    s.paint("Block", (0.6, 0.85, 1.0))
    s.paint("Ink", (0.8, 0.2, 0.2))


def airfield(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 16).at(place(y=-0.01)), "Grass")])
    strip = box(0.7, 0.004, 0.12).at(place(y=0.002))
    dashes = merge([box(0.05, 0.005, 0.01).at(place(x=-0.28 + 0.1 * k, y=0.003))
                    for k in range(7)])
    s.part("Runway", [(strip, "Runway"), (dashes, "Stripe")])
    hills = merge([sphere(r, 10, 5).at(place(x=x, z=z, s=(1.0, 0.6, 0.8)))
                   for x, z, r in ((-0.25, -0.3, 0.14), (0.05, -0.34, 0.1), (0.28, -0.28, 0.12))])
    s.part("Hills", [(hills, "Hill")])
    shadow = cylinder(0.14, 0.002, 14).at(place(y=0.004, s=(1.0, 1.0, 0.9)))
    s.part("ShadowPlanes", [(shadow, "Shadow")], t=PARKED)


def plane(s):
    s.group("PlaneRig", t=PARKED)
    s.group("Plane", "PlaneRig", t=(0, 0.06, 0))
    body = cylinder(0.022, 0.22, 10, top=0.035).at(place(rz=-90))
    nose = sphere(0.036, 10, 5).at(place(x=0.11, s=(0.6, 1.0, 1.0)))
    wing = box(0.08, 0.01, 0.3).at(place(x=0.02, y=-0.01))
    tail = box(0.05, 0.008, 0.12).at(place(x=-0.1, y=0.01))
    fin = prism([(-0.13, 0.0), (-0.08, 0.0), (-0.12, 0.07)], 0.008)
    legs = merge([box(0.008, 0.05, 0.008).at(place(x=0.04, y=-0.035, z=sz * 0.05))
                  for sz in (-1, 1)])
    wheels = merge([torus(0.014, 0.007, 10, 4).at(place(x=0.04, y=-0.055, z=sz * 0.05, rx=90))
                    for sz in (-1, 1)])
    s.part("PlaneBody", [(body + nose + fin, "Body"), (wing + tail, "Wing"), (legs, "Prop"),
                         (wheels, "Tyre")], "Plane")
    s.group("Propeller", "Plane", t=(0.135, 0, 0))
    blades = box(0.006, 0.1, 0.014) + box(0.006, 0.014, 0.1)
    s.part("PropellerBlades", [(blades, "Prop")], "Propeller")
    # Puffs behind the tail, shown while the engine runs.
    s.group("Smoke", "PlaneRig", t=(-0.16, 0.07, 0))
    for i in range(3):
        s.part("Puff%d" % (i + 1), [(sphere(0.02, 6, 4), "Smoke")], "Smoke")
    # The chase camera behind and above the tail, looking along the plane's nose.
    s.group("SubCamera", "PlaneRig", t=(-0.7, 0.32, 0), r=(20, 90, 0))


def frog(s):
    s.group("Frog", "PlaneRig", t=FROG_BESIDE, s=1.4)
    body = sphere(0.045, 9, 6).at(place(y=0.04, s=(1.0, 0.85, 0.9)))
    belly = sphere(0.032, 8, 5).at(place(y=0.035, z=0.02, s=(1.0, 0.8, 0.8)))
    eyes = merge([sphere(0.017, 7, 4).at(place(x=sx * 0.022, y=0.078, z=0.018)) for sx in (-1, 1)])
    lenses = merge([cylinder(0.014, 0.006, 8).at(place(x=sx * 0.022, y=0.08, z=0.033, rx=90))
                    for sx in (-1, 1)])
    pupils = merge([sphere(0.006, 5, 3).at(place(x=sx * 0.022, y=0.08, z=0.037)) for sx in (-1, 1)])
    strap = box(0.075, 0.008, 0.01).at(place(y=0.08, z=0.03))
    s.part("FrogBody", [(body + eyes, "Frog"), (belly, "Belly"), (lenses, "Glass"),
                        (pupils, "Pupil"), (strap, "Goggles")], "Frog")


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.075)


def block_at(i):
    return (-0.2 + 0.1 * i, 0.04, 0.34)


def spin(c, t0, t1, turns):
    steps = max(2, int(turns * 4))
    for k in range(steps + 1):
        f = k / steps
        c.key("Propeller", "rotation", t0 + (t1 - t0) * f, (360 * turns * f % 360, 0, 0))


def hop(c, t0, frm, to, height=0.08, length=0.6):
    top = tuple((a + b) / 2 for a, b in zip(frm, to))
    top = (top[0], max(frm[1], to[1]) + height, top[2])
    c.keys("Frog", "translation", [(t0, frm), (t0 + length / 2, top), (t0 + length, to)])


def flight(c, t0, t1):
    """Off the runway, once round over the hills behind, and down again where it started."""
    n = 16
    rx, rz = 0.2, 0.12
    for k in range(n + 1):
        f = k / n
        a = 2 * math.pi * f
        at = (PARKED[0] + rx * math.sin(a), SKY * math.sin(math.pi * f), rz * (math.cos(a) - 1))
        heading = math.degrees(math.atan2(rz * math.sin(a), rx * math.cos(a)))
        c.key("PlaneRig", "translation", t0 + (t1 - t0) * f, at)
        c.key("PlaneRig", "rotation", t0 + (t1 - t0) * f,
              (-15 * math.sin(math.pi * f), heading, 0))


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.event(0, "Reset")
    c.event(0, "ChangeCamera", 0)
    c.event(0, "PlaySmoke", 0)
    c.wave("Frog", "translation", FROG_BESIDE, (0, 0.01, 0), 1.0)
    c = s.clip("TapPlane", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("TapPlaneIdle", 1.2, loop=True)
    c.wave("Plane", "rotation", (0, 0, 0), (0, 0, 2), 1.2)
    c = s.spoken("Propeller", 2, 1.6, at=0.6)
    spin(c, 0, c.length, 3)
    c = s.clip("TapFrog", 1.0)
    c.event(0, "Touch", 1)
    spin(c, 0, 1.0, 2)
    c = s.clip("TapFrogIdle", 1.0, loop=True)
    spin(c, 0, 1.0, 2)
    hop(c, 0.2, FROG_BESIDE, FROG_BESIDE, 0.03, 0.5)
    c = s.spoken("ClimbIn", 3, 1.6, at=0.8)
    spin(c, 0, c.length, 2)
    hop(c, 0, FROG_BESIDE, SEAT)
    c.keys("Frog", "scale", [(0.3, (1.4, 1.4, 1.4)), (0.6, (1, 1, 1))])  # he fits the cockpit
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 2)
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.01, 0), 1.2, t0=0.15 * i)
    c = s.spoken("Fly", 4, 5.0, at=1.4)
    c.event(0.2, "PlaySmoke", 1)
    c.event(1.2, "ChangeCamera", 1)
    c.event(4.4, "ChangeCamera", 0)
    c.event(4.8, "PlaySmoke", 0)
    for i, ch in enumerate(WORD):
        c.keys(ch, "scale", [(0.1 * i, (1, 1, 1)), (0.1 * i + 0.3, (0, 0, 0))])
    spin(c, 0, 5.0, 16)
    puffs(c, ["Puff%d" % (i + 1) for i in range(3)], (0, 0, 0), (-0.12, 0.02, 0))
    c.keys("PlaneRig", "translation", [(0, PARKED), (0.8, PARKED)])
    flight(c, 0.8, 4.8)
    c = s.spoken("Back", 5, 1.4)
    spin(c, 0, 0.8, 1)
    c = s.clip("ThankPlane", 1.0)
    c.event(0, "Touch", 3)
    c = s.clip("ThankPlaneIdle", 1.2, loop=True)
    c.wave("Plane", "rotation", (0, 0, 0), (0, 0, 2), 1.2)
    c = s.reading("ReadPlane", 1.6, "Frog can fly a plane.", "呱哥会开飞机。")
    hop(c, 0, SEAT, FROG_BESIDE)
    c.keys("Frog", "scale", [(0.0, (1, 1, 1)), (0.3, (1.4, 1.4, 1.4))])
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapPlane?", "Propeller", "TapFrog?", "ClimbIn", "Letters?", "Fly",
              "Back", "ThankPlane?", "ReadPlane?", "Finish")
    b.animator(ctl)
    b.add("SubCamera", {"type": "Camera", "fields": {
        "fieldOfView": 55, "nearClipPlane": 0.01, "farClipPlane": 50, "depth": 1,
        "clearFlags": 2, "backgroundColor": "#9FD3F5"}})
    b.hide("SubCamera", "Smoke")
    b.script("FrogPlane", {"canvasTouchGesture": "canvasTouchGesture", "subCamera": "SubCamera",
                           "shadowPlanes": "ShadowPlanes", "smoke": "Smoke"})
    b.dialogue(bScale=True)
    b.tappable("Plane", "whoosh")
    b.tappable("Frog", "croak")
    b.letters(WORD)
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("plane", "PlaneStory", [paints, airfield, plane, frog, blocks], clips, bundle)


if __name__ == "__main__":
    main()
