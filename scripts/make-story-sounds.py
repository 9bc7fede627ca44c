#!/usr/bin/env python3
"""Writes the AR scene's button sounds, assets/Audios/Tap.wav and Capture.wav: a short soft
click for the scan and close buttons and a two-part shutter for screenshots (22.05 kHz, mono,
16-bit; the noise comes from a fixed seed, so the files are the same on every run)."""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audios")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def tap():
    n = int(RATE * 0.07)
    return [0.7 * math.exp(-i / (RATE * 0.012)) * math.sin(2 * math.pi * 1400 * i / RATE) for i in range(n)]


def capture():
    rng = random.Random(7)
    out = []
    for start, length, level in ((0.0, 0.05, 0.8), (0.09, 0.08, 0.6)):
        while len(out) < int(start * RATE):
            out.append(0.0)
        for i in range(int(length * RATE)):
            env = math.exp(-i / (RATE * length * 0.25))
            out.append(level * env * (0.6 * (rng.random() * 2 - 1) + 0.4 * math.sin(2 * math.pi * 2600 * i / RATE)))
    return out + [0.0] * int(RATE * 0.03)


write("Tap", tap())
write("Capture", capture())
print("sounds written to", os.path.normpath(OUT))
