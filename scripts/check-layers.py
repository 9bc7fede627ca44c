#!/usr/bin/env python3
"""Fails when an include points up the layers or across engine/desktop folders the wrong way.

Layers, lowest first: platform/engine, platform/services, the app folders, platform/desktop,
then app/ and tools/ on top. Inside the engine and the desktop, folders form a fixed order too.
The portable layers also must not include a desktop-only library's headers.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_DIRS = ["shell", "content", "scan", "scenes", "dialogue", "ads"]
APP_FILES = ["app/ClassRegistration", "app/AppState"]

# folder -> folders it may include (its own always allowed). runtime holds the Engine, the owner
# of every system below it; core reaches its own part of the engine through the scene.
ENGINE = {
    "core": [],
    "input": ["core"],
    "media": ["core"],
    "world": ["core"],
    "anim": ["core", "world"],
    "model": ["core", "world", "anim"],
    "bundle": ["core", "world", "anim", "media", "model"],
    "ui": ["core", "input", "anim"],
    "runtime": ["core", "input", "anim", "media", "world", "model", "bundle", "ui"],
}
DESKTOP = {
    "render": [],
    "net": [],
    "bundle": [],
    "media": ["render"],
    "ar": ["render", "media"],
    "ads": [],
    "device": ["render", "media", "net", "ar", "bundle", "ads"],
    "script": ["render", "media", "net", "ar", "device", "bundle", "ads"],
}
DESKTOP_ONLY_HEADERS = re.compile(
    r"^(SDL|curl/|microhttpd|ft2build|freetype|hb|harfbuzz|png|turbojpeg|jpeglib|libav|libsw|"
    r"fontconfig|GL|GLES|EGL|pocketsphinx|sphinxbase|zip\.h|zipconf)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path):
    if path.startswith("platform/engine/"):
        return "engine"
    if path.startswith("platform/services/"):
        return "services"
    if path.startswith("platform/desktop/"):
        return "desktop"
    if any(path.startswith(d + "/") for d in APP_DIRS):
        return "app"
    if any(path.rsplit(".", 1)[0] == f for f in APP_FILES):
        return "app"
    if path.startswith("app/") or path.startswith("tools/"):
        return "top"
    return None


ALLOWED = {
    "engine": {"engine"},
    "services": {"engine", "services"},
    "app": {"engine", "services", "app"},
    "desktop": {"engine", "services", "desktop"},
    "top": {"engine", "services", "app", "desktop", "top"},
}
PORTABLE = {"engine", "services", "app"}


def folder_rule(path, target, base, rules):
    if not (path.startswith(base) and target.startswith(base)):
        return None
    src = path[len(base):].split("/")[0]
    dst = target[len(base):].split("/")[0]
    if src not in rules:
        return f"{path}: folder {base}{src} is not in the folder order"
    if dst != src and dst not in rules[src]:
        return f"{path}: {base}{src} may not include {target}"
    return None


def cycles(rules, base):
    """Folder orders must be orders: no folder may reach itself through the table."""
    errors = []
    for start in rules:
        seen, todo = set(), list(rules[start])
        while todo:
            f = todo.pop()
            if f == start:
                errors.append(f"folder order: {base}{start} reaches itself")
                break
            if f not in seen:
                seen.add(f)
                todo.extend(rules.get(f, []))
    return errors


def main():
    errors = cycles(ENGINE, "platform/engine/") + cycles(DESKTOP, "platform/desktop/")
    for top in ["platform", "app", "tools"] + APP_DIRS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                layer = layer_of(path)
                if layer is None:
                    continue
                with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                    text = f.read()
                for kind, target in INCLUDE.findall(text):
                    if kind == "<":
                        if layer in PORTABLE and DESKTOP_ONLY_HEADERS.match(target):
                            errors.append(f"{path}: portable layer includes <{target}>")
                        continue
                    tl = layer_of(target)
                    if tl is None:
                        errors.append(f"{path}: includes {target}, outside every layer")
                        continue
                    if tl not in ALLOWED[layer]:
                        errors.append(f"{path}: {layer} layer includes {target} ({tl} layer)")
                    for base, rules in (("platform/engine/", ENGINE), ("platform/desktop/", DESKTOP)):
                        e = folder_rule(path, target, base, rules)
                        if e:
                            errors.append(e)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"{len(errors)} layering error(s)", file=sys.stderr)
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
