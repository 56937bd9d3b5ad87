#!/usr/bin/env python3
"""Draws the menu's pictures (currency icons, fish-shop items) as small PNGs with their sprite assets.

Run from anywhere: python3 assets/tools/menu_sprites.py. Shapes are unions of circles, boxes and
polygons, sampled 4x4 per pixel for smooth edges; later shapes paint over earlier ones.
"""
import json
import math
import os
import struct
import zlib

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
SIZE = 128
SAMPLES = 4


def hex_rgba(text):
    text = text.lstrip("#")
    if len(text) == 6:
        text += "FF"
    return tuple(int(text[i:i + 2], 16) for i in range(0, 8, 2))


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def line(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def render(layers):
    """layers: [(colour, shape)], coordinates in pixels from the top-left of a 128 square."""
    rows = []
    colours = [hex_rgba(c) for c, _ in layers]
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    hit = None
                    for colour, (_, shape) in zip(colours, layers):
                        if shape(x, y):
                            hit = colour
                    if hit:
                        a = hit[3] / 255.0
                        acc[0] += hit[0] * a
                        acc[1] += hit[1] * a
                        acc[2] += hit[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(int(round(acc[i] / acc[3])) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(int(round(alpha * 255)))
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    raw = b"".join(b"\0" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def fish():
    return [("#5FA8D3", ellipse(56, 64, 40, 24)),
            ("#5FA8D3", polygon([(88, 64), (120, 38), (114, 64), (120, 90)])),
            ("#8CCBEA", ellipse(52, 72, 28, 10)),
            ("#FFFFFF", circle(30, 58, 7)),
            ("#1D2B3A", circle(29, 58, 3.5)),
            ("#3C7FA6", line(66, 44, 66, 84, 4))]


def coin():
    return [("#C98A16", circle(64, 64, 54)),
            ("#F5C542", circle(64, 64, 46)),
            ("#C98A16", ring(64, 64, 38, 34)),
            ("#C98A16", box(58, 38, 70, 90)),
            ("#C98A16", box(48, 46, 80, 54)),
            ("#C98A16", box(48, 74, 80, 82))]


def collar():
    return [("#C0392B", ring(64, 56, 44, 32)),
            ("#E8B923", circle(64, 104, 16)),
            ("#9C7A12", box(62, 104, 66, 118)),
            ("#FFF2B0", circle(58, 98, 4))]


def bow_tie():
    return [("#8E44AD", polygon([(64, 64), (14, 34), (14, 94)])),
            ("#8E44AD", polygon([(64, 64), (114, 34), (114, 94)])),
            ("#B57EDC", polygon([(60, 64), (24, 46), (24, 82)])),
            ("#B57EDC", polygon([(68, 64), (104, 46), (104, 82)])),
            ("#6C3483", ellipse(64, 64, 14, 18))]


def sunglasses():
    return [("#222831", line(16, 50, 112, 50, 8)),
            ("#222831", ellipse(40, 66, 24, 20)),
            ("#222831", ellipse(88, 66, 24, 20)),
            ("#4E6E81", ellipse(36, 60, 8, 5)),
            ("#4E6E81", ellipse(84, 60, 8, 5))]


def top_hat():
    return [("#2C2C34", box(36, 18, 92, 92)),
            ("#C0392B", box(36, 72, 92, 86)),
            ("#2C2C34", ellipse(64, 96, 56, 12)),
            ("#4A4A55", box(42, 22, 50, 70))]


def crown():
    return [("#F1C40F", polygon([(16, 100), (16, 40), (40, 70), (64, 28), (88, 70), (112, 40), (112, 100)])),
            ("#D4A20A", box(16, 90, 112, 104)),
            ("#E74C3C", circle(64, 76, 9)),
            ("#3498DB", circle(36, 84, 6)),
            ("#3498DB", circle(92, 84, 6)),
            ("#FFFFFF", circle(64, 28, 6)),
            ("#FFFFFF", circle(16, 40, 5)),
            ("#FFFFFF", circle(112, 40, 5))]


def yarn():
    return [("#E84393", circle(60, 66, 44)),
            ("#FD79A8", line(24, 50, 92, 100, 5)),
            ("#FD79A8", line(30, 88, 84, 28, 5)),
            ("#FD79A8", line(40, 28, 100, 72, 5)),
            ("#E84393", line(96, 96, 120, 120, 5))]


PICTURES = {
    "sprites/menu/fish": fish,
    "sprites/menu/coin": coin,
    "shop/items/collar": collar,
    "shop/items/bow_tie": bow_tie,
    "shop/items/sunglasses": sunglasses,
    "shop/items/top_hat": top_hat,
    "shop/items/crown": crown,
    "shop/items/yarn": yarn,
}


def main():
    for path, draw in PICTURES.items():
        folder = os.path.join(ASSETS, os.path.dirname(path))
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(ASSETS, path + ".png"), render(draw()))
        with open(os.path.join(ASSETS, path + ".json"), "w") as f:
            json.dump({"type": "Sprite", "texture": path + ".png"}, f)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
