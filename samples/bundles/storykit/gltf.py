"""A glTF 2.0 writer for the sample story models: one text file, its buffer as a data: URI.

Model collects materials, meshes (faceted parts from geometry.Shape, or a skinned mesh given
vertex by vertex), a node tree, skins and animations, and writes them in glTF's own frame.
"""
import base64
import json
import math
import struct

FLOAT, USHORT, UINT = 5126, 5123, 5125
ARRAY, ELEMENTS = 34962, 34963


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def axis_quat(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return {"x": (s, 0.0, 0.0), "y": (0.0, s, 0.0), "z": (0.0, 0.0, s)}[axis] + (math.cos(h),)


def euler(rx=0.0, ry=0.0, rz=0.0):
    """Degrees about z, then x, then y (as geometry.place turns parts), as a quaternion xyzw."""
    return quat_mul(axis_quat("y", ry), quat_mul(axis_quat("x", rx), axis_quat("z", rz)))


def quat_matrix(q):
    x, y, z, w = q
    return ((1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)),
            (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)),
            (2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)))


def face_normal(a, b, c):
    u = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    v = (c[0] - a[0], c[1] - a[1], c[2] - a[2])
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    length = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2)
    return (0.0, 1.0, 0.0) if length < 1e-12 else tuple(c / length for c in n)


class Model:
    def __init__(self, name):
        self.name = name
        self.data = bytearray()
        self.views, self.accessors = [], []
        self.nodes, self.roots = [], []
        self.meshes, self.materials, self.textures, self.images = [], [], [], []
        self.skins, self.animations = [], []

    # Buffer ------------------------------------------------------------------------------
    def _view(self, raw, target=None):
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)}
        if target:
            view["target"] = target
        self.data += raw
        self.views.append(view)
        return len(self.views) - 1

    def accessor(self, rows, kind, component=FLOAT, target=None, bounds=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        code = {FLOAT: "f", USHORT: "H", UINT: "I"}[component]
        flat = [v for row in rows for v in (row if width > 1 else (row,))]
        view = self._view(struct.pack("<%d%s" % (len(flat), code), *flat), target)
        acc = {"bufferView": view, "componentType": component, "count": len(rows), "type": kind}
        if bounds:
            acc["min"] = [min(flat[i::width]) for i in range(width)]
            acc["max"] = [max(flat[i::width]) for i in range(width)]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    # Materials ---------------------------------------------------------------------------
    def material(self, name, color, texture=None, unlit=False, blend=False, double=False):
        """color is rgba (or rgb); texture is PNG bytes, multiplied by the colour."""
        rgba = list(color) + ([1.0] if len(color) == 3 else [])
        pbr = {"baseColorFactor": [round(c, 4) for c in rgba], "metallicFactor": 0.0,
               "roughnessFactor": 0.9}
        if texture is not None:
            self.images.append({"name": name, "mimeType": "image/png",
                                "bufferView": self._view(texture)})
            self.textures.append({"source": len(self.images) - 1})
            pbr["baseColorTexture"] = {"index": len(self.textures) - 1}
        m = {"name": name, "pbrMetallicRoughness": pbr}
        if unlit:
            m["extensions"] = {"KHR_materials_unlit": {}}
        if blend:
            m["alphaMode"] = "BLEND"
        if double:
            m["doubleSided"] = True
        self.materials.append(m)
        return len(self.materials) - 1

    # Meshes ------------------------------------------------------------------------------
    def mesh(self, name, parts):
        """parts: (Shape, material) pairs, one primitive each; faces are flat-shaded."""
        prims = []
        for shape, material in parts:
            if not shape.tris:
                continue
            pos, nrm, uv = [], [], []
            for k, (a, b, c) in enumerate(shape.tris):
                n = face_normal(a, b, c)
                pos += [a, b, c]
                nrm += [n, n, n]
                if shape.uvs is not None:
                    uv += list(shape.uvs[k])
            prims.append(self._primitive(pos, nrm, uv, list(range(len(pos))), material))
        self.meshes.append({"name": name, "primitives": prims})
        return len(self.meshes) - 1

    def skinned_mesh(self, name, pos, nrm, uv, joints, weights, indices, material):
        prim = self._primitive(pos, nrm, uv, indices, material)
        prim["attributes"]["JOINTS_0"] = self.accessor(joints, "VEC4", USHORT, ARRAY)
        prim["attributes"]["WEIGHTS_0"] = self.accessor(weights, "VEC4", FLOAT, ARRAY)
        self.meshes.append({"name": name, "primitives": [prim]})
        return len(self.meshes) - 1

    def _primitive(self, pos, nrm, uv, indices, material):
        attrs = {"POSITION": self.accessor(pos, "VEC3", FLOAT, ARRAY, bounds=True),
                 "NORMAL": self.accessor(nrm, "VEC3", FLOAT, ARRAY)}
        if uv:
            attrs["TEXCOORD_0"] = self.accessor(uv, "VEC2", FLOAT, ARRAY)
        wide = UINT if len(pos) > 65535 else USHORT
        return {"attributes": attrs, "indices": self.accessor(indices, "SCALAR", wide, ELEMENTS),
                "material": material}

    def triangles(self):
        count = 0
        for m in self.meshes:
            for p in m["primitives"]:
                count += self.accessors[p["indices"]]["count"] // 3
        return count

    # Nodes -------------------------------------------------------------------------------
    def node(self, name, parent=None, mesh=None, t=None, r=None, s=None):
        """parent: a node index, or None for a root of the scene. r: a quaternion xyzw."""
        if any(n["name"] == name for n in self.nodes):
            raise ValueError("two nodes named " + name)
        n = {"name": name}
        if t is not None and any(abs(c) > 1e-9 for c in t):
            n["translation"] = [round(c, 6) for c in t]
        if r is not None and abs(r[3] - 1) > 1e-9:
            n["rotation"] = [round(c, 6) for c in r]
        if s is not None and any(abs(c - 1) > 1e-9 for c in s):
            n["scale"] = [round(c, 6) for c in s]
        if mesh is not None:
            n["mesh"] = mesh
        self.nodes.append(n)
        index = len(self.nodes) - 1
        if parent is None:
            self.roots.append(index)
        else:
            self.nodes[parent].setdefault("children", []).append(index)
        return index

    def find(self, name):
        for i, n in enumerate(self.nodes):
            if n["name"] == name:
                return i
        raise KeyError(name)

    def rest(self, index):
        n = self.nodes[index]
        return (tuple(n.get("translation", (0.0, 0.0, 0.0))),
                tuple(n.get("rotation", (0.0, 0.0, 0.0, 1.0))),
                tuple(n.get("scale", (1.0, 1.0, 1.0))))

    def parent_of(self, index):
        for i, n in enumerate(self.nodes):
            if index in n.get("children", []):
                return i
        return None

    def world(self, index):
        """The node's rest place in the model as (rotation matrix, translation); no scale."""
        chain = []
        while index is not None:
            chain.append(index)
            index = self.parent_of(index)
        m = ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
        t = (0.0, 0.0, 0.0)
        for i in reversed(chain):
            lt, lr, _ = self.rest(i)
            t = tuple(t[r] + sum(m[r][k] * lt[k] for k in range(3)) for r in range(3))
            lm = quat_matrix(lr)
            m = tuple(tuple(sum(m[r][k] * lm[k][c] for k in range(3)) for c in range(3))
                      for r in range(3))
        return m, t

    def skin(self, name, joints, skeleton):
        ibm = []
        for j in joints:
            m, t = self.world(j)
            # Inverse of a rigid place: the transposed rotation and the turned-back offset.
            it = tuple(-sum(m[k][r] * t[k] for k in range(3)) for r in range(3))
            ibm.append((m[0][0], m[0][1], m[0][2], 0.0, m[1][0], m[1][1], m[1][2], 0.0,
                        m[2][0], m[2][1], m[2][2], 0.0, it[0], it[1], it[2], 1.0))
        self.skins.append({"name": name, "joints": joints, "skeleton": skeleton,
                           "inverseBindMatrices": self.accessor(ibm, "MAT4")})
        return len(self.skins) - 1

    # Animations --------------------------------------------------------------------------
    def animation(self, name, tracks):
        """tracks: (node, path, times, values, interpolation) with path translation, rotation
        or scale."""
        samplers, channels = [], []
        for node, path, times, values, interpolation in tracks:
            kind = "VEC4" if path == "rotation" else "VEC3"
            samplers.append({"input": self.accessor(list(times), "SCALAR", bounds=True),
                             "output": self.accessor(list(values), kind),
                             "interpolation": interpolation})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        self.animations.append({"name": name, "samplers": samplers, "channels": channels})

    # Output ------------------------------------------------------------------------------
    def document(self, generator):
        doc = {"asset": {"version": "2.0", "generator": generator},
               "scene": 0, "scenes": [{"name": self.name, "nodes": self.roots}],
               "nodes": self.nodes, "meshes": self.meshes, "materials": self.materials}
        if self.images:
            doc["images"] = self.images
            doc["textures"] = self.textures
        if any("KHR_materials_unlit" in m.get("extensions", {}) for m in self.materials):
            doc["extensionsUsed"] = ["KHR_materials_unlit"]
        if self.skins:
            doc["skins"] = self.skins
        if self.animations:
            doc["animations"] = self.animations
        doc["accessors"] = self.accessors
        doc["bufferViews"] = self.views
        doc["buffers"] = [{"byteLength": len(self.data),
                           "uri": "data:application/octet-stream;base64,"
                           + base64.b64encode(bytes(self.data)).decode()}]
        return doc

    def write(self, path, generator):
        with open(path, "w") as f:
            json.dump(self.document(generator), f, indent=1)
            f.write("\n")
