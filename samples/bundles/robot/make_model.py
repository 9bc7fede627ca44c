#!/usr/bin/env python3
"""The robot story's model: a silver robot with a red button on its chest and rocket boots,
standing switched off in a little workshop beside a toolbox; the button wakes it, the boots fly
it once round the workshop. Its clips in play order.

Taps: "Button" and "Boots" (the SuperRobot script wants the exact collider name).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes robot.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, segment, sphere, torus  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

HOME = (0.0, 0.0, 0.02)
SLUMP = (12, 0, 0)  # the head hangs while the power is off
ARM_DOWN, ARM_UP = (0, 0, 0), (0, 0, 150)


def paints(s):
    s.paint("Floor", (0.55, 0.6, 0.68))
    s.paint("Tile", (0.45, 0.5, 0.58))
    s.paint("Metal", (0.78, 0.8, 0.86))
    s.paint("Dark", (0.2, 0.22, 0.28))
    s.paint("Blue", (0.2, 0.45, 0.9))
    s.paint("Red", (0.92, 0.12, 0.12))
    s.paint("Glow", (0.4, 1.0, 1.0), unlit=True)
    s.paint("Flame", (1.0, 0.55, 0.1), unlit=True)
    s.paint("Yellow", (1.0, 0.8, 0.15))
    s.paint("Toolbox", (0.85, 0.25, 0.2))


def workshop(s):
    tiles = merge([box(0.2, 0.003, 0.2).at(place(x=x, y=0.001, z=z))
                   for x in (-0.2, 0.0, 0.2) for z in (-0.2, 0.0, 0.2) if (x + z) % 0.4 == 0])
    s.part("Floor", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Floor"), (tiles, "Tile")])
    tools = box(0.14, 0.07, 0.07).at(place(y=0.035))
    handle = segment((-0.04, 0.07, 0), (0.04, 0.07, 0), 0.012, 4)
    wrench = segment((0, 0.075, 0.0), (0.09, 0.075, 0.03), 0.01, 4)
    s.part("Toolbox", [(tools, "Toolbox"), (handle, "Dark"), (wrench, "Metal")],
           t=(-0.28, 0, -0.12), r=(0, 25, 0))
    pad = cylinder(0.11, 0.008, 12).at(place(y=0.004))
    stripes = torus(0.09, 0.008, 12, 4).at(place(y=0.009, s=(1, 0.3, 1)))
    s.part("LaunchPad", [(pad, "Dark"), (stripes, "Yellow")], t=(HOME[0], 0, HOME[2]))


def robot(s):
    s.group("Robot", t=HOME, s=1.6)
    body = box(0.12, 0.13, 0.08).at(place(y=0.17))
    belt = box(0.124, 0.02, 0.084).at(place(y=0.11))
    legs = merge([box(0.035, 0.07, 0.04).at(place(x=x, y=0.07)) for x in (-0.03, 0.03)])
    s.part("RobotBody", [(body, "Metal"), (belt + legs, "Blue")], "Robot")
    s.part("Button", [(cylinder(0.02, 0.012, 10).at(place(rx=90)), "Red")], "Robot",
           t=(0, 0.18, 0.045))
    s.group("Head", "Robot", t=(0, 0.235, 0), r=SLUMP)
    head = box(0.1, 0.08, 0.08).at(place(y=0.045))
    mouth = box(0.05, 0.008, 0.004).at(place(y=0.02, z=0.041))
    ears = merge([cylinder(0.015, 0.012, 8).at(place(x=x, y=0.045, rz=90)) for x in (-0.055, 0.055)])
    antenna = segment((0, 0.085, 0), (0, 0.12, 0), 0.006, 4)
    s.part("HeadMesh", [(head, "Metal"), (mouth + ears, "Dark"), (antenna, "Dark"),
                        (sphere(0.012, 6, 4).at(place(y=0.125)), "Red")], "Head")
    eyes = merge([cylinder(0.013, 0.006, 8).at(place(x=x, y=0.05, z=0.04, rx=90))
                  for x in (-0.022, 0.022)])
    s.part("EyesOff", [(eyes, "Dark")], "Head")
    s.part("Eyes", [(eyes.at(place(z=0.002)), "Glow")], "Head", s=0.0)
    for side, x in (("L", -0.075), ("R", 0.075)):
        s.group("Arm" + side, "Robot", t=(x, 0.22, 0))
        arm = segment((0, 0, 0), (0, -0.09, 0), 0.022, 6)
        hand = sphere(0.018, 6, 4).at(place(y=-0.1))
        s.part("Arm%sMesh" % side, [(arm, "Metal"), (hand, "Blue")], "Arm" + side)
    s.group("Boots", "Robot")
    for x in (-0.03, 0.03):
        s.part("Boot%s" % ("L" if x < 0 else "R"),
               [(box(0.045, 0.035, 0.06).at(place(y=0.0175, z=0.008)), "Red")], "Boots",
               t=(x, 0, 0))
    flames = merge([cylinder(0.016, 0.05, 6, top=0.0).at(place(x=x, y=-0.025, rx=180))
                    for x in (-0.03, 0.03)])
    s.part("Flames", [(flames, "Flame")], "Robot", s=0.0)


def power_on(clip, t0):
    clip.move("Head", "rotation", t0, t0 + 0.4, (0, 0, 0))
    clip.keys("Eyes", "scale", [(t0, (0, 0, 0)), (t0 + 0.2, (1.3, 1.3, 1.3)), (t0 + 0.4, (1, 1, 1))])


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.wave("Head", "rotation", SLUMP, (0, 4, 0), 2.0)
    c = s.clip("TapButton", 1.0)
    c.event(0, "Touch", "Button")
    c = s.clip("TapButtonIdle", 1.0, loop=True)
    c.wave("Button", "scale", (1, 1, 1), (0.15, 0.15, 0.15), 0.5)
    c = s.spoken("PowerOn", 2, 2.0, at=0.6)
    c.keys("Button", "scale", [(0, (1, 1, 0.4)), (0.3, (1, 1, 1))])
    power_on(c, 0.2)
    for side, sign in (("L", -1), ("R", 1)):
        c.keys("Arm" + side, "rotation", [(0.4, ARM_DOWN), (0.8, (0, 0, sign * 150)),
                                          (1.2, (0, 0, sign * 110)), (1.6, (0, 0, sign * 150)),
                                          (2.0, ARM_DOWN)])
    c = s.clip("TapBoots", 1.0)
    c.event(0, "Touch", "Boots")
    c = s.clip("TapBootsIdle", 1.2, loop=True)
    c.wave("Boots", "translation", (0, 0, 0), (0, 0.008, 0), 0.6)
    c = s.spoken("Fly", 3, 4.0, at=0.4)
    c.keys("Flames", "scale", [(0, (0, 0, 0)), (0.3, (1, 1, 1)), (3.4, (1, 1, 1)), (3.8, (0, 0, 0))])
    c.keys("Flames", "translation", [(0, (0, 0, 0))])
    ring = [(0.0, 0.0, 0.02), (0.0, 0.22, 0.02), (0.22, 0.3, -0.08), (0.0, 0.34, -0.22),
            (-0.22, 0.3, -0.08), (0.0, 0.22, 0.02), (0.0, 0.0, 0.02)]
    c.keys("Robot", "translation", [(0.2 + 0.55 * i, p) for i, p in enumerate(ring)])
    for side, sign in (("L", -1), ("R", 1)):
        c.keys("Arm" + side, "rotation", [(0.2, ARM_DOWN), (0.6, (0, 0, sign * 170)),
                                          (3.2, (0, 0, sign * 170)), (3.6, ARM_DOWN)])
    c = s.reading("ReadRobot", 1.6, "I am a super robot!", "我是超级机器人！")
    c.wave("Eyes", "scale", (1, 1, 1), (0.2, 0.2, 0.2), 0.8)
    c = s.clip("ReadRobotIdle", 1.6, loop=True)
    c.wave("Eyes", "scale", (1, 1, 1), (0.2, 0.2, 0.2), 0.8)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapButton?", "PowerOn", "TapBoots?", "Fly", "ReadRobot?", "Finish")
    b.animator(ctl)
    b.script("SuperRobot", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.tappable("Button", "chime")
    b.tappable("Boots", "whoosh")
    # The robot's hint shows the tapping finger alone: its label stays empty.
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("robot", "RobotStory", [paints, workshop, robot], clips, bundle)


if __name__ == "__main__":
    main()
