#!/usr/bin/env python3
"""Runs every story generator (and the shared media's) into a temporary folder and compares
what it writes with the files committed beside it: a changed generator whose outputs were not
written again fails here. Exit status 0 when everything matches.

Usage: check-generated.py [STORY...]   (the build passes its list of packed stories; by hand,
every story folder with a generator)
"""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def stories():
    if len(sys.argv) > 1:
        return sys.argv[1:]
    # The demo bundle is packed apart and is no catalogue story.
    return sorted(d for d in os.listdir(HERE)
                  if d != "demo" and os.path.isfile(os.path.join(HERE, d, "make_model.py")))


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
    names = stories()
    stale = check("common", "make_media.py")
    for story in names:
        stale += check(story, "make_model.py")
    for line in stale:
        print(line)
    if stale:
        sys.exit("run the generators again (samples/bundles/<story>/make_model.py)")
    print("%d generators, every output as committed" % (len(names) + 1))


if __name__ == "__main__":
    main()
