#!/usr/bin/env python3
"""The moon story's model, Li Bai's poem 静夜思 (Quiet Night Thoughts, public domain): a poet
on the edge of his bed by a window, the full moon outside and its light lying on the floor
like frost; its clips in play order, one for the title and one for each line of the poem.

The poem needs no input: the 静夜思 script blends the camera's moonlit colour grading in as
the story starts, the dialogue reads the title and the four lines, and the story ends by
itself.
Usage: make_model.py [OUT_DIR]   (default: this folder; writes moon.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller  # noqa: E402
from storykit.story import generate  # noqa: E402

MOON_LOW, MOON_HIGH = (0.12, 0.3, -0.4), (0.1, 0.42, -0.4)
HEAD_UP, HEAD_DOWN = (-30, 0, 0), (28, 0, 0)


def paints(s):
    s.paint("Floor", (0.55, 0.42, 0.3))
    s.paint("Wall", (0.85, 0.8, 0.7))
    s.paint("Frame", (0.45, 0.28, 0.15))
    s.paint("Night", (0.1, 0.15, 0.35))
    s.paint("Moon", (1.0, 0.97, 0.8), unlit=True)
    s.paint("Frost", (0.92, 0.95, 1.0, 0.55), unlit=True, blend=True)
    s.paint("Bed", (0.6, 0.4, 0.22))
    s.paint("Quilt", (0.35, 0.55, 0.75))
    s.paint("Robe", (0.75, 0.25, 0.2))
    s.paint("Skin", (1.0, 0.84, 0.68))
    s.paint("Hair", (0.12, 0.1, 0.1))
    s.paint("Dark", (0.05, 0.05, 0.06))


def room(s):
    s.part("Floor", [(box(0.9, 0.02, 0.7).at(place(y=-0.01)), "Floor")])
    wall = merge([box(0.9, 0.2, 0.03).at(place(y=0.1, z=-0.35)),
                  box(0.9, 0.22, 0.03).at(place(y=0.61, z=-0.35)),
                  box(0.26, 0.3, 0.03).at(place(x=-0.32, y=0.35, z=-0.35)),
                  box(0.26, 0.3, 0.03).at(place(x=0.32, y=0.35, z=-0.35))])
    frame = merge([box(0.4, 0.02, 0.04).at(place(y=y, z=-0.34)) for y in (0.2, 0.5)] +
                  [box(0.02, 0.3, 0.04).at(place(x=x, y=0.35, z=-0.34)) for x in (-0.19, 0.0, 0.19)])
    s.part("Wall", [(wall, "Wall"), (frame, "Frame")])
    s.part("Sky", [(box(0.9, 0.6, 0.01).at(place(y=0.36, z=-0.45)), "Night")])
    s.group("Moon", t=MOON_LOW)
    s.part("MoonBall", [(sphere(0.07, 12, 8), "Moon")], "Moon")
    s.part("Moonlight", [(box(0.34, 0.002, 0.22).at(place(rx=0, ry=-12)), "Frost")],
           t=(0.06, 0.003, 0.0))


def bed(s):
    frame = merge([box(0.24, 0.1, 0.46).at(place(y=0.05)),
                   box(0.24, 0.14, 0.03).at(place(y=0.12, z=-0.23))])
    quilt = box(0.22, 0.02, 0.3).at(place(y=0.11, z=0.0))
    pillow = box(0.14, 0.03, 0.08).at(place(y=0.125, z=-0.17))
    s.part("Bed", [(frame, "Bed"), (quilt, "Quilt"), (pillow, "Wall")], t=(-0.28, 0.0, 0.0))


def poet(s):
    s.group("Poet", t=(-0.17, 0.19, 0.08), r=(0, 35, 0))
    body = cylinder(0.055, 0.17, 8, top=0.04).at(place(y=0.0))
    legs = merge([segment((dx, -0.06, 0.0), (dx, -0.06, 0.08), 0.03, 6) for dx in (-0.022, 0.022)])
    shins = merge([segment((dx, -0.06, 0.08), (dx, -0.18, 0.09), 0.028, 6) for dx in (-0.022, 0.022)])
    s.part("PoetBody", [(body, "Robe"), (legs, "Robe"), (shins, "Robe")], "Poet")
    s.group("PoetHead", "Poet", t=(0, 0.14, 0))
    head = sphere(0.05, 9, 6)
    bun = sphere(0.022, 6, 4).at(place(y=0.055, z=-0.01))
    hair = sphere(0.052, 9, 4).at(place(y=0.012, z=-0.008, s=(1, 0.8, 1)))
    eyes = merge([sphere(0.007, 4, 3).at(place(x=dx, y=0.005, z=0.046)) for dx in (-0.017, 0.017)])
    beard = segment((0, -0.035, 0.04), (0, -0.075, 0.035), 0.012, 5)
    s.part("PoetHeadMesh", [(head, "Skin"), (bun, "Hair"), (hair, "Hair"), (eyes, "Dark"),
                            (beard, "Hair")], "PoetHead")


def clips(s):
    c = s.spoken("Title", 1, 2.5, at=0.5)
    c.move("Moon", "translation", 0, 2.5, MOON_HIGH)
    c = s.spoken("BrightMoonlight", 2, 2.0)
    c.wave("Moonlight", "scale", (1, 1, 1), (0.08, 0, 0.08), 2.0)
    c.move("PoetHead", "rotation", 0, 1.0, (10, -20, 0))
    c = s.spoken("Frost", 3, 2.0)
    c.wave("Moonlight", "scale", (1, 1, 1), (0.08, 0, 0.08), 2.0)
    c.move("PoetHead", "rotation", 0, 1.0, (15, -35, 0))
    c = s.spoken("RaiseHead", 4, 2.0)
    c.move("PoetHead", "rotation", 0, 1.0, HEAD_UP)
    c.wave("Moon", "scale", (1, 1, 1), (0.06, 0.06, 0.06), 2.0)
    c = s.spoken("ThinkOfHome", 5, 2.5)
    c.move("PoetHead", "rotation", 0, 1.2, HEAD_DOWN)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Title", "BrightMoonlight", "Frost", "RaiseHead", "ThinkOfHome", "Finish")
    b.animator(ctl)
    b.script("静夜思")
    b.dialogue(bScale=True)
    return b


def main():
    generate("moon", "MoonStory", [paints, room, bed, poet], clips, bundle)


if __name__ == "__main__":
    main()
