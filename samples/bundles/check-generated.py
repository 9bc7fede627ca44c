#!/usr/bin/env python3
"""Runs every story generator (and the shared media's) into a temporary folder and compares
what it writes with the files committed beside it: a changed generator whose outputs were not
written again fails here. Exit status 0 when everything matches.

Usage: check-generated.py
"""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
STORIES = ("shark", "tiger", "frog", "pie", "bike", "cabin", "map", "shoe",
           "robot", "star", "track", "coat",
           "pen", "sled", "movie",
           "kite", "plane", "giant", "cradle",
           "dinner", "bottle", "happy", "moon")


def check(folder, script):
    stale = []
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, folder, script), out], check=True,
                       stdout=subprocess.DEVNULL)
        written = sorted(os.listdir(out))
        if not written:
            stale.append(folder + ": the generator wrote nothing")
        for name in written:
            committed = os.path.join(HERE, folder, name)
            if not os.path.isfile(committed):
                stale.append("%s/%s is not committed" % (folder, name))
            elif not filecmp.cmp(committed, os.path.join(out, name), shallow=False):
                stale.append("%s/%s differs from what %s writes" % (folder, name, script))
    return stale


def main():
    stale = check("common", "make_media.py")
    for story in STORIES:
        stale += check(story, "make_model.py")
    for line in stale:
        print(line)
    if stale:
        sys.exit("run the generators again (samples/bundles/<story>/make_model.py)")
    print("%d generators, every output as committed" % (len(STORIES) + 1))


if __name__ == "__main__":
    main()
