#!/usr/bin/env python3
"""The frog story's model: a green frog on a lily pad beside its rocket, the moon and stars
above the pond; its clips in play order.

The rocket's top node and its nozzle bear the names the Frog script looks for
("rocket_rig:Rocket_Jnt1", the flame under "rocket_rig:Rocket_Jnt8"); the frog rides along as
a child of the rocket. Taps: any collider ("Frog", "Rocket").
Usage: make_model.py [OUT_DIR]   (default: this folder; writes frog.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, lathe, merge, place, prism, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller  # noqa: E402
from storykit.story import generate  # noqa: E402

ROCKET, NOZZLE = "rocket_rig:Rocket_Jnt1", "rocket_rig:Rocket_Jnt8"
PAD = (0.12, 0.0, -0.06)          # the rocket on the ground
SKY = (0.16, 0.5, -0.2)           # next to the moon
FROG_SEAT = (-0.24, 0.025, 0.16)  # on its lily pad, seen from the rocket
WINDOW = (0.0, 0.2, 0.065)        # in the rocket's window


def paints(s):
    s.paint("Water", (0.3, 0.6, 0.85))
    s.paint("Pad", (0.35, 0.7, 0.3))
    s.paint("Frog", (0.4, 0.78, 0.25))
    s.paint("Belly", (0.85, 0.95, 0.6))
    s.paint("EyeWhite", (1, 1, 1))
    s.paint("Pupil", (0.05, 0.05, 0.05))
    s.paint("Mouth", (0.6, 0.15, 0.2))
    s.paint("Hull", (0.95, 0.95, 0.97))
    s.paint("RocketRed", (0.9, 0.2, 0.2))
    s.paint("Glass", (0.55, 0.8, 1.0))
    s.paint("Metal", (0.5, 0.5, 0.55))
    s.paint("Moon", (1.0, 0.95, 0.7), unlit=True)
    s.paint("Crater", (0.9, 0.82, 0.55), unlit=True)
    s.paint("Star", (1.0, 0.9, 0.3), unlit=True)


def pond(s):
    s.part("Pond", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Water")])
    pad = prism([(0, 0)] + [(0.1 * math.cos(math.radians(a)), 0.1 * math.sin(math.radians(a)))
                            for a in range(20, 361, 34)], 0.008)
    s.part("LilyPad", [(pad.at(place(rx=-90)), "Pad")],
           t=(PAD[0] + FROG_SEAT[0], 0.004, PAD[2] + FROG_SEAT[2]))
    s.part("LilyPadSmall", [(pad.at(place(rx=-90, s=0.6)), "Pad")], t=(0.3, 0.004, 0.2))
    s.group("Moon", t=(0.3, 0.7, -0.32))
    craters = merge([sphere(0.018, 5, 3).at(place(x=x, y=y, z=0.066, s=(1, 1, 0.4)))
                     for x, y in ((-0.02, 0.02), (0.03, -0.01), (-0.01, -0.035))])
    s.part("MoonBall", [(sphere(0.075, 10, 6), "Moon"), (craters, "Crater")], "Moon")
    stars = merge([sphere(0.012, 4, 2).at(place(x=x, y=y, z=z))
                   for x, y, z in ((-0.2, 0.62, -0.3), (-0.05, 0.75, -0.35), (0.05, 0.58, -0.4),
                                   (0.42, 0.56, -0.2), (-0.32, 0.48, -0.25))])
    s.part("Stars", [(stars, "Star")])


def rocket(s):
    s.group(ROCKET, t=PAD)
    hull = lathe([(0.03, 0.03), (0.06, 0.07), (0.065, 0.16), (0.055, 0.25), (0.0, 0.34)], 10)
    band = lathe([(0.0655, 0.14), (0.0655, 0.165)], 10, cap_bottom=False, cap_top=False)
    fins = merge([prism([(0.0, 0.0), (0.06, -0.03), (0.055, 0.05), (0.0, 0.12)], 0.012).at(
        place(ry=a, y=0.03, x=0.05 * math.cos(math.radians(a)),
              z=-0.05 * math.sin(math.radians(a)))) for a in (90, 210, 330)])
    window = cylinder(0.032, 0.012, 10).at(place(y=WINDOW[1], z=0.058, rx=90))
    nozzle = cylinder(0.025, 0.035, 8, top=0.032).at(place(y=0.02))
    s.part("Rocket", [(hull, "Hull"), (band, "RocketRed"), (fins, "RocketRed"),
                      (window, "Glass"), (nozzle, "Metal")], ROCKET)
    s.group(NOZZLE, ROCKET, t=(0, 0.005, 0))


def frog(s):
    s.group("Frog", ROCKET, t=FROG_SEAT)
    body = sphere(0.07, 9, 6).at(place(y=0.055, s=(1.1, 0.75, 1.0)))
    belly = sphere(0.05, 8, 5).at(place(y=0.045, z=0.03, s=(1.1, 0.8, 0.9)))
    mouth = box(0.07, 0.006, 0.01).at(place(y=0.05, z=0.075))
    s.part("FrogBody", [(body, "Frog"), (belly, "Belly"), (mouth, "Mouth")], "Frog")
    for name, sx in (("EyeLeft", 1), ("EyeRight", -1)):
        s.group(name, "Frog", t=(sx * 0.035, 0.1, 0.035))
        s.part(name + "Ball", [(sphere(0.026, 8, 5), "Frog"),
                               (sphere(0.02, 7, 4).at(place(z=0.012)), "EyeWhite"),
                               (sphere(0.01, 5, 3).at(place(z=0.028)), "Pupil")], name)
    for name, sx in (("LegLeft", 1), ("LegRight", -1)):
        s.group(name, "Frog", t=(sx * 0.06, 0.03, -0.02))
        thigh = sphere(0.03, 6, 4).at(place(s=(0.8, 0.7, 1.4)))
        foot = box(0.04, 0.01, 0.06).at(place(x=sx * 0.01, y=-0.025, z=0.03))
        s.part(name + "Mesh", [(thigh, "Frog"), (foot, "Frog")], name)
    arms = merge([cylinder(0.01, 0.045, 5).at(place(x=sx * 0.04, y=0.02, z=0.06))
                  for sx in (-1, 1)])
    s.part("Arms", [(arms, "Frog")], "Frog")


def hop(clip, t0, height=0.06, length=0.5, base=FROG_SEAT):
    up = (base[0], base[1] + height, base[2])
    clip.keys("Frog", "translation", [(t0, base), (t0 + length / 2, up), (t0 + length, base)])
    for leg in ("LegLeft", "LegRight"):
        clip.keys(leg, "rotation", [(t0, (0, 0, 0)), (t0 + length * 0.3, (-35, 0, 0)),
                                    (t0 + length, (0, 0, 0))])


def blink(clip, t):
    for eye in ("EyeLeft", "EyeRight"):
        clip.keys(eye, "scale", [(t, (1, 1, 1)), (t + 0.08, (1, 0.15, 1)), (t + 0.16, (1, 1, 1))])


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    hop(c, 0.3)
    hop(c, 1.0)
    blink(c, 2.2)
    c = s.spoken("TapFrog", 2, 1.5)
    c.event(0, "SetTouchEnable")
    blink(c, 1.0)
    c = s.clip("TapFrogIdle", 2.0, loop=True)
    c.wave("Frog", "scale", (1, 1, 1), (0.03, -0.04, 0.03), 1.0)
    blink(c, 1.5)
    c = s.spoken("Board", 3, 1.6, at=1.0)
    c.move("Frog", "scale", 0, 0.01, (1, 1, 1))
    c.keys("Frog", "translation", [(0, FROG_SEAT), (0.4, (-0.12, 0.25, 0.13)), (0.8, WINDOW)])
    c.keys("Frog", "rotation", [(0, (0, 0, 0)), (0.8, (0, 0, 0))])
    c.keys("Frog", "scale", [(0.4, (1, 1, 1)), (0.8, (0.45, 0.45, 0.45))])
    c = s.clip("TapRocket", 1.0)
    c.event(0, "SetTouchEnable")
    c.wave(ROCKET, "rotation", (0, 0, 0), (0, 0, 2), 0.25)
    c = s.clip("TapRocketIdle", 1.0, loop=True)
    c.wave(ROCKET, "rotation", (0, 0, 0), (0, 0, 2), 0.25)
    c = s.spoken("Launch", 4, 4.2, at=1.0)
    c.event(0, "ShowRocketTail")
    c.wave(ROCKET, "rotation", (0, 0, 0), (0, 0, 3), 0.12, 0, 1.0)
    c.keys(ROCKET, "rotation", [(1.0, (0, 0, 0)), (2.5, (0, 0, -8)), (4.2, (0, 0, 0))])
    c.keys(ROCKET, "translation", [(0, PAD), (1.0, PAD), (2.2, (0.14, 0.18, -0.1)),
                                   (4.2, SKY)])
    c = s.reading("ReadFly", 2.4, "Fly, frog, fly!", "飞吧，青蛙，飞吧！")
    c.wave(ROCKET, "translation", SKY, (0.0, 0.02, 0.0), 2.4)
    c = s.clip("ReadFlyIdle", 2.4, loop=True)
    c.wave(ROCKET, "translation", SKY, (0.0, 0.02, 0.0), 2.4)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapFrog?", "Board", "TapRocket?", "Launch", "ReadFly?", "Finish")
    b.animator(ctl)
    b.script("Frog")
    b.dialogue(bScale=True)
    b.tappable("Frog", "croak")
    b.tappable("Rocket", "whoosh")
    return b


def main():
    generate("frog", "FrogStory", [paints, pond, rocket, frog], clips, bundle)


if __name__ == "__main__":
    main()
