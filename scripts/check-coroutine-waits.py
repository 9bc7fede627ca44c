#!/usr/bin/env python3
"""Fails when a routine awaits a holding wait written as a temporary in the co_await itself
(`co_await WaitUntil{...}`, `co_await WaitAsync(op)`): GCC 12 destroys such an awaiter twice,
so a captured or held shared pointer is released once too often and freed while still in use.
Await the wait by name, or an operation directly (`co_await op;`)."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FOLDERS = ["platform", "shell", "content", "scan", "scenes", "dialogue", "ads", "app", "tools",
           "tests", "bench", "fuzz"]
# The waits that own something; NextFrame, WaitForSeconds and WaitForEndOfFrame hold nothing.
PATTERN = re.compile(r"co_await\s+(WaitUntil|WaitAsync)\s*[({]")


def main():
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for n, line in enumerate(f, 1):
                        if PATTERN.search(line):
                            found.append("%s:%d: %s" % (os.path.relpath(path, ROOT), n, line.strip()))
    for line in found:
        print(line)
    if found:
        print("coroutine waits: await these by name (see the comment above WaitUntil in "
              "platform/engine/core/Routine.h)", file=sys.stderr)
        return 1
    print("coroutine waits: none awaited as a temporary")
    return 0


if __name__ == "__main__":
    sys.exit(main())
