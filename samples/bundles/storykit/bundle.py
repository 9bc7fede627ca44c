"""A story's bundle.json: the model placed from its glTF, with the script, the dialogue, the
animator and its controller on the model's root, colliders and sounds on named parts, and the
on-screen hints the script shows.

Media names: "media/<story>.gltf" and the story's own files ("media/skin-sad.png") come from
the story's folder, "media/common/..." from samples/bundles/common, "media/voices/<id>.wav"
from samples/voices (stage.py gathers them).
"""
import json
import os

from storykit.gltf import quat_matrix
from storykit.story import BUNDLES

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def text(value, size=48, color="#FFFFFF"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4,
                                       "color": color, "raycastTarget": False}}


def image(sprite=None, color="#FFFFFF"):
    fields = {"color": color, "raycastTarget": False}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def overlay(name, children, order=10, shown=True):
    """A screen canvas of its own, drawn over the camera picture; its pieces take no taps, so
    that taps on the model behind them count as taps on the model. One the story's script
    hides at its start is not shown: the model's first frame comes before the script's, and
    the overlay would flash over the model as it appears."""
    canvas = {"name": name, "rect": FULL,
              "components": [{"type": "Canvas", "fields": {"sortingOrder": order}},
                             {"type": "CanvasScaler", "fields": {
                                 "referenceResolution": [1080, 1920],
                                 "matchWidthOrHeight": 0.5}}],
              "children": children}
    if not shown:
        canvas["active"] = False
    return canvas


def hint(name, label, icon):
    """A gesture hint: a band low on the screen with the gesture's picture and its label;
    hidden until a step shows it."""
    return overlay(name, [{
        "name": "Band", "rect": rect((0.5, 0), (0, 330), (860, 190)),
        "components": [image(color="#00000070")],
        "children": [
            {"name": "Icon", "rect": rect((0, 0.5), (110, 0), (150, 150)),
             "components": [image("media/common/" + icon)]},
            {"name": "Label", "rect": rect((0.5, 0.5), (70, 0), (640, 160)),
             "components": [text(label)]}]}], shown=False)


class Bundle:
    def __init__(self, story):
        self.story = story
        self.model = story.model
        self.assets = {}
        self.components = []   # on the model's root
        self.parts = {}        # node name -> components added to it
        self.hidden = set()    # node names that start hidden
        self.children = []     # objects of the bundle's own below the root (hints, panels)

    # Parts ------------------------------------------------------------------------------
    def add(self, node, component):
        self.model.find(node)  # the node must exist
        self.parts.setdefault(node, []).append(component)

    def hide(self, *nodes):
        """Parts the story's script hides at its start come hidden, as overlays do: the model's
        first frame comes before the script's."""
        for node in nodes:
            self.model.find(node)
            self.hidden.add(node)

    def box_collider(self, node, pad=0.004):
        """A box around everything drawn below the node, in the node's own frame."""
        lo, hi = self.bounds(node)
        centre = [(a + b) / 2 for a, b in zip(lo, hi)]
        size = [b - a + 2 * pad for a, b in zip(lo, hi)]
        centre[0] = 0.0 - centre[0]  # the engine's frame mirrors glTF's x
        self.add(node, {"type": "BoxCollider", "fields": {
            "center": [round(c, 4) + 0.0 for c in centre], "size": [round(c, 4) for c in size]}})

    def letters(self, word):
        """Each letter block a tap target that says its letter."""
        for ch in word:
            self.box_collider(ch)
            self.sound(ch, "media/voices/letter-%s.wav" % ch.lower())

    def tappable(self, node, sound):
        self.box_collider(node)
        self.sound(node, "media/common/%s.wav" % sound)

    def sound(self, node, media):
        self.add(node, {"type": "AudioSource", "fields": {"clip": media, "playOnAwake": False}})

    def bounds(self, node):
        top = self.model.find(node)
        pts = []

        def walk(index, m, t):
            if index in self.story.shapes:
                for tri in self.story.shapes[index].tris:
                    for p in tri:
                        pts.append([sum(m[r][k] * p[k] for k in range(3)) + t[r]
                                    for r in range(3)])
            for child in self.model.nodes[index].get("children", []):
                ct, cr, cs = self.model.rest(child)
                cm = quat_matrix(cr)
                m2 = [[sum(m[r][k] * cm[k][c] * cs[c] for k in range(3)) for c in range(3)]
                      for r in range(3)]
                t2 = [sum(m[r][k] * ct[k] for k in range(3)) + t[r] for r in range(3)]
                walk(child, m2, t2)
        walk(top, [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [0, 0, 0])
        if not pts:
            raise ValueError(node + " draws nothing to collide with")
        return ([min(p[i] for p in pts) for i in range(3)],
                [max(p[i] for p in pts) for i in range(3)])

    # The root's components ----------------------------------------------------------------
    def script(self, type_name, fields=None):
        self.components.append({"type": type_name, "fields": fields or {}})

    def dialogue(self, **fields):
        infos = []
        for line in self.story.lines:
            if line[0] == "role":
                stem = "media/voices/%s-%d-" % (self.story.name, line[1])
                infos.append({"audioClip_en": stem + "en.wav", "audioClip_cn": stem + "zh.wav"})
            else:
                infos.append({"text_en": line[1], "text_cn": line[2]})
        values = {"bAutoScale": True, "minScale": 0.3, "maxScale": 1.5}
        values.update(fields)
        values["dialogureInfos"] = infos
        self.components.append({"type": "DialogueBase", "fields": values})

    def animator(self, controller):
        name = self.story.name.capitalize() + "Anim"
        document, clips = controller.document(self.gltf(), name)
        for clip, asset in clips.items():
            if clip in self.assets or clip in (name, self.story.name):
                raise ValueError("clip asset %s takes another asset's name" % clip)
            self.assets[clip] = asset
        self.assets[name] = {"controller": document}
        self.components.append({"type": "Animator", "fields": {"controller": name}})

    # Output ---------------------------------------------------------------------------------
    def gltf(self):
        return "media/%s.gltf" % self.story.name

    def tree(self):
        """The entries that add to the model's nodes, nested as the nodes are."""
        def entry(index):
            n = self.model.nodes[index]
            kids = [entry(c) for c in n.get("children", [])]
            kids = [k for k in kids if k]
            comps = self.parts.get(n["name"], [])
            hidden = n["name"] in self.hidden
            if not comps and not kids and not hidden:
                return None
            e = {"name": n["name"]}
            if hidden:
                e["active"] = False
            if comps:
                e["components"] = comps
            if kids:
                e["children"] = kids
            return e
        return [e for e in (entry(r) for r in self.model.roots) if e]

    # The story brings its own sun: from above, behind the child's shoulder (the model faces
    # the camera), so that it reads in any scene.
    SUN = {"name": "Sun", "transform": {"localRotation": [0.1094, 0.8754, -0.4082, 0.2346]},
           "components": [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}}]}

    def document(self):
        model = {"gltf": self.gltf(), "name": self.story.name, "components": self.components,
                 "children": self.tree() + [self.SUN] + self.children}
        assets = dict(self.assets)
        assets[self.story.name] = {"model": model}
        return {"bundle": 1, "assets": assets}

    def write(self, out=None):
        out = out or os.path.join(BUNDLES, self.story.name, "bundle.json")
        with open(out, "w", encoding="utf-8") as f:
            json.dump(self.document(), f, indent=1, ensure_ascii=False)
            f.write("\n")


class Controller:
    """States stepped by "Next" (or the story's other parameters), built on the story's clips
    (the glTF's animations; a state whose clip calls operations plays a clip asset over it).

    then(a, b): a plays once and goes on to b. wait(a, condition, b): a plays once with its
    events, then waits in "<a>Idle" (the clip of that name, else a's own looped, without
    events) until the condition holds, and goes on to b; the condition is tested from a too,
    so a step done before a's motion ends goes on at once."""

    def __init__(self, story, parameters=(("Next", "bool"),)):
        self.story = story
        self.parameters = [{"name": n, "type": t} for n, t in parameters]
        self.states, self.transitions = [], []

    def clip(self, name):
        for c in self.story.timeline.clips:
            if c.name == name:
                return c
        raise KeyError(name)

    def state(self, name, clip=None, loop=None, events=True):
        if any(s["name"] == name for s in self.states):
            return
        c = self.clip(clip or name)
        s = {"name": name, "clip": c.name, "loop": bool(c.loop if loop is None else loop)}
        if events and c.events:
            s["events"] = [_event(e) for e in sorted(c.events, key=lambda e: e[0])]
        self.states.append(s)

    def chain(self, *steps):
        """A story's run of states in order: "A" plays once and goes on, "A?" waits for "Next"
        (as wait does); the last one ends the story (last)."""
        names = [n.rstrip("?") for n in steps]
        for step, name, following in zip(steps, names, names[1:]):
            if step.endswith("?"):
                self.wait(name, "Next", following)
            else:
                self.then(name, following)
        self.last(names[-1])

    def then(self, a, b):
        self.state(a, loop=False)
        self.transitions.append({"from": a, "to": b, "exitTime": 1})

    def wait(self, a, conditions, b):
        self.state(a, loop=False)
        idle = a + "Idle"
        if any(c.name == idle for c in self.story.timeline.clips):
            self.state(idle, loop=True)
        else:
            self.state(idle, a, loop=True, events=False)
        self.transitions.append({"from": a, "to": idle, "exitTime": 1})
        for frm in (a, idle):
            self.when(frm, conditions, b)

    def when(self, a, conditions, b):
        self.transitions.append({"from": a, "to": b, "conditions": _conditions(conditions)})

    def last(self, a):
        """The story's final state: plays once (its events end the dialogue) and stays."""
        self.state(a, loop=False)

    def document(self, gltf, name):
        """The controller, and the clip assets of the states whose clips call operations: the
        glTF animation with the events (a model file has none), named after the state."""
        states, clips = [], {}
        for s in self.states:
            s = dict(s)
            base = gltf + "#" + s["clip"]
            events = s.pop("events", None)
            if events:
                clips[s["name"]] = {"clip": {"base": base, "events": events}}
                s["clip"] = s["name"]
            else:
                s["clip"] = base
            states.append(s)
        return ({"name": name, "parameters": self.parameters, "states": states,
                 "defaultState": self.states[0]["name"], "transitions": self.transitions}, clips)


def _event(e):
    t, function, arg = e
    out = {"time": round(t, 4), "function": function}
    if isinstance(arg, str):
        out["text"] = arg
    elif isinstance(arg, int):
        out["int"] = arg
    elif isinstance(arg, float):
        out["float"] = arg
    return out


def _conditions(conditions):
    """"Next" (a bool that must be true) or ("Dir", "equals", 1)."""
    if isinstance(conditions, str):
        return [{"parameter": conditions, "mode": "true"}]
    name, mode, value = conditions
    return [{"parameter": name, "mode": mode, "value": value}]
