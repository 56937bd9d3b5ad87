#!/usr/bin/env python3
"""Small HUD pictures drawn from shapes, so the play screen needs no binary art.

Run: python3 assets/tools/hud_sprites.py  (rewrites assets/sprites/hud_fish.png)
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.join(os.path.dirname(HERE), "sprites")


def png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def fish(x, y):
    # Body: an ellipse on the left; tail: a triangle on the right; one dark eye.
    w, h = 96, 64
    cx, cy, rx, ry = 38, h / 2, 34, 22
    body = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1
    tail_x = x - 64
    tail = 0 <= tail_x <= 28 and abs(y + 0.5 - cy) <= 4 + tail_x * 0.8
    eye = (x + 0.5 - 20) ** 2 + (y + 0.5 - 26) ** 2 <= 16
    if eye:
        return (20, 30, 50, 255)
    if body:
        shade = 255 if y < cy else 220
        return (90, shade * 190 // 255, 240, 255)
    if tail:
        return (70, 160, 225, 255)
    return (0, 0, 0, 0)


def main():
    png(os.path.join(SPRITES, "hud_fish.png"), 96, 64, fish)


if __name__ == "__main__":
    main()
