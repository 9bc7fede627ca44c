"""Faceted low-poly shapes as triangle lists, in glTF's frame (y up, +z the model's front).

A Shape is a list of triangles, each three points with an optional uv per point. Shapes are
built centred on the origin and placed with transforms (Xf), then merged into one mesh part.
Normals are per face (flat shading), which is what makes them read as low-poly.
"""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(v):
    n = math.sqrt(v[0] ** 2 + v[1] ** 2 + v[2] ** 2)
    return (0.0, 1.0, 0.0) if n < 1e-12 else (v[0] / n, v[1] / n, v[2] / n)


class Xf:
    """An affine transform: a 3x3 matrix m (rows) and a translation t."""

    def __init__(self, m=None, t=(0.0, 0.0, 0.0)):
        self.m = m or ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
        self.t = t

    def __matmul__(self, other):
        """self @ other applies other first."""
        m = tuple(tuple(sum(self.m[r][k] * other.m[k][c] for k in range(3)) for c in range(3))
                  for r in range(3))
        return Xf(m, self.point(other.t))

    def point(self, p):
        return tuple(sum(self.m[r][k] * p[k] for k in range(3)) + self.t[r] for r in range(3))

    def flips(self):
        m = self.m
        det = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
               - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
        return det < 0


def move(x, y, z):
    return Xf(t=(float(x), float(y), float(z)))


def scale(sx, sy=None, sz=None):
    sy = sx if sy is None else sy
    sz = sx if sz is None else sz
    return Xf(((sx, 0.0, 0.0), (0.0, sy, 0.0), (0.0, 0.0, sz)))


def turn(axis, degrees):
    """A rotation about the x, y or z axis, right-handed (glTF)."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    if axis == "x":
        return Xf(((1, 0, 0), (0, c, -s), (0, s, c)))
    if axis == "y":
        return Xf(((c, 0, s), (0, 1, 0), (-s, 0, c)))
    return Xf(((c, -s, 0), (s, c, 0), (0, 0, 1)))


def place(x=0, y=0, z=0, rx=0, ry=0, rz=0, s=1):
    """Scale, then turn about z, x, y, then move: the usual way to set a part down."""
    sc = scale(*s) if isinstance(s, tuple) else scale(s)
    return move(x, y, z) @ turn("y", ry) @ turn("x", rx) @ turn("z", rz) @ sc


class Shape:
    def __init__(self, tris=None, uvs=None):
        self.tris = tris or []
        self.uvs = uvs  # None, or one (uv, uv, uv) per triangle

    def __add__(self, other):
        if (self.uvs is None) != (other.uvs is None) and self.tris and other.tris:
            raise ValueError("cannot merge a shape with uvs and one without")
        uvs = None
        if self.uvs is not None or other.uvs is not None:
            uvs = (self.uvs or []) + (other.uvs or [])
        return Shape(self.tris + other.tris, uvs)

    def at(self, xf):
        flip = xf.flips()
        tris = []
        for a, b, c in self.tris:
            a, b, c = xf.point(a), xf.point(b), xf.point(c)
            tris.append((a, c, b) if flip else (a, b, c))
        uvs = None
        if self.uvs is not None:
            uvs = [(u[0], u[2], u[1]) if flip else u for u in self.uvs]
        return Shape(tris, uvs)

    def __len__(self):
        return len(self.tris)


def merge(shapes):
    out = Shape()
    for s in shapes:
        out = out + s
    return out


def quad(a, b, c, d):
    """Two triangles a-b-c, a-c-d, counter-clockwise seen from the front."""
    return [(a, b, c), (a, c, d)]


def box(sx, sy, sz):
    x, y, z = sx / 2, sy / 2, sz / 2
    p = [(-x, -y, -z), (x, -y, -z), (x, y, -z), (-x, y, -z),
         (-x, -y, z), (x, -y, z), (x, y, z), (-x, y, z)]
    faces = [(4, 5, 6, 7), (1, 0, 3, 2), (5, 1, 2, 6), (0, 4, 7, 3), (7, 6, 2, 3), (0, 1, 5, 4)]
    tris = []
    for f in faces:
        tris += quad(*(p[i] for i in f))
    return Shape(tris)


def wedge(sx, sy, sz):
    """A box whose top slopes from full height at -z down to nothing at +z (a roof half)."""
    x, y, z = sx / 2, sy / 2, sz / 2
    a, b, c, d = (-x, -y, -z), (x, -y, -z), (x, y, -z), (-x, y, -z)
    e, f = (-x, -y, z), (x, -y, z)
    tris = quad(b, a, d, c) + quad(e, f, c, d) + quad(a, b, f, e)
    tris += [(a, e, d), (b, c, f)]
    return Shape(tris)


def ring_points(radius, sides, y, phase=0.0):
    return [(radius * math.cos(phase + 2 * math.pi * i / sides), y,
             -radius * math.sin(phase + 2 * math.pi * i / sides)) for i in range(sides)]


def lathe(profile, sides, phase=0.0, cap_bottom=True, cap_top=True):
    """Turns a profile of (radius, y) points, bottom first, about the y axis."""
    rings = [ring_points(r, sides, y, phase) for r, y in profile]
    tris = []
    for lo, hi, (r0, _), (r1, _) in zip(rings, rings[1:], profile, profile[1:]):
        for i in range(sides):
            j = (i + 1) % sides
            if r0 > 1e-9 and r1 > 1e-9:
                tris += quad(lo[i], lo[j], hi[j], hi[i])
            elif r0 > 1e-9:
                tris.append((lo[i], lo[j], hi[i]))
            elif r1 > 1e-9:
                tris.append((lo[i], hi[j], hi[i]))
    if cap_bottom and profile[0][0] > 1e-9:
        centre = (0.0, profile[0][1], 0.0)
        tris += [(centre, rings[0][(i + 1) % sides], rings[0][i]) for i in range(sides)]
    if cap_top and profile[-1][0] > 1e-9:
        centre = (0.0, profile[-1][1], 0.0)
        tris += [(centre, rings[-1][i], rings[-1][(i + 1) % sides]) for i in range(sides)]
    return Shape(tris)


def cylinder(radius, height, sides=8, top=None):
    """Along y from -height/2 to height/2; top gives a different top radius (0: a cone)."""
    top = radius if top is None else top
    return lathe([(radius, -height / 2), (top, height / 2)], sides, math.pi / sides)


def sphere(radius, segments=8, rings=5):
    profile = [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings))
               for i in range(rings + 1)]
    return lathe(profile, segments)


def torus(radius, tube, segments=12, sides=6):
    """A ring about the y axis (a wheel lies flat; turn it to stand)."""
    tris = []

    def p(i, j):
        a = 2 * math.pi * i / segments
        b = 2 * math.pi * j / sides
        r = radius + tube * math.cos(b)
        return (r * math.cos(a), tube * math.sin(b), -r * math.sin(a))
    for i in range(segments):
        for j in range(sides):
            tris += quad(p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1))
    return Shape(tris)


def prism(outline, depth):
    """A flat outline of (x, y) points, counter-clockwise, made depth thick about z = 0.

    The outline is cut into a fan from its first point, so it must be convex or star-shaped
    from there."""
    z = depth / 2
    front = [(x, y, z) for x, y in outline]
    back = [(x, y, -z) for x, y in outline]
    n = len(outline)
    tris = []
    for i in range(1, n - 1):
        tris.append((front[0], front[i], front[i + 1]))
        tris.append((back[0], back[i + 1], back[i]))
    for i in range(n):
        j = (i + 1) % n
        tris += quad(front[i], back[i], back[j], front[j])
    return Shape(tris)


def segment(a, b, thickness, sides=6):
    """A rod from point a to point b (frame tubes, spokes, stems)."""
    d = sub(b, a)
    length = math.sqrt(d[0] ** 2 + d[1] ** 2 + d[2] ** 2)
    rod = cylinder(thickness / 2, length, sides)
    # Turn y onto d: pitch about x, then yaw about y.
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, d[1] / length)))) if length else 0.0
    mid = tuple((a[k] + b[k]) / 2 for k in range(3))
    return rod.at(move(*mid) @ turn("y", yaw) @ turn("x", pitch))


def spikes(radius, length, count, tip=0.008):
    """Studs standing out of a ball of that radius in count directions, each a thin stalk
    with a knob (a virus)."""
    out = Shape()
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(count):
        y = 1 - 2 * (i + 0.5) / count
        r = math.sqrt(1 - y * y)
        a = golden * i
        d = (r * math.cos(a), y, r * math.sin(a))
        root = tuple(radius * 0.8 * c for c in d)
        end = tuple((radius + length) * c for c in d)
        out = out + segment(root, end, tip * 1.4, 5)
        out = out + sphere(tip * 1.6, 5, 3).at(move(*end))
    return out


def screen(width, height):
    """A flat picture of width x height facing +z, with the picture's uvs: (0, 0) at its
    top-left seen from the front (a video's board)."""
    x, y = width / 2, height / 2
    a, b, c, d = (-x, -y, 0.0), (x, -y, 0.0), (x, y, 0.0), (-x, y, 0.0)
    ua, ub, uc, ud = (0.0, 1.0), (1.0, 1.0), (1.0, 0.0), (0.0, 0.0)
    return Shape([(a, b, c), (a, c, d)], [(ua, ub, uc), (ua, uc, ud)])
