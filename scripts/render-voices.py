#!/usr/bin/env python3
"""Speaks lines with espeak-ng into WAV files with their transcripts beside them.

Usage: scripts/render-voices.py [LINES [OUT_DIR]]   (default samples/voices/lines.txt, its folder)

LINES has one line a row, tab-separated: id, language (en or zh), text, and optionally an
espeak-ng voice. Each row gives OUT_DIR/<id>.wav (16 kHz mono 16-bit) and OUT_DIR/<id>.txt
(the text). English uses the Klatt voice at 180 words a minute: of espeak-ng's voices it is the
one PocketSphinx's general model recognises best (about 0.8 of the words of short phrases).
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOICES = {"en": ("en-us+klatt", "180"), "zh": ("cmn", "150")}
SAFE_ID = re.compile(r"^[A-Za-z0-9][A-Za-z0-9_-]*$")


def rows(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) not in (3, 4) or fields[1] not in VOICES or not SAFE_ID.match(fields[0]):
                sys.exit(f"{path}:{number}: want id, en|zh, text [, voice] separated by tabs")
            yield fields


def main():
    lines = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "samples/voices/lines.txt")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.abspath(lines))
    os.makedirs(out, exist_ok=True)
    for fields in rows(lines):
        name, language, text = fields[:3]
        voice, speed = VOICES[language]
        if len(fields) == 4:
            voice = fields[3]
        with tempfile.TemporaryDirectory() as tmp:
            spoken = os.path.join(tmp, "spoken.wav")
            subprocess.run(["espeak-ng", "-v", voice, "-s", speed, "-w", spoken, "--", text],
                           check=True)
            subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", spoken,
                            "-ar", "16000", "-ac", "1", "-c:a", "pcm_s16le", "-map_metadata",
                            "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact",
                            os.path.join(out, name + ".wav")], check=True)
        with open(os.path.join(out, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(text + "\n")
        print(f"{name}.wav: {text}")


if __name__ == "__main__":
    main()
