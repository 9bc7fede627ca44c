#!/usr/bin/env python3
"""Checks that the committed voices in samples/voices are what render-voices.py makes of
lines.txt: every line has its WAV (16 kHz mono 16-bit) and a transcript that is the line's text,
and no WAV or transcript is left without a line. Exit status 0 when everything matches.

Usage: scripts/check-voices.py [--render]

--render also speaks every line again into a temporary folder and compares the WAVs byte for
byte (espeak-ng and ffmpeg are deterministic here; it takes about 15 s, most of it ffmpeg's).
"""
import filecmp
import importlib.util
import os
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOICES = os.path.join(ROOT, "samples", "voices")
LINES = os.path.join(VOICES, "lines.txt")
RENDER = os.path.join(ROOT, "scripts", "render-voices.py")


def render_module():
    spec = importlib.util.spec_from_file_location("render_voices", RENDER)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def check_committed(rows):
    stale = []
    names = set()
    for fields in rows:
        name, text = fields[0], fields[2]
        names.add(name)
        wav = os.path.join(VOICES, name + ".wav")
        txt = os.path.join(VOICES, name + ".txt")
        if not os.path.isfile(wav):
            stale.append(name + ".wav is not committed")
        else:
            with wave.open(wav) as w:
                if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (16000, 1, 2):
                    stale.append(name + ".wav is not 16 kHz mono 16-bit")
        if not os.path.isfile(txt):
            stale.append(name + ".txt is not committed")
        else:
            with open(txt, encoding="utf-8") as f:
                if f.read() != text + "\n":
                    stale.append(name + ".txt is not the text of its line")
    for file in sorted(os.listdir(VOICES)):
        stem, ext = os.path.splitext(file)
        if ext in (".wav", ".txt") and file != "lines.txt" and stem not in names:
            stale.append(file + " has no line in lines.txt")
    return stale


def check_rendered():
    stale = []
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, RENDER, LINES, out], check=True,
                       stdout=subprocess.DEVNULL)
        for file in sorted(os.listdir(out)):
            committed = os.path.join(VOICES, file)
            if os.path.isfile(committed) and not filecmp.cmp(committed, os.path.join(out, file),
                                                             shallow=False):
                stale.append(file + " differs from what render-voices.py writes")
    return stale


def main():
    rows = list(render_module().rows(LINES))
    stale = check_committed(rows)
    if "--render" in sys.argv[1:]:
        stale += check_rendered()
    for line in stale:
        print(line, file=sys.stderr)
    if stale:
        sys.exit("samples/voices: run scripts/render-voices.py")
    print("%d voice lines, every one as committed" % len(rows))


if __name__ == "__main__":
    main()
