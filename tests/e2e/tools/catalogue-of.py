#!/usr/bin/env python3
"""Copies the app's assets into OUT with a catalogue of COUNT stories, in id order: the real
catalogue's entries, and for each id from 1 to COUNT it lacks a stand-in that borrows a real
entry's pictures under the title "Story <id>". Runs that need a catalogue of a given size
(the carousel's loop) start the app with --assets OUT.

Usage: catalogue-of.py COUNT OUT
"""
import json
import os
import shutil
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets")


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: catalogue-of.py COUNT OUT")
    count, out = int(sys.argv[1]), sys.argv[2]
    shutil.copytree(ASSETS, out, dirs_exist_ok=True)
    with open(os.path.join(ASSETS, "storycfg.json"), encoding="utf-8") as f:
        real = json.load(f)["story"]
    by_id = {s["id"]: s for s in real}
    if len(by_id) > count:
        sys.exit("the catalogue already holds %d stories" % len(by_id))
    stories = []
    for i in range(1, count + 1):
        if i in by_id:
            stories.append(by_id[i])
            continue
        stand_in = dict(real[i % len(real)])
        stand_in.update({"id": i, "title": "Story %d" % i, "filename": "story%d" % i})
        stories.append(stand_in)
    stories += [s for s in real if s["id"] > count]
    with open(os.path.join(out, "storycfg.json"), "w", encoding="utf-8") as f:
        json.dump({"story": stories}, f, ensure_ascii=False, indent=1)
    print("%s: %d stories (%d stand-ins)" % (out, len(stories), len(stories) - len(real)))


if __name__ == "__main__":
    main()
