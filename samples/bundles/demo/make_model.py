#!/usr/bin/env python3
"""Writes the demo shark as glTF 2.0 text (one file, the buffer as a data URI).

A low-poly shark skinned to a spine of four joints, with dorsal, side and tail fins and eyes,
and two clips: "Swim" (the spine sways, looping) and "Jump" (the whole fish leaps and dives).
Usage: make_model.py OUT.gltf [--rings N --sides M]; more rings and sides give a heavier mesh
of the same shape (the benchmark's 10 000-triangle shark).
"""
import argparse
import base64
import json
import math
import struct

LENGTH = 1.0  # nose at z = +0.5, tail root at z = -0.5 (glTF: +z is the model's front)


def radius_at(t):
    """Body radius along the length, t = 0 at the tail root, 1 at the nose."""
    return 0.16 * math.sin(math.pi * min(1.0, 0.15 + 0.85 * t)) ** 0.8 + 0.012


def body(rings, sides):
    pos, nrm, joints, weights, idx = [], [], [], [], []
    spine = [0.35, 0.05, -0.25, -0.5]  # joint z positions: head, mid, rear, tail
    for r in range(rings + 1):
        t = r / rings
        z = -0.5 + LENGTH * t
        rad = radius_at(t)
        for s in range(sides):
            a = 2 * math.pi * s / sides
            # Flatter below (belly), taller above (back).
            x = rad * math.cos(a)
            y = rad * math.sin(a) * (1.15 if math.sin(a) > 0 else 0.8)
            pos.append((x, y, z))
            n = (math.cos(a), math.sin(a), 0.0)
            nrm.append(n)
            joints.append(spine_joints(z, spine))
            weights.append(spine_weights(z, spine))
    for r in range(rings):
        for s in range(sides):
            a = r * sides + s
            b = r * sides + (s + 1) % sides
            c = a + sides
            d = b + sides
            idx += [a, b, c, b, d, c]
    # Close the nose and the tail root with a fan around a centre vertex each.
    for ring, z in ((0, -0.5), (rings, 0.5)):
        centre = len(pos)
        pos.append((0.0, 0.0, z))
        nrm.append((0.0, 0.0, 1.0 if z > 0 else -1.0))
        joints.append(spine_joints(z, spine))
        weights.append(spine_weights(z, spine))
        for s in range(sides):
            a = ring * sides + s
            b = ring * sides + (s + 1) % sides
            idx += [centre, a, b] if z > 0 else [centre, b, a]
    return pos, nrm, joints, weights, idx


def spine_joints(z, spine):
    # Joints 1..4 are Head, Mid, Rear, Tail (0 is the root, which carries no weight).
    for i in range(len(spine) - 1):
        if z >= spine[i + 1]:
            return (i + 1, i + 2, 0, 0)
    return (len(spine), 0, 0, 0)


def spine_weights(z, spine):
    for i in range(len(spine) - 1):
        if z >= spine[i + 1]:
            if z >= spine[i]:
                return (1.0, 0.0, 0.0, 0.0)
            w = (z - spine[i + 1]) / (spine[i] - spine[i + 1])
            return (w, 1.0 - w, 0.0, 0.0)
    return (1.0, 0.0, 0.0, 0.0)


def fin(points):
    """A thin two-sided fin from a flat outline (x, y, z) triangle fan."""
    pos, nrm, idx = [], [], []
    for side in (1.0, -1.0):
        base = len(pos)
        for p in points:
            pos.append(p)
            nrm.append((side, 0.0, 0.0))
        for i in range(1, len(points) - 1):
            idx += [base, base + i + 1, base + i] if side > 0 else [base, base + i, base + i + 1]
    return pos, nrm, idx


def octahedron(r):
    pos = [(r, 0, 0), (-r, 0, 0), (0, r, 0), (0, -r, 0), (0, 0, r), (0, 0, -r)]
    idx = [0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5]
    nrm = [tuple(c / r for c in p) for p in pos]
    return pos, nrm, idx


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []

    def add(self, fmt, rows, kind, comp, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        start = len(self.data)
        for row in rows:
            self.data += struct.pack("<" + fmt, *(row if isinstance(row, tuple) else (row,)))
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(self.data) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": comp, "count": len(rows),
               "type": kind}
        if minmax:
            cols = list(zip(*[r if isinstance(r, tuple) else (r,) for r in rows]))
            acc["min"] = [min(c) for c in cols]
            acc["max"] = [max(c) for c in cols]
        self.accessors.append(acc)
        return len(self.accessors) - 1


def yaw_quat(deg):
    h = math.radians(deg) / 2
    return (0.0, math.sin(h), 0.0, math.cos(h))


def pitch_quat(deg):
    h = math.radians(deg) / 2
    return (math.sin(h), 0.0, 0.0, math.cos(h))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--rings", type=int, default=12)
    ap.add_argument("--sides", type=int, default=10)
    args = ap.parse_args()

    buf = Buffer()
    meshes = []

    def mesh(name, pos, nrm, idx, material, skin=None):
        attrs = {"POSITION": buf.add("3f", pos, "VEC3", 5126, 34962, True),
                 "NORMAL": buf.add("3f", nrm, "VEC3", 5126, 34962)}
        if skin:
            attrs["JOINTS_0"] = buf.add("4H", skin[0], "VEC4", 5123, 34962)
            attrs["WEIGHTS_0"] = buf.add("4f", skin[1], "VEC4", 5126, 34962)
        ind = buf.add("I", idx, "SCALAR", 5125, 34963)
        meshes.append({"name": name, "primitives": [
            {"attributes": attrs, "indices": ind, "material": material}]})
        return len(meshes) - 1

    pos, nrm, jnt, wgt, idx = body(args.rings, args.sides)
    body_mesh = mesh("SharkBody", pos, nrm, idx, 0, (jnt, wgt))
    dorsal = mesh("DorsalFin", *fin([(0, 0.15, 0.12), (0, 0.36, -0.05), (0, 0.15, -0.12)]), 0)
    tail = mesh("TailFin", *fin([(0, 0, 0.05), (0, 0.30, -0.22), (0, 0.02, -0.08),
                                 (0, -0.18, -0.18)]), 0)
    side_l = mesh("SideFinLeft", *fin([(0.12, -0.06, 0.2), (0.34, -0.16, 0.02),
                                       (0.12, -0.08, 0.06)]), 0)
    side_r = mesh("SideFinRight", *fin([(-0.12, -0.06, 0.2), (-0.34, -0.16, 0.02),
                                        (-0.12, -0.08, 0.06)]), 0)
    eye = mesh("Eye", *octahedron(0.022), 1)

    spine_z = [0.35, 0.05, -0.25, -0.5]
    nodes = [
        {"name": "Shark", "children": [1, 6]},                                  # 0
        {"name": "Head", "translation": [0, 0, spine_z[0]], "children": [2, 7, 8, 9, 10]},  # 1
        {"name": "Mid", "translation": [0, 0, spine_z[1] - spine_z[0]], "children": [3, 11]},
        {"name": "Rear", "translation": [0, 0, spine_z[2] - spine_z[1]], "children": [4]},
        {"name": "Tail", "translation": [0, 0, spine_z[3] - spine_z[2]], "children": [5]},
        {"name": "TailFin", "mesh": tail},                                       # 5
        {"name": "Body", "mesh": body_mesh, "skin": 0},                          # 6
        {"name": "EyeLeft", "mesh": eye, "translation": [0.085, 0.05, 0.06]},    # 7
        {"name": "EyeRight", "mesh": eye, "translation": [-0.085, 0.05, 0.06]},  # 8
        {"name": "SideFinLeft", "mesh": side_l, "translation": [0, 0, -spine_z[0]]},
        {"name": "SideFinRight", "mesh": side_r, "translation": [0, 0, -spine_z[0]]},
        {"name": "DorsalFin", "mesh": dorsal, "translation": [0, 0, -spine_z[1]]},  # 11
    ]
    joints = [0, 1, 2, 3, 4]
    # Inverse bind matrices: each joint sits at (0, 0, z) in model space with no rotation.
    world_z = [0.0] + spine_z
    ibm = []
    for z in world_z:
        ibm.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -z, 1))
    skin = {"name": "SharkSkin", "joints": joints, "skeleton": 0,
            "inverseBindMatrices": buf.add("16f", ibm, "MAT4", 5126)}

    # Swim: the spine sways in a travelling wave, 1.2 s, looping.
    keys = [i * 0.1 for i in range(13)]
    t_in = buf.add("f", keys, "SCALAR", 5126, minmax=True)
    channels, samplers = [], []
    for j, (node, amp, phase) in enumerate(((1, 6, 0.0), (2, 10, 0.8), (3, 16, 1.6),
                                            (4, 22, 2.4))):
        rot = [yaw_quat(amp * math.sin(2 * math.pi * k / 1.2 - phase)) for k in keys]
        samplers.append({"input": t_in, "output": buf.add("4f", rot, "VEC4", 5126),
                         "interpolation": "LINEAR"})
        channels.append({"sampler": j, "target": {"node": node, "path": "rotation"}})
    swim = {"name": "Swim", "channels": channels, "samplers": samplers}

    # Jump: the fish leaps out of the water and dives back, 1.6 s.
    jkeys = [i * 0.2 for i in range(9)]
    j_in = buf.add("f", jkeys, "SCALAR", 5126, minmax=True)
    height = [(0.0, 0.45 * math.sin(math.pi * k / 1.6), 0.0) for k in jkeys]
    pitch = [pitch_quat(-35 * math.cos(math.pi * k / 1.6)) for k in jkeys]
    jump = {"name": "Jump", "samplers": [
        {"input": j_in, "output": buf.add("3f", height, "VEC3", 5126), "interpolation": "LINEAR"},
        {"input": j_in, "output": buf.add("4f", pitch, "VEC4", 5126), "interpolation": "LINEAR"}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                     {"sampler": 1, "target": {"node": 0, "path": "rotation"}}]}

    gltf = {
        "asset": {"version": "2.0", "generator": "wordlark samples/bundles/demo/make_model.py"},
        "scene": 0,
        "scenes": [{"name": "Shark", "nodes": [0]}],
        "nodes": nodes,
        "meshes": meshes,
        "skins": [skin],
        "animations": [swim, jump],
        "materials": [
            {"name": "SharkSkin", "pbrMetallicRoughness": {
                "baseColorFactor": [0.42, 0.52, 0.62, 1.0], "metallicFactor": 0.0}},
            {"name": "SharkEye", "pbrMetallicRoughness": {
                "baseColorFactor": [0.05, 0.05, 0.06, 1.0], "metallicFactor": 0.0}},
        ],
        "accessors": buf.accessors,
        "bufferViews": buf.views,
        "buffers": [{"byteLength": len(buf.data), "uri": "data:application/octet-stream;base64,"
                     + base64.b64encode(bytes(buf.data)).decode()}],
    }
    with open(args.out, "w") as f:
        json.dump(gltf, f, indent=1)
        f.write("\n")
    tris = len(idx) // 3
    print(f"{args.out}: body {tris} triangles, {len(nodes)} nodes")


if __name__ == "__main__":
    main()
