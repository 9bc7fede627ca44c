#!/usr/bin/env python3
"""The cabin story's model: a log cabin in the snow between pines, a picture card to tap, a
pile of logs to carry in, the letter blocks L, O, G, and the fire that lights the window and
puffs smoke from the chimney; its clips in play order.

Taps: "card" (the Cabin script's target contains "card") and the letter blocks "L", "O", "G".
Usage: make_model.py [OUT_DIR]   (default: this folder; writes cabin.gltf and bundle.json)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from storykit.geometry import box, cylinder, merge, place, sphere  # noqa: E402
from storykit.anim import puffs  # noqa: E402
from storykit.letters import glyph  # noqa: E402
from storykit.bundle import Bundle, Controller, hint  # noqa: E402
from storykit.story import generate  # noqa: E402

WORD = "LOG"
CABIN_Z = -0.16
DOOR = (-0.08, 0.06, CABIN_Z + 0.14)
CARD = (-0.26, 0.0, 0.14)
PILE = (0.24, 0.0, 0.12)
LOGS = ((0.0, 0.02, 0.0), (0.0, 0.02, 0.045), (0.0, 0.055, 0.022))


def paints(s):
    s.paint("Snow", (0.95, 0.97, 1.0))
    s.paint("Log", (0.55, 0.34, 0.18))
    s.paint("LogEnd", (0.85, 0.7, 0.45))
    s.paint("Roof", (0.42, 0.25, 0.15))
    s.paint("Stone", (0.55, 0.55, 0.58))
    s.paint("Door", (0.35, 0.2, 0.1))
    s.paint("Dark", (0.12, 0.14, 0.2))
    s.paint("Glow", (1.0, 0.75, 0.3), unlit=True)
    s.paint("Flame", (1.0, 0.45, 0.1), unlit=True)
    s.paint("Pine", (0.15, 0.45, 0.3))
    s.paint("Card", (0.98, 0.98, 0.95))
    s.paint("Block", (0.55, 0.8, 1.0))
    s.paint("Ink", (0.7, 0.15, 0.15))
    s.paint("Smoke", (0.85, 0.85, 0.88, 0.8), blend=True)


def log(length, radius=0.018):
    """A log lying along x, its cut ends lighter."""
    bark = cylinder(radius, length, 7).at(place(rz=90))
    ends = merge([cylinder(radius * 0.85, 0.004, 7).at(place(x=sx * length / 2, rz=90))
                  for sx in (-1, 1)])
    return bark, ends


def cabin(s):
    s.part("Ground", [(cylinder(0.46, 0.02, 14).at(place(y=-0.01)), "Snow")])
    s.group("Cabin", t=(0, 0, CABIN_Z))
    logs, ends = [], []
    for k in range(6):  # stacked logs, front and back walls crossing the side walls
        y = 0.018 + 0.034 * k
        for z in (0.12, -0.12):
            b, e = log(0.38)
            logs.append(b.at(place(y=y, z=z)))
            ends.append(e.at(place(y=y, z=z)))
        for x in (0.17, -0.17):
            b, e = log(0.28)
            logs.append(b.at(place(x=x, y=y + 0.017, ry=90)))
            ends.append(e.at(place(x=x, y=y + 0.017, ry=90)))
    inside = box(0.32, 0.2, 0.22).at(place(y=0.1))
    roof = merge([box(0.44, 0.016, 0.2).at(place(y=0.25, z=sz * 0.078, rx=sz * 32))
                  for sz in (-1, 1)])
    snow = merge([box(0.44, 0.01, 0.19).at(place(y=0.262, z=sz * 0.082, rx=sz * 32))
                  for sz in (-1, 1)])
    chimney = box(0.05, 0.12, 0.05).at(place(x=0.1, y=0.29, z=-0.05))
    door = box(0.07, 0.12, 0.01).at(place(x=DOOR[0], y=0.06, z=0.137))
    window = box(0.08, 0.06, 0.008).at(place(x=0.08, y=0.1, z=0.137))
    s.part("CabinBody", [(merge(logs), "Log"), (merge(ends), "LogEnd"), (inside, "Log"),
                         (roof, "Roof"), (snow, "Snow"), (chimney, "Stone"), (door, "Door"),
                         (window, "Dark")], "Cabin")
    s.part("WindowGlow", [(box(0.07, 0.05, 0.006), "Glow")], "Cabin", t=(0.08, 0.1, 0.143), s=0.0)
    flames = merge([cylinder(0.012, 0.035, 5, top=0.0).at(place(x=x, y=0.0175))
                    for x in (-0.015, 0.0, 0.015)])
    s.part("Flame", [(flames, "Flame")], "Cabin", t=(0.08, 0.075, 0.146), s=0.0)
    puff = sphere(0.022, 6, 4)
    for i in range(3):
        s.part("Smoke%d" % (i + 1), [(puff, "Smoke")], "Cabin", t=(0.1, 0.36, -0.05), s=0.0)
    for name, x, z, h in (("PineA", -0.32, -0.2, 0.26), ("PineB", 0.33, -0.24, 0.22),
                          ("PineC", 0.36, 0.02, 0.16)):
        crown = merge([cylinder(0.08 - 0.018 * i, h / 3, 7, top=0.0).at(
            place(y=h * (0.35 + 0.2 * i))) for i in range(3)])
        caps = merge([cylinder(0.03 - 0.006 * i, h / 9, 7, top=0.0).at(
            place(y=h * (0.35 + 0.2 * i) + h / 9)) for i in range(3)])
        trunk = cylinder(0.015, h * 0.3, 5).at(place(y=h * 0.15))
        s.part(name, [(crown, "Pine"), (caps, "Snow"), (trunk, "Log")], t=(x, 0, z))


def card_and_logs(s):
    # The card stands on the snow; its face shows a question, its back the logs.
    s.group("card", t=CARD, r=(0, 20, 0))
    board = box(0.11, 0.14, 0.008).at(place(y=0.09))
    stake = box(0.012, 0.03, 0.012).at(place(y=0.01))
    ask = glyph("?", 0.08, 0.004).at(place(y=0.09, z=0.004))
    b, e = log(0.07, 0.009)
    pictured = merge([b.at(place(y=y, z=-0.006)) for y in (0.07, 0.09, 0.11)])
    s.part("CardFace", [(board + stake, "Card"), (ask, "Ink"), (pictured, "Log")], "card")
    s.group("LogPile", t=PILE, r=(0, -25, 0))
    for i, at in enumerate(LOGS):
        b, e = log(0.12, 0.02)
        s.part("Log%d" % (i + 1), [(b, "Log"), (e, "LogEnd")], "LogPile", t=at)


def blocks(s):
    for i, ch in enumerate(WORD):
        s.letter(ch, t=block_at(i), side=0.08)


def block_at(i):
    return (-0.1 + 0.1 * i, 0.04, 0.34)


def smoke(clip, t0=0.0):
    """Three puffs rising from the chimney, each fading out at the top."""
    puffs(clip, ["Smoke%d" % (i + 1) for i in range(3)], (0.1, 0.34, -0.05), (0.03, 0.16, -0.03),
          t0)


def clips(s):
    c = s.spoken("Hello", 1, 2.0)
    c.wave("card", "rotation", (0, 20, 0), (0, 0, 4), 1.0)
    c = s.clip("TapCard", 1.0)
    c.event(0, "Touch", 0)
    c = s.clip("TapCardIdle", 1.0, loop=True)
    c.wave("card", "rotation", (0, 20, 0), (0, 0, 5), 1.0)
    c = s.spoken("CardFlip", 2, 1.4, at=1.0)
    c.keys("card", "rotation", [(0, (0, 20, 0)), (0.5, (0, 110, 0)), (1.0, (0, 200, 0))])
    c.keys("card", "translation", [(0, CARD), (0.5, (CARD[0], 0.05, CARD[2])), (1.0, CARD)])
    c = s.clip("Swipe", 1.0)
    c.event(0, "Touch", 1)
    c = s.clip("SwipeIdle", 1.2, loop=True)
    for i in range(len(LOGS)):
        c.wave("Log%d" % (i + 1), "translation", LOGS[i], (0, 0.01, 0), 1.2, t0=0.2 * i)
    c = s.spoken("Logs", 3, 2.4, at=1.6)
    door = (DOOR[0] - PILE[0], DOOR[1], DOOR[2] - PILE[2])  # the door, from the pile
    for i in range(len(LOGS)):
        name, t0 = "Log%d" % (i + 1), 0.3 * i
        c.keys(name, "translation", [(t0, LOGS[i]), (t0 + 0.4, (LOGS[i][0], 0.2, LOGS[i][2])),
                                     (t0 + 0.9, door)])
        c.keys(name, "scale", [(t0 + 0.7, (1, 1, 1)), (t0 + 0.9, (0, 0, 0))])
    c = s.clip("Letters", 1.0)
    c.event(0, "Touch", 2)
    c = s.clip("LettersIdle", 1.2, loop=True)
    for i, ch in enumerate(WORD):
        c.wave(ch, "translation", block_at(i), (0, 0.01, 0), 1.2, t0=0.2 * i)
    c = s.spoken("Fire", 4, 2.0, at=1.0)
    for i, ch in enumerate(WORD):
        c.keys(ch, "translation", [(0.1 * i, block_at(i)), (0.1 * i + 0.3, (block_at(i)[0], 0.12,
                                                                            block_at(i)[2]))])
        c.keys(ch, "scale", [(0.1 * i + 0.3, (1, 1, 1)), (0.1 * i + 0.5, (0, 0, 0))])
    c.keys("WindowGlow", "scale", [(0.6, (0, 0, 0)), (1.0, (1, 1, 1))])
    c.keys("Flame", "scale", [(0.6, (0, 0, 0)), (1.0, (1, 1, 1))])
    smoke(c, 1.0)
    c = s.reading("ReadCabin", 1.5, "A log cabin in the snow.", "雪地里的小木屋。")
    smoke(c)
    c.wave("Flame", "scale", (1, 1, 1), (0.1, 0.25, 0.1), 0.5)
    c = s.clip("ReadCabinIdle", 1.5, loop=True)
    smoke(c)
    c.wave("Flame", "scale", (1, 1, 1), (0.1, 0.25, 0.1), 0.5)
    c = s.clip("Finish", 1.0)
    c.event(0.5, "End")


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "TapCard?", "CardFlip", "Swipe?", "Logs", "Letters?", "Fire", "ReadCabin?",
              "Finish")
    b.animator(ctl)
    b.script("Cabin", {"canvasTouchGesture": "canvasTouchGesture"})
    b.dialogue(bScale=True)
    b.tappable("card", "flip")
    b.letters(WORD)
    b.children.append(hint("canvasTouchGesture", "", "hint-tap.png"))
    return b


def main():
    generate("cabin", "CabinStory", [paints, cabin, card_and_logs, blocks], clips, bundle)


if __name__ == "__main__":
    main()
