#!/usr/bin/env python3
"""The movie story's model: a little cinema on a red carpet, a stage with curtains, a sofa
with a bunny on it and the remote control on a stool; the stage's video board (fish.mp4, from
make_video.py) comes up once the film runs, and the picture can move to the front row (a
camera of the model's own).

Steps (txlb): taps that any part of the model answers ("遥控器", "小兔", the sofa, ...);
PlayVideo and PauseVideo on the board's player; ChangeCamera 1 (front row) and 0 (the child's
view, the shadow plane back).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes movie.gltf and bundle.json)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, screen, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import Story, generate  # noqa: E402

REMOTE, BUNNY = "遥控器", "小兔"
BOARD_W, BOARD_H = 0.56, 0.315     # the film's 16:9
BOARD_AT = (0.0, 0.3, -0.24)
BUNNY_SEAT = (-0.2, 0.08, 0.12)
# The front row: in the middle, a little low, looking up at the board.
FRONT_ROW = (0.0, 0.22, 0.45)


def paints(s):
    s.paint("Carpet", (0.6, 0.12, 0.15))
    s.paint("Stage", (0.35, 0.22, 0.15))
    s.paint("Curtain", (0.75, 0.1, 0.2))
    s.paint("Frame", (0.1, 0.1, 0.12))
    s.paint("Screen", (1, 1, 1), unlit=True)
    s.paint("Sofa", (0.25, 0.45, 0.75))
    s.paint("Bunny", (0.97, 0.95, 0.93))
    s.paint("Pink", (0.95, 0.6, 0.7))
    s.paint("Dark", (0.08, 0.08, 0.1))
    s.paint("Button", (0.9, 0.3, 0.25))
    s.paint("Shadow", (0, 0, 0, 0.3), blend=True)


def cinema(s):
    s.part("Floor", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Carpet")])
    # Below the floor and wider: the shadow the model casts on the table around it.
    s.part("ShadowPlanes", [(box(1.1, 0.002, 1.1), "Shadow")], t=(0, -0.022, 0))
    stage = box(0.7, 0.06, 0.2).at(place(y=0.03, z=-0.26))
    s.part("Stage", [(stage, "Stage")])
    curtains = merge([box(0.08, 0.55, 0.03).at(place(x=x, y=0.3, z=-0.3)) for x in (-0.33, 0.33)])
    s.part("Curtains", [(curtains, "Curtain")])
    s.group("VideoBoard", t=BOARD_AT)
    frame = box(BOARD_W + 0.03, BOARD_H + 0.03, 0.015).at(place(z=-0.01))
    s.part("BoardFrame", [(frame, "Frame")], "VideoBoard")
    s.part("Screen", [(screen(BOARD_W, BOARD_H), "Screen")], "VideoBoard")


def sofa(s):
    seat = box(0.2, 0.05, 0.1).at(place(y=0.04))
    back = box(0.2, 0.1, 0.03).at(place(y=0.08, z=0.05))
    arms = merge([box(0.03, 0.07, 0.1).at(place(x=x, y=0.05)) for x in (-0.1, 0.1)])
    s.part("Sofa", [(seat + back + arms, "Sofa")], t=(-0.2, 0, 0.15), r=(0, 180, 0))
    s.group(BUNNY, t=BUNNY_SEAT)
    body = sphere(0.035, 8, 5).at(place(y=0.03))
    head = sphere(0.028, 8, 5).at(place(y=0.085))
    ears = merge([cylinder(0.009, 0.07, 5).at(place(x=x, y=0.14, rz=-x * 150)) for x in
                  (-0.012, 0.012)])
    inner = merge([cylinder(0.005, 0.05, 4).at(place(x=x, y=0.14, z=0.006, rz=-x * 150)) for x in
                   (-0.012, 0.012)])
    eyes = merge([sphere(0.005, 4, 2).at(place(x=x, y=0.09, z=-0.025)) for x in (-0.01, 0.01)])
    s.part("BunnyMesh", [(body + head + ears, "Bunny"), (inner, "Pink"), (eyes, "Dark")], BUNNY)
    stool = cylinder(0.04, 0.08, 10).at(place(y=0.04))
    s.part("Stool", [(stool, "Stage")], t=(0.22, 0, 0.2))
    remote = box(0.05, 0.015, 0.09)
    buttons = merge([cylinder(0.006, 0.006, 6).at(place(x=x, y=0.009, z=z))
                     for x in (-0.012, 0.012) for z in (-0.02, 0.0, 0.02)])
    s.part(REMOTE, [(remote, "Dark"), (buttons, "Button")], t=(0.22, 0.088, 0.2), r=(0, 20, 0))


def bunny_bob(c, t0=0.0, t1=None, period=0.8):
    c.wave(BUNNY, "translation", BUNNY_SEAT, (0, 0.008, 0), period, t0, t1)


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    c.keys(BUNNY, "rotation", [(0, (0, 180, 0)), (0.4, (0, 150, 0)), (2.6, (0, 150, 0)),
                               (3.0, (0, 180, 0))])
    bunny_bob(c)
    c = s.clip("TapStart", 1.0)
    c.event(0, "Touch", REMOTE)
    c.wave(REMOTE, "scale", (1, 1, 1), (0.1, 0.1, 0.1), 0.5)
    c = s.spoken("Show", 2, 2.4, at=0.8)
    c.event(0, "PlayVideo")
    bunny_bob(c, period=0.6)
    c = s.spoken("FrontRow", 3, 2.6, at=0.2)
    c.event(0, "ChangeCamera", 1)
    bunny_bob(c)
    c = s.spoken("Stop", 4, 1.2)
    c.event(0, "ChangeCamera", 0)
    c.event(0, "PauseVideo")
    c.event(0.1, "Touch", REMOTE)
    c.keys(BUNNY, "rotation", [(0, (0, 180, 0)), (0.4, (0, 150, 0))])
    c = s.clip("StopIdle", 1.0, loop=True)
    c.wave(REMOTE, "scale", (1, 1, 1), (0.1, 0.1, 0.1), 0.5)
    c = s.spoken("Resume", 5, 2.6, at=1.0)
    c.event(0, "PlayVideo")
    c.move(BUNNY, "rotation", 0, 0.4, (0, 180, 0))
    bunny_bob(c, 0.4, None, 0.5)
    c = s.reading("ReadMovie", 1.6, "I like this movie!", "我喜欢这部电影！")
    c = s.clip("ReadMovieIdle", 1.6, loop=True)
    bunny_bob(c)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def front_row():
    """The model's own camera, at the front row and looking at the board (engine frame: the
    model's root is unscaled, its glTF top node carries Story.SCALE; x = 0, so glTF's mirrored
    x changes nothing). A camera looks along its +z: half a turn about y, tipped up."""
    x, y, z = FRONT_ROW
    up = math.atan2(BOARD_AT[1] - y, z - BOARD_AT[2])
    half = -up / 2
    rotation = [0.0, round(math.cos(half), 4), round(-math.sin(half), 4), 0.0]
    k = Story.SCALE
    return {"name": "SubCamera", "active": False,
            "transform": {"localPosition": [0.0, round(y * k, 4), round(z * k, 4)],
                          "localRotation": rotation},
            "components": [{"type": "Camera", "fields": {
                "fieldOfView": 80, "nearClipPlane": 0.01, "farClipPlane": 20, "depth": 1,
                "clearFlags": 2, "backgroundColor": [0.05, 0.04, 0.08, 1]}}]}


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.then("Hello", "TapStart")
    ctl.wait("TapStart", "Next", "Show")
    ctl.chain("Show", "FrontRow", "Stop?", "Resume", "ReadMovie?", "Finish")
    b.animator(ctl)
    b.script("txlb", {"canvasTouchGesture": "canvasTouchGesture", "videoBoard": "VideoBoard",
                      "subCamera": "SubCamera", "shadowPlanes": "ShadowPlanes"})
    b.dialogue(bScale=True)
    b.tappable(REMOTE, "tap")
    b.tappable(BUNNY, "boing")
    b.tappable("Sofa", "thud")
    b.add("Screen", {"type": "VideoPlayer", "fields": {
        "clip": "media/fish.mp4", "playOnAwake": False, "renderTarget": "Screen"}})
    b.add("ShadowPlanes", {"type": "Shadow", "fields": {}})
    b.children += [hint("canvasTouchGesture", "点一点，看电影", "hint-tap.png"), front_row()]
    return b


def main():
    generate("movie", "MovieStory", [paints, cinema, sofa], clips, bundle)


if __name__ == "__main__":
    main()
