#!/usr/bin/env python3
"""The shark story's model: a little shark skinned to a spine of four joints over a patch of
sea, with two skins (sad grey, happy blue: the story's ChangeTexture swaps them) and its clips.

The joints bear the names the Shark script looks for: the lower lip (bubbles come out there)
and both eyes (tears). Writes shark.gltf, skin-sad.png and skin-happy.png beside this file.
Writes bundle.json too. Usage: make_model.py [OUT_DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from storykit.geometry import cylinder, merge, place, prism, sphere  # noqa: E402
from storykit.gltf import face_normal  # noqa: E402
from storykit.media import Canvas, mix  # noqa: E402
from storykit.bundle import Bundle, Controller  # noqa: E402
from storykit.story import generate  # noqa: E402

NS = "shark:ww_ch_shark_"
ROOT, HEAD, SPINE1, SPINE2, TAIL = (NS + "rig_Root", NS + "rig_Head_J1", NS + "rig_Spine_J1",
                                    NS + "rig_Spine_J2", NS + "rig_Tail_J1")
LIP = NS + "model_shrk_S_L_lowLip_Jnt3"
EYE_L, EYE_R = NS + "rig_L_Eye_J1", NS + "rig_R_Eye_J1"
JOINT_Z = (0.2, 0.0, -0.15, -0.3)  # head, spine 1, spine 2, tail, along the body
NOSE, TAIL_ROOT = 0.36, -0.32
SWIM = (0.0, 0.2, 0.02)  # where the shark swims when it talks
FACING = -40  # turned a little aside, so that the child sees its face and its side


def skin_picture(happy):
    """u goes round the body (0 at its left side, a quarter at the back's ridge), v from the
    nose (0) to the tail (1)."""
    top = (70, 140, 215) if happy else (112, 124, 138)
    belly = (250, 250, 250) if happy else (205, 208, 212)
    c = Canvas(128, 64)

    def colour(u, v):
        up = math.sin(2 * math.pi * u)  # 1 on the ridge, -1 under the belly
        return mix(belly, top, max(0.0, min(1.0, (up + 0.35) / 0.7))) + (255,)
    c.fill(colour)
    ink = (40, 40, 60, 255)
    for side in (0, 1):  # the mouth along each side of the lower jaw
        u0 = 0.93 if side == 0 else 0.57
        du = 1 if side == 0 else -1
        for i in range(11):
            f = i / 10
            bend = (f * f) * (0.06 if happy else -0.05)
            u = u0 + du * bend
            c.disc(((u % 1.0) * 128), 3 + f * 9, 1.3, ink)
        if happy:  # pink cheeks behind the mouth
            c.disc((((u0 + du * 0.1) % 1.0) * 128), 11, 3.2, (245, 150, 170, 255))
    if not happy:  # grey streaks under the eyes
        for u in (0.02, 0.48):
            for k in range(6):
                c.disc(u * 128, 8 + k * 1.5, 1.0, (150, 170, 200, 255))
    return c.png()


def radius_at(t):
    """Body radius from the nose (t = 0) to the tail root (t = 1)."""
    return 0.012 + 0.11 * math.sin(math.pi * min(1.0, 0.08 + 0.95 * t)) ** 0.7


def weights_at(z):
    """Joint indices and weights in the skin (0 is the root, unweighted)."""
    if z >= JOINT_Z[0]:
        return (1, 0, 0, 0), (1.0, 0.0, 0.0, 0.0)
    for i in range(len(JOINT_Z) - 1):
        hi, lo = JOINT_Z[i], JOINT_Z[i + 1]
        if z >= lo:
            w = (z - lo) / (hi - lo)
            return (i + 1, i + 2, 0, 0), (w, 1.0 - w, 0.0, 0.0)
    return (len(JOINT_Z), 0, 0, 0), (1.0, 0.0, 0.0, 0.0)


def body(rings=12, sides=10):
    grid = []
    for r in range(rings + 1):
        t = r / rings
        z = NOSE + (TAIL_ROOT - NOSE) * t
        rad = radius_at(t)
        row = []
        for k in range(sides + 1):  # the seam repeats the first column with u = 1
            a = 2 * math.pi * k / sides
            y = rad * math.sin(a) * (1.15 if math.sin(a) > 0 else 0.8)
            row.append(((rad * math.cos(a), y, z), (k / sides, t)))
        grid.append(row)
    tris = []
    for r in range(rings):
        for k in range(sides):
            a, b = grid[r][k], grid[r][k + 1]
            c, d = grid[r + 1][k], grid[r + 1][k + 1]
            tris += [(a, b, d), (a, d, c)]
    pos, nrm, uv, joints, weights, idx = [], [], [], [], [], []
    for tri in tris:
        n = face_normal(*(p for p, _ in tri))
        for p, u in tri:
            j, w = weights_at(p[2])
            idx.append(len(pos))
            pos.append(p)
            nrm.append(n)
            uv.append(u)
            joints.append(j)
            weights.append(w)
    return pos, nrm, uv, joints, weights, idx


def fin(outline, thickness=0.012):
    return prism(outline, thickness)


def build(s):
    s.paint("SharkSkin", (1, 1, 1), texture=skin_picture(False))
    s.paint("Fin", (0.4, 0.5, 0.62))
    s.paint("Eye", (0.05, 0.05, 0.08))
    s.paint("Shine", (1, 1, 1), unlit=True)
    s.paint("Sea", (0.25, 0.55, 0.85, 0.75), blend=True)
    s.paint("Sand", (0.93, 0.85, 0.62))
    s.paint("Weed", (0.25, 0.65, 0.4))
    s.paint("Rock", (0.55, 0.55, 0.6))
    rocks = merge([sphere(0.05, 6, 4).at(place(x=x, y=0.01, z=z, s=(1, 0.6, 1)))
                   for x, z in ((-0.3, -0.2), (0.32, -0.12), (0.25, 0.26))])
    weed = merge([cylinder(0.012, h, 5, top=0.004).at(place(x=x, y=h / 2, z=z, rz=tilt))
                  for x, z, h, tilt in ((-0.28, -0.26, 0.16, 8), (-0.25, -0.24, 0.12, -10),
                                        (0.35, -0.05, 0.14, 6), (0.3, -0.16, 0.1, -6))])
    s.part("Seabed", [(cylinder(0.46, 0.02, 14).at(place(y=-0.012)), "Sand"), (rocks, "Rock"),
                      (weed, "Weed")])
    # The sea's surface: a thin sheet the shark swims in.
    s.part("Sea", [(cylinder(0.45, 0.01, 14).at(place(y=0.035)), "Sea")])

    root = s.group(ROOT, t=(-0.28, 0.2, -0.22), r=(0, 60, 0))
    head = s.group(HEAD, ROOT, t=(0, 0, JOINT_Z[0]))
    s1 = s.group(SPINE1, HEAD, t=(0, 0, JOINT_Z[1] - JOINT_Z[0]))
    s2 = s.group(SPINE2, SPINE1, t=(0, 0, JOINT_Z[2] - JOINT_Z[1]))
    tail = s.group(TAIL, SPINE2, t=(0, 0, JOINT_Z[3] - JOINT_Z[2]))
    pos, nrm, uv, joints, weights, idx = body()
    mesh = s.model.skinned_mesh("SharkBody", pos, nrm, uv, joints, weights, idx,
                                s._materials["SharkSkin"])
    s.model.node("SharkBody", root, mesh=mesh)
    s.model.skin("SharkSkin", [root, head, s1, s2, tail], root)

    s.group(LIP, HEAD, t=(0, -0.06, 0.1))
    for name, sx in ((EYE_L, 1), (EYE_R, -1)):
        s.group(name, HEAD, t=(sx * 0.072, 0.028, 0.06))
        s.part(name.replace("rig_", "model_"),
               [(sphere(0.018, 6, 4), "Eye"),
                (sphere(0.006, 4, 2).at(place(x=sx * 0.008, y=0.008, z=0.012)), "Shine")], name)
    s.part("DorsalFin", [(fin([(0, 0.09), (0.0, 0.22), (-0.13, 0.09)]).at(
        place(ry=90, z=0.0, y=0.0)), "Fin")], SPINE1, t=(0, 0.0, 0.05))
    for name, sx in (("FinLeft", 1), ("FinRight", -1)):
        s.part(name, [(fin([(0, 0), (0.16, -0.06), (0.05, 0.02)]).at(
            place(rx=90, ry=-sx * 30 + (0 if sx > 0 else 180), rz=sx * 20)), "Fin")],
            HEAD, t=(sx * 0.08, -0.05, -0.08))
    s.part("TailFin", [(fin([(0, 0.0), (0.14, -0.11), (0.06, 0.0), (0.16, 0.17)]).at(
        place(ry=90)), "Fin")], TAIL, t=(0, 0, -0.02))


def sway(clip, amplitude=1.0, period=1.2, t0=0.0, t1=None):
    for joint, degrees, phase in ((HEAD, 5, 0.0), (SPINE1, 9, 0.15), (SPINE2, 14, 0.3),
                                  (TAIL, 20, 0.45)):
        clip.wave(joint, "rotation", (0, 0, 0), (0, degrees * amplitude, 0), period,
                  t0 + phase * period, t1)


def clips(s):
    c = s.spoken("Hello", 1, 3.0)
    c.keys(ROOT, "translation", [(0, (-0.28, 0.2, -0.22)), (1.2, (-0.08, 0.2, 0.0)),
                                 (2.2, SWIM)])
    c.keys(ROOT, "rotation", [(0, (0, 60, 0)), (1.2, (0, 30, 0)), (2.2, (0, FACING, 0))])
    sway(c)
    c = s.spoken("Sad", 2, 2.5, at=0.4)
    c.event(0.2, "PlayTears")
    c.move(HEAD, "rotation", 0, 0.8, (14, 0, 0))
    c.move(ROOT, "translation", 0, 0.8, (SWIM[0], SWIM[1] - 0.04, SWIM[2]))
    sway(c, 0.4, 2.0, 0.8)
    c = s.reading("Comfort", 2.0, "Don't cry, little shark!", "小鲨鱼，别哭啦！")
    c.loop = True
    sway(c, 0.4, 2.0)
    c = s.spoken("Ask", 3, 2.0)
    c.move(HEAD, "rotation", 0, 0.6, (-10, 0, 0))
    c.move(ROOT, "translation", 0, 0.6, SWIM)
    sway(c, 0.8, 1.0, 0.6)
    c = s.reading("Answer", 2.0, "Yes! I will be your friend.", "愿意！我是你的好朋友。")
    c.loop = True
    sway(c, 0.6, 1.0)
    c = s.spoken("Happy", 4, 2.4, at=1.2)
    c.event(0, "ChangeTexture")
    c.move(HEAD, "rotation", 0, 0.3, (0, 0, 0))
    c.keys(ROOT, "translation", [(0, SWIM), (0.5, (SWIM[0], SWIM[1] + 0.16, SWIM[2])),
                                 (1.1, SWIM)])
    c.keys(ROOT, "rotation", [(0, (0, FACING, 0)), (0.37, (0, FACING + 120, 0)),
                              (0.74, (0, FACING + 240, 0)), (1.1, (0, FACING + 360, 0))])
    sway(c, 0.8, 0.8, 1.1)
    c = s.clip("Goodbye", 4.0)
    c.event(0, "Disappear")
    c.event(3.6, "End")
    c.keys(ROOT, "rotation", [(0, (0, FACING, 0)), (0.8, (0, 150, 0))])
    c.keys(ROOT, "translation", [(0, SWIM), (0.8, (0.05, 0.2, -0.05)), (4.0, (0.2, 0.22, -0.35))])
    sway(c, 1.0, 0.8)
    s.clip("Gone", 1.0, loop=True)


def bundle(s):
    b = Bundle(s)
    ctl = Controller(s)
    ctl.chain("Hello", "Sad", "Comfort?", "Ask", "Answer?", "Happy", "Goodbye", "Gone")
    b.animator(ctl)
    # The skin the script swaps and fades is the glTF's own material of the body.
    b.script("Shark", {"material": b.gltf() + "#SharkSkin", "originalTex": "media/skin-sad.png",
                       "newTex": "media/skin-happy.png"})
    b.dialogue(bScale=True)
    return b


def pictures(out):
    for name, happy in (("skin-sad.png", False), ("skin-happy.png", True)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(skin_picture(happy))


def main():
    generate("shark", "SharkStory", [build], clips, bundle, before=pictures)


if __name__ == "__main__":
    main()
