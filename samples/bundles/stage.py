#!/usr/bin/env python3
"""Gathers one story bundle's source folder: bundle.json and every media entry it names.

Usage: stage.py STORY OUT_DIR

The media a bundle.json names ("media/...", inside a text; "#..." names a part of a glTF) come
from: media/voices/<id>.wav -> samples/voices/<id>.wav, media/common/<file> ->
samples/bundles/common/<file>, media/<file> -> samples/bundles/<story>/<file>. OUT_DIR is
emptied first, so it holds exactly the bundle (what `wordlark-content bundle pack` reads).
"""
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = os.path.dirname(HERE)
SAFE = re.compile(r"^[a-z][a-z0-9_-]*$")


def names(value, out):
    """Every "media/..." text anywhere in the document."""
    if isinstance(value, str):
        if value.startswith("media/"):
            out.add(value.split("#", 1)[0])
    elif isinstance(value, list):
        for v in value:
            names(v, out)
    elif isinstance(value, dict):
        for v in value.values():
            names(v, out)
    return out


def source_of(story, entry):
    parts = entry.split("/")
    if any(p in ("", ".", "..") for p in parts):
        raise ValueError("unsafe media name " + entry)
    if parts[1] == "voices" and len(parts) == 3:
        return os.path.join(SAMPLES, "voices", parts[2])
    if parts[1] == "common":
        return os.path.join(HERE, "common", *parts[2:])
    return os.path.join(HERE, story, *parts[1:])


def main():
    if len(sys.argv) != 3 or not SAFE.match(sys.argv[1]):
        sys.exit("usage: stage.py STORY OUT_DIR")
    story, out = sys.argv[1], sys.argv[2]
    document = os.path.join(HERE, story, "bundle.json")
    with open(document, encoding="utf-8") as f:
        media = sorted(names(json.load(f), set()))
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    shutil.copyfile(document, os.path.join(out, "bundle.json"))
    missing = []
    for entry in media:
        src = source_of(story, entry)
        if not os.path.isfile(src):
            missing.append("%s (from %s)" % (entry, os.path.relpath(src, SAMPLES)))
            continue
        dst = os.path.join(out, *entry.split("/"))
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(src, dst)
    if missing:
        sys.exit("%s: missing media: %s" % (story, ", ".join(missing)))
    print("%s: bundle.json and %d media in %s" % (story, len(media), out))


if __name__ == "__main__":
    main()
