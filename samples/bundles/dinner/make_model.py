#!/usr/bin/env python3
"""The dinner story's model: a family table set for dinner under an open sky, the sun still
high behind it, the moon waiting below the hills; its clips in play order.

The child taps the sun ("Sun Collider", the name the Dinner script waits for); the sun sets,
the moon rises, and the camera's colour grading turns the scene to a moonlit night, with the
moon's halo ("Halo", its light's range following the model's size) and the stars ("Stars")
coming out on the way.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes dinner.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, prism, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

SUN_UP, SUN_DOWN = (-0.28, 0.66, -0.34), (-0.34, 0.02, -0.36)
MOON_DOWN, MOON_UP = (0.3, 0.0, -0.36), (0.26, 0.64, -0.34)
TABLE_TOP = 0.22


def paints(s):
    s.paint("Grass", (0.45, 0.72, 0.35))
    s.paint("Hill", (0.32, 0.6, 0.3))
    s.paint("Wood", (0.62, 0.42, 0.25))
    s.paint("Cloth", (0.95, 0.35, 0.35))
    s.paint("Plate", (0.97, 0.97, 0.95))
    s.paint("Soup", (0.95, 0.7, 0.2))
    s.paint("Bread", (0.85, 0.6, 0.3))
    s.paint("Pea", (0.3, 0.7, 0.25))
    s.paint("Cup", (0.4, 0.6, 0.9))
    s.paint("Skin", (1.0, 0.82, 0.65))
    s.paint("Shirt", (0.3, 0.5, 0.85))
    s.paint("Dress", (0.7, 0.4, 0.8))
    s.paint("Hair", (0.3, 0.2, 0.12))
    s.paint("Dark", (0.08, 0.08, 0.1))
    s.paint("Sun", (1.0, 0.8, 0.15), unlit=True)
    s.paint("Ray", (1.0, 0.65, 0.1), unlit=True)
    s.paint("Moon", (1.0, 0.96, 0.75), unlit=True)
    s.paint("Glow", (1.0, 0.95, 0.7, 0.35), unlit=True, blend=True, double=True)
    s.paint("Star", (1.0, 0.92, 0.4), unlit=True)


def ground(s):
    s.part("Ground", [(cylinder(0.5, 0.02, 16).at(place(y=-0.01)), "Grass")])
    hills = merge([sphere(r, 10, 5).at(place(x=x, y=-0.02, z=-0.4, s=(1.4, 0.7, 0.5)))
                   for x, r in ((-0.3, 0.16), (0.0, 0.2), (0.32, 0.15))])
    s.part("Hills", [(hills, "Hill")])


def table(s):
    top = box(0.62, 0.025, 0.36).at(place(y=TABLE_TOP))
    legs = merge([box(0.03, TABLE_TOP, 0.03).at(place(x=x, y=TABLE_TOP / 2, z=z))
                  for x in (-0.27, 0.27) for z in (-0.14, 0.14)])
    cloth = box(0.5, 0.004, 0.3).at(place(y=TABLE_TOP + 0.014))
    s.part("Table", [(top, "Wood"), (legs, "Wood"), (cloth, "Cloth")])
    plates = []
    soups = []
    for x in (-0.16, 0.16):
        plates.append(cylinder(0.07, 0.01, 12).at(place(x=x, y=TABLE_TOP + 0.02, z=0.05)))
        soups.append(cylinder(0.05, 0.004, 12).at(place(x=x, y=TABLE_TOP + 0.03, z=0.05)))
    cups = merge([cylinder(0.02, 0.05, 8).at(place(x=x, y=TABLE_TOP + 0.016, z=-0.06))
                  for x in (-0.05, 0.05)])
    bread = sphere(0.05, 8, 5).at(place(y=TABLE_TOP + 0.04, z=-0.07, s=(1.4, 0.7, 0.9)))
    peas = merge([sphere(0.012, 4, 3).at(place(x=0.16 + dx, y=TABLE_TOP + 0.04, z=0.05 + dz))
                  for dx, dz in ((-0.015, 0.0), (0.012, 0.01), (0.0, -0.015))])
    s.part("Dinner", [(merge(plates), "Plate"), (merge(soups), "Soup"), (cups, "Cup"),
                      (bread, "Bread"), (peas, "Pea")])


def person(s, name, x, shirt):
    s.group(name, t=(x, 0.0, -0.24))
    body = cylinder(0.055, 0.3, 8, top=0.04).at(place(y=0.15))
    head = sphere(0.06, 9, 6).at(place(y=0.36))
    hair = sphere(0.063, 9, 4).at(place(y=0.385, z=-0.012, s=(1, 0.7, 1)))
    eyes = merge([sphere(0.009, 4, 3).at(place(x=dx, y=0.37, z=0.055)) for dx in (-0.022, 0.022)])
    smile = box(0.024, 0.004, 0.004).at(place(y=0.338, z=0.057))
    s.part(name + "Body", [(body, shirt), (head, "Skin"), (hair, "Hair"), (eyes, "Dark"),
                                (smile, "Dark")], name)


def sky(s):
    s.group("Sun", t=SUN_UP)
    rays = merge([prism([(-0.012, 0.0), (0.012, 0.0), (0.0, 0.05)], 0.01).at(
        place(rz=a, y=0.0)).at(place(x=0.09 * math.sin(math.radians(-a)),
                                     y=0.09 * math.cos(math.radians(a))))
                  for a in range(0, 360, 45)])
    s.part("Rays", [(rays, "Ray")], "Sun")
    s.part("Sun Collider", [(sphere(0.075, 10, 6), "Sun")], "Sun")
    s.group("Moon", t=MOON_DOWN)
    s.part("MoonBall", [(sphere(0.06, 10, 6), "Moon")], "Moon")
    s.part("Halo", [(cylinder(0.11, 0.004, 16).at(place(rx=90, z=-0.02)), "Glow")], "Moon")
    stars = merge([sphere(0.011, 4, 2).at(place(x=x, y=y, z=z))
                   for x, y, z in ((-0.36, 0.56, -0.3), (-0.12, 0.74, -0.36), (0.02, 0.6, -0.4),
                                   (0.42, 0.5, -0.26), (-0.22, 0.46, -0.3), (0.12, 0.78, -0.34),
                                   (0.4, 0.74, -0.3))])
    s.part("Stars", [(stars, "Star")])


def people(s):
    person(s, "Kid", -0.16, "Shirt")
    person(s, "Sister", 0.16, "Dress")
    s.part("Spoon", [(segment((0.05, 0.2, 0.04), (0.06, 0.27, 0.1), 0.008), "Plate")], "Kid")


def nod(c, who, t, degrees=12, length=0.5):
    c.keys(who, "rotation", [(t, (0, 0, 0)), (t + length / 2, (degrees, 0, 0)),
                             (t + length, (0, 0, 0))])


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    nod(c, "Kid", 0.4)
    nod(c, "Sister", 1.2)
    c.wave("Sun", "scale", (1, 1, 1), (0.06, 0.06, 0.06), 1.0)
    c = s.spoken("TapSun", 2, 1.5)
    c.event(0, "TouchSun")
    c.wave("Sun", "scale", (1, 1, 1), (0.08, 0.08, 0.08), 0.8)
    c = s.clip("TapSunIdle", 1.6, loop=True)
    c.wave("Sun", "scale", (1, 1, 1), (0.08, 0.08, 0.08), 0.8)
    c.wave("Rays", "rotation", (0, 0, 0), (0, 0, 10), 1.6)
    c = s.spoken("Sunset", 3, 3.0, at=1.0)
    c.move("Sun", "scale", 0, 0.01, (1, 1, 1))
    c.move("Sun", "translation", 0, 2.0, SUN_DOWN, steps=2)
    c.move("Moon", "translation", 0, 2.0, MOON_UP, steps=2)
    nod(c, "Kid", 2.2, -15)
    nod(c, "Sister", 2.4, -15)
    c = s.reading("ReadDinner", 2.4, "Dinner under the moon!", "月亮下面吃晚饭！")
    c.wave("Moon", "scale", (1, 1, 1), (0.04, 0.04, 0.04), 1.2)
    c = s.clip("ReadDinnerIdle", 2.4, loop=True)
    c.wave("Moon", "scale", (1, 1, 1), (0.04, 0.04, 0.04), 1.2)
    c = s.spoken("Goodnight", 4, 2.0)
    nod(c, "Kid", 0.3)
    nod(c, "Sister", 0.5)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapSun?", "Sunset", "ReadDinner?", "Goodnight", "Finish")
    b.animator(ctl)
    b.hide("Halo", "Stars")
    b.script("Dinner", {"canvasTouchGesture": "canvasTouchGesture", "halo": "Halo",
                        "stars": "Stars", "particleTemplate": "Particles/Sparkle/Sparkle"})
    b.dialogue(bScale=True)
    b.tappable("Sun Collider", "chime")
    b.add("Halo", {"type": "Light", "fields": {"type": 2, "range": 0.4, "intensity": 0.8,
                                               "color": "#FFF3C0"}})
    b.children.append(hint("canvasTouchGesture", "点一点太阳", "hint-tap.png"))
    return b


def main():
    generate("dinner", "DinnerStory", [paints, ground, table, sky, people], clips, bundle)


if __name__ == "__main__":
    main()
