"""One story's model as it is built: named parts in a tree, materials by name, letter blocks,
its clips in play order, and the role lines it speaks (their clips' lengths follow the voices).
"""
import os

from storykit.anim import Timeline
from storykit.geometry import merge
from storykit.gltf import Model, euler
from storykit.letters import letter_block
from storykit.media import wav_seconds

BUNDLES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOICES = os.path.join(os.path.dirname(BUNDLES), "voices")
LANGUAGES = ("en", "zh")


class Story:
    # The dioramas are built about 0.9 units across; this brings them to 0.4 m on a plane of
    # a metre (the size placement gives scale 1 to), which a phone held over a table sees whole.
    SCALE = 0.45

    def __init__(self, name, root):
        """name: the story's file name ("tiger"); root: the name of the model's top node."""
        self.name = name
        self.model = Model(root)
        self.timeline = Timeline(self.model)
        self.root = self.model.node(root, s=(self.SCALE,) * 3)
        self._materials = {}
        self.colors = {}
        self.shapes = {}  # node index -> its mesh's shape, for colliders
        self.lines = []   # the dialogue in speaking order: ("role", n) or ("user", en, zh)

    # Materials and parts -----------------------------------------------------------------
    def paint(self, name, color, **kw):
        """Declares a material once; parts name it."""
        if name in self._materials:
            raise ValueError("two materials named " + name)
        self._materials[name] = self.model.material(name, color, **kw)
        self.colors[name] = color

    def node(self, parent):
        return self.root if parent is None else self.model.find(parent)

    def group(self, name, parent=None, t=None, r=None, s=None):
        return self.model.node(name, self.node(parent), t=t, r=_rot(r), s=_scale(s))

    def part(self, name, parts, parent=None, t=None, r=None, s=None):
        """A node with a mesh of its own: parts are (Shape, material name) pairs."""
        mesh = self.model.mesh(name, [(shape, self._materials[m]) for shape, m in parts])
        index = self.model.node(name, self.node(parent), mesh=mesh, t=t, r=_rot(r), s=_scale(s))
        self.shapes[index] = merge([shape for shape, _ in parts])
        return index

    def letter(self, ch, parent=None, t=None, r=None, block="Block", ink="Ink", side=0.1, s=None):
        """A letter block: a node named after its letter, as letter steps tap it."""
        cube, face = letter_block(ch, side)
        return self.part(ch, [(cube, block), (face, ink)], parent, t, r, s)

    # Clips and voices --------------------------------------------------------------------
    def clip(self, name, length, after=None, loop=False):
        return self.timeline.clip(name, length, after, loop)

    @staticmethod
    def voice(line_id):
        """The longest of a role line's voices, in seconds."""
        return max(wav_seconds(os.path.join(VOICES, "%s-%s.wav" % (line_id, lang)))
                   for lang in LANGUAGES)

    def spoken(self, name, line, motion, at=0.0, after=None, pad=0.8):
        """A clip that speaks the role line <story>-<line> (the dialogue's next line) at `at`
        and lasts at least until the longer of its voices has ended."""
        if ("role", line) in self.lines or line != 1 + sum(k[0] == "role" for k in self.lines):
            raise ValueError("%s: role line %d out of turn" % (name, line))
        self.lines.append(("role", line))
        length = max(motion, at + self.voice("%s-%d" % (self.name, line)) + pad)
        return self.clip(name, round(length, 2), after).event(at, "Speaking")

    def reading(self, name, length, en, zh, after=None):
        """A clip that shows the child the next line to read (the dialogue's next line)."""
        self.lines.append(("user", en, zh))
        return self.clip(name, length, after).event(0, "Speaking")

    def write(self, out=None):
        self.timeline.write()
        out = out or os.path.join(BUNDLES, self.name, self.name + ".gltf")
        self.model.write(out, "wordlark samples/bundles/%s/make_model.py" % self.name)
        print("%s: %d triangles, %d nodes, %d clips" % (
            os.path.relpath(out, os.path.dirname(BUNDLES)), self.model.triangles(),
            len(self.model.nodes), len(self.timeline.clips)))


def _rot(r):
    if r is None:
        return None
    return euler(*r) if len(r) == 3 else tuple(r)


def _scale(s):
    if s is None:
        return None
    return (s, s, s) if isinstance(s, (int, float)) else tuple(s)


def generate(name, root, parts, clips, bundle, before=None):
    """A story generator's whole run: builds the model (each of parts in turn, then clips),
    writes <name>.gltf and bundle.json into the folder the command line names, or the story's
    own folder. before(out) writes what else the story holds (its pictures) first."""
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(BUNDLES, name)
    if before:
        before(out)
    s = Story(name, root)
    for part in parts:
        part(s)
    clips(s)
    s.write(os.path.join(out, name + ".gltf"))
    bundle(s).write(os.path.join(out, "bundle.json"))
