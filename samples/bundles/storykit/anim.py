"""A story's animation clips, written in play order.

Each clip starts from the pose the clip it follows ended in, so a story is told as a chain of
moves ("the door swings open", "the tiger walks out") without repeating where everything
stands. When written, every clip sets every channel that any clip moves (a still channel holds
its start value), so whichever state the animator is in, the whole model is where that state
wants it. A clip also keeps its animation events (operation, argument) for the bundle.
"""
import math

from storykit.gltf import euler

PATHS = ("translation", "rotation", "scale")


def as_value(path, value):
    value = tuple(float(v) for v in value)
    if path == "rotation" and len(value) == 3:
        return euler(*value)
    return value


class Clip:
    def __init__(self, timeline, name, length, start, loop):
        self.timeline, self.name, self.length, self.loop = timeline, name, float(length), loop
        self.start = dict(start)  # (node, path) -> value
        self.tracks = {}          # (node, path) -> [(t, value)]
        self.steps = set()        # channels with stepped keys
        self.events = []          # (t, function, argument or None)

    def key(self, node, path, t, value, step=False):
        if path not in PATHS:
            raise ValueError(path)
        if not 0 <= t <= self.length + 1e-9:
            raise ValueError("%s: key at %.3f outside 0..%.3f" % (self.name, t, self.length))
        channel = (self.timeline.model.find(node), path)
        self.tracks.setdefault(channel, []).append((float(t), as_value(path, value)))
        if step:
            self.steps.add(channel)
        return self

    def keys(self, node, path, pairs, step=False):
        for t, v in pairs:
            self.key(node, path, t, v, step)
        return self

    def move(self, node, path, t0, t1, to, steps=1):
        """From where it stands at t0 (its start pose or last key) to `to` at t1."""
        channel = (self.timeline.model.find(node), path)
        frm = self.value_at(channel, t0)
        target = as_value(path, to)
        self.key(node, path, t0, frm)
        for i in range(1, steps + 1):
            f = i / steps
            if path == "rotation":
                self.key(node, path, t0 + (t1 - t0) * f, slerp(frm, target, f))
            else:
                self.key(node, path, t0 + (t1 - t0) * f,
                         tuple(a + (b - a) * f for a, b in zip(frm, target)))
        return self

    def wave(self, node, path, base, delta, period, t0=0.0, t1=None, steps_per_period=8):
        """base + delta * sin over [t0, t1] (euler degrees for rotations)."""
        t1 = self.length if t1 is None else t1
        n = max(2, int(round((t1 - t0) / period * steps_per_period)))
        for i in range(n + 1):
            t = t0 + (t1 - t0) * i / n
            s = math.sin(2 * math.pi * (t - t0) / period)
            self.key(node, path, t, tuple(b + d * s for b, d in zip(base, delta)))
        return self

    def event(self, t, function, argument=None):
        if not 0 <= t <= self.length:
            raise ValueError("%s: event %s at %.3f outside the clip" % (self.name, function, t))
        self.events.append((float(t), function, argument))
        return self

    def value_at(self, channel, t):
        keys = sorted(self.tracks.get(channel, []))
        before = [v for kt, v in keys if kt <= t + 1e-9]
        if before:
            return before[-1]
        return self.start.get(channel) or self.timeline.rest_value(channel)

    def end(self):
        out = dict(self.start)
        for channel, keys in self.tracks.items():
            out[channel] = sorted(keys, key=lambda k: k[0])[-1][1]
        return out


def slerp(a, b, f):
    dot = sum(x * y for x, y in zip(a, b))
    if dot < 0:
        b, dot = tuple(-c for c in b), -dot
    if dot > 0.9995:
        q = tuple(x + (y - x) * f for x, y in zip(a, b))
    else:
        th = math.acos(dot)
        s = math.sin(th)
        q = tuple((math.sin((1 - f) * th) * x + math.sin(f * th) * y) / s for x, y in zip(a, b))
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


class Timeline:
    def __init__(self, model):
        self.model = model
        self.clips = []

    def rest_value(self, channel):
        node, path = channel
        return self.model.rest(node)[PATHS.index(path)]

    def clip(self, name, length, after=None, loop=False):
        """A new clip that starts where `after` (a clip, or by default the last one) ended."""
        if any(c.name == name for c in self.clips):
            raise ValueError("two clips named " + name)
        base = after if after is not None else (self.clips[-1] if self.clips else None)
        start = base.end() if base is not None else {}
        c = Clip(self, name, length, start, loop)
        self.clips.append(c)
        return c

    def write(self):
        """Adds every clip to the model as a glTF animation."""
        channels = set()
        for c in self.clips:
            channels |= set(c.tracks)
        for c in self.clips:
            tracks = []
            for channel in sorted(channels):
                node, path = channel
                keys = sorted(c.tracks.get(channel, []), key=lambda k: k[0])
                start = c.start.get(channel) or self.rest_value(channel)
                if not keys:
                    keys = [(0.0, start)]
                if keys[0][0] > 1e-6:
                    keys.insert(0, (0.0, start))
                if keys[-1][0] < c.length - 1e-6:
                    keys.append((c.length, keys[-1][1]))
                # One value a time: the last key written at a time wins.
                merged = {}
                for t, v in keys:
                    merged[round(t, 5)] = v
                times = sorted(merged)
                values = [tuple(round(x, 6) for x in merged[t]) for t in times]
                tracks.append((node, path, times, values,
                               "STEP" if channel in c.steps else "LINEAR"))
            self.model.animation(c.name, tracks)


def puffs(clip, names, base, rise, t0=0.0):
    """Puffs (smoke, steam) rising one after another from base by rise, swelling and shrinking
    back to nothing on the way; their motion wraps at the clip's end, so a looping clip puffs
    on."""
    period = clip.length - t0
    steps = max(4, int(period / 0.1))
    for i, name in enumerate(names):
        for k in range(steps + 1):
            t = t0 + period * k / steps
            f = (k / steps + i / len(names)) % 1.0
            clip.key(name, "translation", t, tuple(b + r * f for b, r in zip(base, rise)))
            size = math.sin(math.pi * f)
            clip.key(name, "scale", t, (size, size, size))
