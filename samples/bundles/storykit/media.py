"""Pictures and sounds made from code: a small RGBA canvas written as PNG, and tones as WAV.

Both write the same bytes every run, so the files committed beside a generator can be checked
against it.
"""
import math
import struct
import wave
import zlib


class Canvas:
    def __init__(self, width, height, color=(255, 255, 255, 255)):
        self.w, self.h = width, height
        self.px = [list(color) for _ in range(width * height)]

    def set(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(color)

    def fill(self, fn):
        """fn(u, v) -> rgba for every pixel, u and v in 0..1 (v = 0 at the top row)."""
        for y in range(self.h):
            for x in range(self.w):
                self.px[y * self.w + x] = list(fn((x + 0.5) / self.w, (y + 0.5) / self.h))

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, color)

    def arc(self, cx, cy, r, a0, a1, thickness, color):
        """Degrees, 0 to the right, counted towards the bottom of the picture."""
        steps = max(8, int(abs(a1 - a0) * r / 20))
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            self.disc(cx + r * math.cos(a), cy + r * math.sin(a), thickness / 2, color)

    def line(self, x0, y0, x1, y1, thickness, color):
        steps = max(2, int(math.hypot(x1 - x0, y1 - y0) / max(1.0, thickness / 3)))
        for i in range(steps + 1):
            f = i / steps
            self.disc(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, thickness / 2, color)

    def arrow(self, x0, y0, x1, y1, thickness, color):
        """A shaft from (x0, y0) with its head at (x1, y1)."""
        a = math.atan2(y1 - y0, x1 - x0)
        head = thickness * 2.2
        self.line(x0, y0, x1 - head * 0.5 * math.cos(a), y1 - head * 0.5 * math.sin(a), thickness,
                  color)
        for side in (-1, 1):
            b = a + math.pi + side * math.radians(35)
            self.line(x1, y1, x1 + head * math.cos(b), y1 + head * math.sin(b), thickness, color)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def mix(a, b, f):
    return tuple(int(round(x + (y - x) * f)) for x, y in zip(a, b))


def write_tone(path, notes, rate=16000, volume=0.5):
    """notes: (frequency Hz, seconds) pairs played one after another, each with a short fade;
    frequency 0 is a rest. 16-bit mono."""
    frames = bytearray()
    for freq, seconds in notes:
        n = int(rate * seconds)
        fade = max(1, int(rate * 0.01))
        for i in range(n):
            env = min(1.0, i / fade, (n - i) / fade)
            s = math.sin(2 * math.pi * freq * i / rate) if freq else 0.0
            # A little of the third harmonic: warmer than a bare sine on a phone speaker.
            s += 0.25 * math.sin(6 * math.pi * freq * i / rate) if freq else 0.0
            frames += struct.pack("<h", int(32767 * volume * env * s / 1.25))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def wav_seconds(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()
