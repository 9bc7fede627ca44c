#!/usr/bin/env python3
"""The pen story's model: a big blue pen beside a drawing board on a desk; the board's paper
stays blank (not drawn at all) until the pen has been tapped and starts to draw, and then the
pen's drawing plays on it as a video (drawing.mp4, from make_video.py).

Scripts: Pen (the paper, "Paper", drawn from ShowMoive on) and BaseScript beside it (the tap
on the pen, "钢笔", and PlayVideo, which starts the paper's video).
Usage: make_model.py [OUT_DIR]   (default: this folder; writes pen.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, screen, segment, sphere  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

PEN = "钢笔"
STAND = (0.3, 0.0, 0.12)           # the pen standing on its tip
BOARD = (-0.08, 0.1, -0.12)        # the board's foot
PAPER_W, PAPER_H = 0.48, 0.36      # the video's 4:3
PAPER_CENTRE = (0.0, 0.32, 0.016)  # on the board's front, in the board's frame
AT_PAPER = (0.08, 0.34, 0.02)      # the pen drawing


def paints(s):
    s.paint("Desk", (0.78, 0.6, 0.4))
    s.paint("Wood", (0.5, 0.32, 0.18))
    s.paint("Board", (0.3, 0.3, 0.32))
    s.paint("Paper", (1, 1, 1), unlit=True)
    s.paint("PenBody", (0.2, 0.4, 0.9))
    s.paint("PenCap", (0.1, 0.15, 0.35))
    s.paint("Nib", (0.8, 0.8, 0.82))
    s.paint("Eye", (1, 1, 1))
    s.paint("Pupil", (0.05, 0.05, 0.05))


def desk(s):
    s.part("Desk", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Desk")])
    s.group("DrawingBoard", t=BOARD)
    # The legs stand behind the board, so that nothing covers the paper.
    legs = merge([segment((x, 0, -0.03), (x * 0.6, 0.5, -0.03), 0.018) for x in (-0.2, 0.2)])
    back = segment((0, 0, -0.18), (0, 0.5, -0.03), 0.018)
    frame = box(PAPER_W + 0.05, PAPER_H + 0.05, 0.02).at(place(y=PAPER_CENTRE[1]))
    ledge = box(PAPER_W + 0.05, 0.02, 0.05).at(place(y=PAPER_CENTRE[1] - PAPER_H / 2 - 0.03,
                                                      z=0.02))
    s.part("Easel", [(legs + back + ledge, "Wood"), (frame, "Board")], "DrawingBoard")
    # The picture the video plays on: a mesh of its own, so that it can stay undrawn.
    s.part("Paper", [(screen(PAPER_W, PAPER_H), "Paper")], "DrawingBoard",
           t=PAPER_CENTRE)


def pen(s):
    s.group(PEN, t=STAND)
    body = cylinder(0.035, 0.26, 12).at(place(y=0.2))
    cap = cylinder(0.038, 0.08, 12).at(place(y=0.33)) + sphere(0.038, 10, 4).at(place(y=0.37))
    clip = box(0.012, 0.09, 0.012).at(place(y=0.31, z=-0.04))
    nib = cylinder(0.035, 0.07, 12, top=0.0).at(place(y=0.035, rx=180))
    eyes = merge([sphere(0.012, 6, 4).at(place(x=x, y=0.26, z=0.03)) for x in (-0.014, 0.014)])
    pupils = merge([sphere(0.006, 5, 3).at(place(x=x, y=0.26, z=0.042)) for x in (-0.014, 0.014)])
    s.part("PenMesh", [(body, "PenBody"), (cap + clip, "PenCap"), (nib, "Nib"), (eyes, "Eye"),
                       (pupils, "Pupil")], PEN)


def hop(c, t0, base=STAND, height=0.06, length=0.5):
    up = (base[0], base[1] + height, base[2])
    c.keys(PEN, "translation", [(t0, base), (t0 + length / 2, up), (t0 + length, base)])


def scribble(c, t0, t1):
    """The pen's tip going over the paper while the drawing appears."""
    x, y, z = AT_PAPER
    n = int((t1 - t0) / 0.15)
    for i in range(n + 1):
        dx = 0.05 * ((i % 3) - 1)
        dy = 0.03 * (1 if i % 2 else -1)
        c.key(PEN, "translation", t0 + (t1 - t0) * i / n, (BOARD[0] + x + dx, BOARD[1] + y + dy,
                                                           BOARD[2] + z + 0.06))


def clips(s):
    c = s.spoken("Hello", 1, 2.4)
    hop(c, 0.3)
    hop(c, 1.2)
    c = s.spoken("TapPen", 2, 1.2)
    c.event(0, "Touch", PEN)
    c = s.clip("TapPenIdle", 1.2, loop=True)
    c.wave(PEN, "rotation", (0, 0, 0), (0, 0, 6), 0.6)
    c = s.spoken("Draw", 3, 3.6, at=0.2)
    c.keys(PEN, "rotation", [(0, (0, 0, 0)), (0.6, (25, 0, 20))])
    c.keys(PEN, "translation", [(0, STAND), (0.6, (BOARD[0] + AT_PAPER[0], BOARD[1] + AT_PAPER[1],
                                                    BOARD[2] + AT_PAPER[2] + 0.06))])
    c.event(0.6, "ShowMoive")
    c.event(0.6, "PlayVideo")
    scribble(c, 0.6, 3.0)
    c.move(PEN, "translation", 3.0, 3.6, STAND)
    c.move(PEN, "rotation", 3.0, 3.6, (0, 0, 0))
    c = s.spoken("Colours", 4, 2.0)
    hop(c, 0.2)
    c = s.reading("ReadPen", 1.6, "I can draw with a pen!", "我会用笔画画！")
    c = s.clip("ReadPenIdle", 1.6, loop=True)
    c.wave(PEN, "rotation", (0, 0, 0), (0, 8, 0), 1.6)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.then("Hello", "TapPen")
    ctl.wait("TapPen", "Next", "Draw")
    ctl.chain("Draw", "Colours", "ReadPen?", "Finish")
    b.animator(ctl)
    b.script("Pen", {"paperMeshRenderer": "Paper"})
    b.script("BaseScript", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.tappable(PEN, "squeak")
    b.add("Paper", {"type": "VideoPlayer", "fields": {
        "clip": "media/drawing.mp4", "playOnAwake": False, "renderTarget": "Paper"}})
    b.children += [hint("canvasTouchGesture", "点击钢笔", "hint-tap.png")]
    return b


def main():
    generate("pen", "PenStory", [paints, desk, pen], clips, bundle)


if __name__ == "__main__":
    main()
