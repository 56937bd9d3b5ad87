#!/usr/bin/env python3
"""HUD pictures: the button face, the stick, the reticle and the interaction icons, drawn from
signed distances so their edges are smooth at any size.
Run: python3 assets/tools/sprites.py  (rewrites assets/sprites/hud/*.png)
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "sprites", "hud")


def write_png(path, size, pixel):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            # Sample at the pixel centre, y up, in -1..1.
            u = (x + 0.5) / size * 2 - 1
            v = 1 - (y + 0.5) / size * 2
            r, g, b, a = pixel(u, v, 2.0 / size)
            row += bytes([round(r * 255), round(g * 255), round(b * 255), round(max(0, min(1, a)) * 255)])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))


def cover(d, px):
    """Coverage of a shape at signed distance d (negative inside), one pixel of smoothing."""
    return max(0.0, min(1.0, 0.5 - d / px))


def rounded_box(u, v, half, radius):
    qx, qy = abs(u) - half + radius, abs(v) - half + radius
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def circle(u, v, cx, cy, r):
    return math.hypot(u - cx, v - cy) - r


def ellipse(u, v, cx, cy, rx, ry):
    return (math.hypot((u - cx) / rx, (v - cy) / ry) - 1) * min(rx, ry)


def over(top, bottom):
    """Colour `top` (r, g, b, a) laid over `bottom`."""
    a = top[3] + bottom[3] * (1 - top[3])
    if a <= 0:
        return (1, 1, 1, 0)
    mix = [(top[i] * top[3] + bottom[i] * bottom[3] * (1 - top[3])) / a for i in range(3)]
    return (*mix, a)


def button(u, v, px):
    # A dark translucent face with a white rim: readable over bright walls and dark corners alike.
    d = rounded_box(u, v, 0.96, 0.3)
    face = (0.08, 0.08, 0.1, 0.38 * cover(d, px))
    rim = (1, 1, 1, cover(abs(d + 0.04) - 0.035, px))
    return over(rim, face)


def stick(u, v, px):
    d = circle(u, v, 0, 0, 0.95)
    face = (0.08, 0.08, 0.1, 0.35 * cover(d, px))
    rim = (1, 1, 1, 0.9 * cover(abs(d + 0.03) - 0.025, px))
    return over(rim, face)


def knob(u, v, px):
    return (1, 1, 1, 0.85 * cover(circle(u, v, 0, 0, 0.9), px))


def reticle(u, v, px):
    # A light dot with a dark edge, seen on any background.
    d = circle(u, v, 0, 0, 0.55)
    edge = (0, 0, 0, 0.6 * cover(d - 0.3, px))
    return over((1, 1, 1, cover(d, px)), edge)


def paw(u, v, px):
    d = ellipse(u, v, 0, -0.3, 0.42, 0.36)
    for cx, cy, r in ((-0.52, 0.18, 0.17), (-0.2, 0.5, 0.18), (0.2, 0.5, 0.18), (0.52, 0.18, 0.17)):
        d = min(d, circle(u, v, cx, cy, r))
    outline = (0.1, 0.1, 0.12, cover(d - 0.07, px))
    return over((1.0, 0.78, 0.55, cover(d, px)), outline)


def burst(u, v, px):
    # A spiky star: the pop of a balloon.
    ang = math.atan2(v, u)
    r = math.hypot(u, v)
    spikes = 0.62 + 0.26 * math.cos(ang * 8)
    d = (r - spikes) * 0.7
    outline = (0.1, 0.1, 0.12, cover(d - 0.07, px))
    return over((1.0, 0.85, 0.25, cover(d, px)), outline)


def use(u, v, px):
    # A ring with a dot: "use this".
    d = min(abs(circle(u, v, 0, 0, 0.6)) - 0.12, circle(u, v, 0, 0, 0.22))
    outline = (0.1, 0.1, 0.12, cover(d - 0.07, px))
    return over((0.6, 0.9, 1.0, cover(d, px)), outline)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, size, fn in (("button", 96, button), ("stick", 192, stick), ("knob", 96, knob),
                           ("reticle", 32, reticle), ("paw", 128, paw), ("burst", 128, burst),
                           ("use", 128, use)):
        write_png(os.path.join(OUT, name + ".png"), size, fn)


if __name__ == "__main__":
    main()
