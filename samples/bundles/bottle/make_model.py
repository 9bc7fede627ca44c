#!/usr/bin/env python3
"""The bottle story's model: an explorer with a telescope on a small sandy island, a bottle
washed up on the sand with a letter inside, and a ship out at sea; its clips in play order.

The child taps the bottle ("Bottle Collider", the name the Explorer script waits for), then
presses the on-screen telescope button; the telescope's view covers the screen while the ship
comes in. Writes bottle.gltf, telescope-view.png and bundle.json.
Usage: make_model.py [OUT_DIR]   (default: this folder)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, lathe, merge, place, prism, segment, sphere  # noqa: E402
from storykit.bundle import FULL, Bundle, Controller, hint, image, overlay, rect, text  # noqa: E402
from storykit.media import Canvas  # noqa: E402
from storykit.story import generate  # noqa: E402

BOTTLE = (0.12, 0.03, 0.16)
SHIP_FAR, SHIP_NEAR = (0.55, 0.0, -0.5), (0.3, 0.0, -0.3)
LETTER_IN, LETTER_OUT = (0.0, 0.03, 0.0), (0.0, 0.2, 0.05)


def paints(s):
    s.paint("Sea", (0.2, 0.55, 0.85))
    s.paint("Sand", (0.95, 0.85, 0.55))
    s.paint("Trunk", (0.55, 0.38, 0.2))
    s.paint("Leaf", (0.25, 0.65, 0.3))
    s.paint("Glass", (0.45, 0.85, 0.65, 0.6), blend=True)
    s.paint("Cork", (0.7, 0.5, 0.3))
    s.paint("Paper", (0.98, 0.95, 0.85))
    s.paint("Skin", (1.0, 0.82, 0.65))
    s.paint("Khaki", (0.75, 0.65, 0.4))
    s.paint("Hat", (0.55, 0.45, 0.25))
    s.paint("Brass", (0.85, 0.7, 0.25))
    s.paint("Dark", (0.08, 0.08, 0.1))
    s.paint("Hull", (0.6, 0.25, 0.2))
    s.paint("Sail", (1.0, 1.0, 0.97))


def island(s):
    s.part("Ocean", [(cylinder(0.5, 0.01, 18).at(place(y=-0.02)), "Sea")])
    s.part("Island", [(lathe([(0.32, 0.0), (0.28, 0.03), (0.0, 0.04)], 14), "Sand")])
    trunk = merge([segment((-0.2 + 0.01 * i, 0.03 + 0.07 * i, -0.1),
                           (-0.2 + 0.01 * (i + 1), 0.03 + 0.07 * (i + 1), -0.1), 0.03, 6)
                   for i in range(5)])
    leaves = merge([box(0.16, 0.008, 0.05).at(place(x=0.07, rz=-20)).at(
        place(ry=a, x=-0.15, y=0.38, z=-0.1)) for a in range(0, 360, 60)])
    s.part("Palm", [(trunk, "Trunk"), (leaves, "Leaf")])


def explorer(s):
    s.group("Explorer", t=(-0.08, 0.035, 0.05))
    legs = merge([cylinder(0.018, 0.1, 6).at(place(x=dx, y=0.05)) for dx in (-0.025, 0.025)])
    body = cylinder(0.05, 0.14, 8, top=0.04).at(place(y=0.17))
    head = sphere(0.05, 9, 6).at(place(y=0.29))
    hat = merge([cylinder(0.08, 0.008, 12).at(place(y=0.315)),
                 sphere(0.05, 8, 4).at(place(y=0.32, s=(1, 0.6, 1)))])
    eyes = merge([sphere(0.007, 4, 3).at(place(x=dx, y=0.3, z=0.046)) for dx in (-0.018, 0.018)])
    s.part("ExplorerBody", [(legs, "Khaki"), (body, "Khaki"), (head, "Skin"), (hat, "Hat"),
                            (eyes, "Dark")], "Explorer")
    s.group("Arm", "Explorer", t=(0.055, 0.22, 0.0))
    arm = segment((0, 0, 0), (0.02, -0.09, 0.03), 0.018, 6)
    scope = cylinder(0.012, 0.1, 8, top=0.018).at(place(x=0.02, y=-0.09, z=0.03, rx=90))
    s.part("Telescope", [(arm, "Khaki"), (scope, "Brass")], "Arm")


def bottle(s):
    s.group("Bottle", t=BOTTLE, r=(0, 0, 80))
    glass = lathe([(0.03, 0.0), (0.032, 0.08), (0.012, 0.11), (0.012, 0.135)], 10)
    cork = cylinder(0.011, 0.025, 8).at(place(y=0.13))
    s.part("Bottle Collider", [(glass, "Glass"), (cork, "Cork")], "Bottle")
    s.group("Letter", t=BOTTLE)
    roll = cylinder(0.012, 0.06, 8).at(place(rz=90))
    s.part("LetterRoll", [(roll, "Paper")], "Letter")


def ship(s):
    s.group("Ship", t=SHIP_FAR, s=0.5)
    hull = prism([(-0.12, 0.04), (0.12, 0.04), (0.08, -0.01), (-0.08, -0.01)], 0.06)
    mast = cylinder(0.006, 0.2, 6).at(place(y=0.04))
    sail = prism([(0.0, 0.07), (0.0, 0.22), (0.09, 0.07)], 0.005).at(place(x=0.005))
    s.part("ShipBody", [(hull, "Hull"), (mast, "Trunk"), (sail, "Sail")], "Ship")


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    c.keys("Explorer", "rotation", [(0, (0, 0, 0)), (0.8, (0, 30, 0)), (2.0, (0, 30, 0)),
                                    (2.6, (0, 0, 0))])
    c = s.spoken("TapBottle", 2, 1.5)
    c.event(0, "TouchBottle")
    c.wave("Bottle", "translation", BOTTLE, (0, 0.01, 0), 0.8)
    c = s.clip("TapBottleIdle", 1.6, loop=True)
    c.wave("Bottle", "translation", BOTTLE, (0, 0.01, 0), 0.8)
    c = s.spoken("Letter", 3, 2.0, at=1.0)
    c.move("Bottle", "translation", 0, 0.01, BOTTLE)
    c.move("Bottle", "rotation", 0, 0.4, (0, 0, 20))
    c.move("Letter", "translation", 0.2, 0.8, (BOTTLE[0] + LETTER_OUT[0], LETTER_OUT[1],
                                                BOTTLE[2] + LETTER_OUT[2]))
    c.move("Letter", "rotation", 0.2, 0.8, (0, 0, 90))
    c = s.clip("Telescope", 1.6)
    c.event(0, "ShowTelescopeButton")
    c.wave("Arm", "rotation", (0, 0, 0), (0, 0, 12), 0.8)
    c = s.clip("TelescopeIdle", 1.6, loop=True)
    c.wave("Arm", "rotation", (0, 0, 0), (0, 0, 12), 0.8)
    c = s.spoken("Look", 4, 3.4, at=0.6)
    c.move("Arm", "rotation", 0, 0.4, (-80, 0, 0))
    c.move("Ship", "translation", 0.2, 3.0, SHIP_NEAR, steps=2)
    c.move("Ship", "scale", 0.2, 3.0, (1, 1, 1))
    c.event(min(3.0, c.length - 0.2), "HideTelescope")
    c.move("Arm", "rotation", 3.0, 3.4, (0, 0, 0))
    c = s.reading("ReadBottle", 2.4, "Hello, ship! Here I am!", "你好，大船！我在这里！")
    c.wave("Arm", "rotation", (0, 0, 0), (0, 0, 60), 0.6)
    c = s.clip("ReadBottleIdle", 2.4, loop=True)
    c.wave("Arm", "rotation", (0, 0, 0), (0, 0, 60), 0.6)
    c.wave("Ship", "rotation", (0, 0, 0), (0, 0, 3), 1.2)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def telescope_view():
    """The telescope's eyepiece over the screen: dark all round, a clear circle with a rim."""
    w, h = 360, 640
    c = Canvas(w, h, (10, 12, 20, 235))
    r = 160
    for y in range(h):
        for x in range(w):
            d = math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2)
            if d < r - 6:
                c.set(x, y, (0, 0, 0, 0))
            elif d < r:
                c.set(x, y, (200, 170, 80, 255))
    return c.png()


def pictures(out):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "telescope-view.png"), "wb") as f:
        f.write(telescope_view())


def telescope_button():
    """The on-screen button the child presses to look (the Explorer script's ShowTelescope)."""
    return overlay("telescopeButton", [{
        "name": "LookButton", "rect": rect((0.5, 0), (0, 340), (520, 170)),
        "components": [{"type": "Image", "fields": {"color": "#C8A23CE6"}},
                       {"type": "Button", "fields": {"onClick": [{
                           "target": "bottle", "component": "Explorer",
                           "op": "ShowTelescope"}]}}],
        "children": [{"name": "Label", "rect": rect((0.5, 0.5), (0, 0), (520, 170)),
                      "components": [text("看望远镜", 64)]}]}], order=20, shown=False)


def telescope_view_overlay():
    return overlay("telescopeView", [{"name": "Eyepiece", "rect": FULL,
                                      "components": [image("media/telescope-view.png")]}],
                   shown=False)


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapBottle?", "Letter", "Telescope?", "Look", "ReadBottle?", "Finish")
    b.animator(ctl)
    b.script("Explorer", {"canvasTouchGesture": "canvasTouchGesture",
                          "telescopeButton": "telescopeButton", "telescopeView": "telescopeView"})
    b.dialogue(bScale=True)
    b.tappable("Bottle Collider", "flip")
    b.children += [hint("canvasTouchGesture", "点一点瓶子", "hint-tap.png"), telescope_button(),
                   telescope_view_overlay()]
    return b


def main():
    generate("bottle", "BottleStory", [paints, island, explorer, bottle, ship], clips, bundle,
             before=pictures)


if __name__ == "__main__":
    main()
