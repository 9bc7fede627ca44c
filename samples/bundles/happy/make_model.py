#!/usr/bin/env python3
"""The happy story's model: a sad little bear on a rug, a red balloon tied beside it and a
cake on a stool; its clips in play order. When the child has given it the balloon and the
cake and a hug, the bear's frown turns into a smile.

Taps (the Feelings script's exact names, no hint: the bear says what to tap): "Balloon",
"Cake", "Bear".
Usage: make_model.py [OUT_DIR]   (default: this folder; writes happy.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import cylinder, merge, place, segment, sphere, torus  # noqa: E402
from storykit.bundle import Bundle, Controller  # noqa: E402
from storykit.story import generate  # noqa: E402

BALLOON_TIED, BALLOON_HELD = (-0.3, 0.3, 0.02), (-0.16, 0.42, 0.0)
CAKE = (0.28, 0.12, 0.05)


def paints(s):
    s.paint("Floor", (0.85, 0.75, 0.6))
    s.paint("Rug", (0.45, 0.7, 0.85))
    s.paint("Fur", (0.6, 0.4, 0.22))
    s.paint("Muzzle", (0.9, 0.78, 0.6))
    s.paint("Dark", (0.08, 0.08, 0.1))
    s.paint("Red", (0.9, 0.15, 0.2))
    s.paint("String", (0.95, 0.95, 0.95))
    s.paint("Sponge", (0.95, 0.8, 0.5))
    s.paint("Cream", (1.0, 0.97, 0.93))
    s.paint("Cherry", (0.8, 0.05, 0.15))
    s.paint("Stool", (0.55, 0.35, 0.2))
    s.paint("Blush", (1.0, 0.6, 0.65))


def room(s):
    s.part("Floor", [(cylinder(0.48, 0.02, 16).at(place(y=-0.01)), "Floor"),
                     (cylinder(0.3, 0.006, 16).at(place(y=0.004)), "Rug")])
    s.part("Stool", [(cylinder(0.08, 0.02, 10).at(place(x=CAKE[0], y=0.09, z=CAKE[2])), "Stool"),
                     (cylinder(0.02, 0.09, 6).at(place(x=CAKE[0], y=0.045, z=CAKE[2])), "Stool")])
    s.part("Post", [(cylinder(0.012, 0.12, 6).at(place(x=-0.3, y=0.06, z=0.02)), "Stool")])


def bear(s):
    s.group("Bear", t=(0.0, 0.0, 0.0))
    body = sphere(0.11, 10, 7).at(place(y=0.11, s=(1, 1.05, 0.9)))
    belly = sphere(0.07, 8, 5).at(place(y=0.1, z=0.05, s=(1, 1.1, 0.6)))
    feet = merge([sphere(0.04, 6, 4).at(place(x=dx, y=0.03, z=0.07)) for dx in (-0.06, 0.06)])
    arms = merge([sphere(0.035, 6, 4).at(place(x=dx, y=0.15, z=0.04, s=(0.8, 1.4, 0.8)))
                  for dx in (-0.1, 0.1)])
    s.part("BearBody", [(body, "Fur"), (belly, "Muzzle"), (feet, "Fur"), (arms, "Fur")], "Bear")
    s.group("Head", "Bear", t=(0, 0.27, 0.0))
    head = sphere(0.085, 10, 7)
    ears = merge([sphere(0.03, 6, 4).at(place(x=dx, y=0.07)) for dx in (-0.06, 0.06)])
    muzzle = sphere(0.035, 8, 5).at(place(y=-0.02, z=0.07, s=(1.2, 0.9, 0.8)))
    nose = sphere(0.012, 5, 3).at(place(y=-0.005, z=0.1))
    eyes = merge([sphere(0.011, 5, 3).at(place(x=dx, y=0.02, z=0.076)) for dx in (-0.03, 0.03)])
    s.part("HeadMesh", [(head, "Fur"), (ears, "Fur"), (muzzle, "Muzzle"), (nose, "Dark"),
                        (eyes, "Dark")], "Head")
    # The mouth: a frown, and a smile grown in its place at the end.
    arc = merge([segment((-0.02, 0.0, 0.0), (0.0, 0.008, 0.0), 0.005, 5),
                 segment((0.0, 0.008, 0.0), (0.02, 0.0, 0.0), 0.005, 5)])
    s.part("Frown", [(arc, "Dark")], "Head", t=(0, -0.045, 0.094))
    s.part("Smile", [(arc.at(place(rz=180)), "Dark")], "Head", t=(0, -0.04, 0.094), s=0.01)
    cheeks = merge([sphere(0.014, 5, 3).at(place(x=dx, z=0.0)) for dx in (-0.05, 0.05)])
    s.part("Cheeks", [(cheeks, "Blush")], "Head", t=(0, -0.02, 0.07), s=0.01)


def gifts(s):
    s.group("BalloonTie", t=BALLOON_TIED)
    s.part("Balloon", [(sphere(0.06, 10, 7).at(place(s=(1, 1.2, 1))), "Red"),
                       (segment((0, -0.07, 0), (0, -0.18, 0), 0.003, 4), "String")],
           "BalloonTie")
    s.group("CakeSpot", t=CAKE)
    cake = merge([cylinder(0.055, 0.05, 12), cylinder(0.057, 0.012, 12).at(place(y=0.045))])
    s.part("Cake", [(cake.at(place()), "Sponge"),
                    (torus(0.045, 0.008, 12, 5).at(place(y=0.058)), "Cream"),
                    (sphere(0.012, 5, 3).at(place(y=0.07)), "Cherry")], "CakeSpot")


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    c.keys("Head", "rotation", [(0, (0, 0, 0)), (0.8, (15, 0, 0)), (2.4, (15, 0, 0)),
                                (3.0, (0, 0, 0))])
    c = s.spoken("AskBalloon", 2, 1.5)
    c.event(0, "Touch", "Balloon")
    c.wave("BalloonTie", "translation", BALLOON_TIED, (0, 0.015, 0), 1.2)
    c = s.clip("AskBalloonIdle", 2.4, loop=True)
    c.wave("BalloonTie", "translation", BALLOON_TIED, (0, 0.015, 0), 1.2)
    c.wave("Head", "rotation", (10, 0, 0), (0, 8, 0), 2.4)
    c = s.spoken("AskCake", 3, 1.5)
    c.event(0, "Touch", "Cake")
    c.move("BalloonTie", "translation", 0, 0.8, BALLOON_HELD)
    c.move("Head", "rotation", 0, 0.4, (0, 0, 0))
    c = s.clip("AskCakeIdle", 1.6, loop=True)
    c.wave("CakeSpot", "scale", (1, 1, 1), (0.05, 0.05, 0.05), 0.8)
    c = s.spoken("AskHug", 4, 1.5)
    c.event(0, "Touch", "Bear")
    c.move("CakeSpot", "scale", 0, 0.8, (0.55, 0.55, 0.55))
    c = s.clip("AskHugIdle", 1.6, loop=True)
    c.wave("Bear", "scale", (1, 1, 1), (0.03, -0.03, 0.03), 0.8)
    c = s.spoken("Smile", 5, 2.4, at=0.6)
    c.move("Bear", "scale", 0, 0.01, (1, 1, 1))
    c.move("Frown", "scale", 0, 0.4, (0.01, 0.01, 0.01))
    c.move("Smile", "scale", 0.2, 0.6, (1, 1, 1))
    c.move("Cheeks", "scale", 0.2, 0.6, (1, 1, 1))
    c.keys("Bear", "translation", [(0.6, (0, 0, 0)), (0.9, (0, 0.06, 0)), (1.2, (0, 0, 0)),
                                   (1.5, (0, 0.06, 0)), (1.8, (0, 0, 0))])
    c = s.reading("ReadHappy", 2.0, "I am happy!", "我很开心！")
    c.wave("Head", "rotation", (0, 0, 0), (0, 0, 8), 1.0)
    c = s.clip("ReadHappyIdle", 2.0, loop=True)
    c.wave("Head", "rotation", (0, 0, 0), (0, 0, 8), 1.0)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "AskBalloon?", "AskCake?", "AskHug?", "Smile", "ReadHappy?", "Finish")
    b.animator(ctl)
    b.script("Feelings")
    b.dialogue(bScale=True)
    b.tappable("Balloon", "boing")
    b.tappable("Cake", "chime")
    b.tappable("Bear", "squeak")
    return b


def main():
    generate("happy", "HappyStory", [paints, room, bear, gifts], clips, bundle)


if __name__ == "__main__":
    main()
