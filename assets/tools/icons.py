"""Small flat icons for the dress-up shop, drawn from circles, boxes and triangles and written as
PNG without any imaging library."""
import struct
import zlib

SS = 2  # samples per pixel along each axis


def hex_rgba(c):
    c = c.lstrip("#")
    if len(c) == 6:
        c += "ff"
    return tuple(int(c[i:i + 2], 16) for i in range(0, 8, 2))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * (w * SS) for _ in range(h * SS)]

    def _fill(self, box, inside, colour):
        r, g, b, a = hex_rgba(colour)
        x0, y0, x1, y1 = box
        for sy in range(max(0, int(y0 * SS)), min(self.h * SS, int(y1 * SS) + 1)):
            y = (sy + 0.5) / SS
            row = self.px[sy]
            for sx in range(max(0, int(x0 * SS)), min(self.w * SS, int(x1 * SS) + 1)):
                if inside((sx + 0.5) / SS, y):
                    row[sx] = (r, g, b, a) if a == 255 else blend(row[sx], (r, g, b, a))

    def ellipse(self, cx, cy, rx, ry, colour):
        self._fill((cx - rx, cy - ry, cx + rx, cy + ry),
                   lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour)

    def dome(self, cx, cy, rx, ry, colour):
        """The upper half of an ellipse."""
        self._fill((cx - rx, cy - ry, cx + rx, cy),
                   lambda x, y: y <= cy and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, rx, ry, width, colour):
        def inside(x, y):
            outer = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
            inner = ((x - cx) / (rx - width)) ** 2 + ((y - cy) / (ry - width)) ** 2 <= 1
            return outer and not inner
        self._fill((cx - rx, cy - ry, cx + rx, cy + ry), inside, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self._fill((x0, y0, x1, y1), lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def triangle(self, a, b, c, colour):
        def side(p, q, x, y):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

        def inside(x, y):
            s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
            return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
        xs, ys = [a[0], b[0], c[0]], [a[1], b[1], c[1]]
        self._fill((min(xs), min(ys), max(xs), max(ys)), inside, colour)

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                acc = [0, 0, 0, 0]
                for dy in range(SS):
                    for dx in range(SS):
                        p = self.px[y * SS + dy][x * SS + dx]
                        acc[0] += p[0] * p[3]
                        acc[1] += p[1] * p[3]
                        acc[2] += p[2] * p[3]
                        acc[3] += p[3]
                alpha = acc[3]
                if alpha:
                    raw += bytes([acc[0] // alpha, acc[1] // alpha, acc[2] // alpha, alpha // (SS * SS)])
                else:
                    raw += b"\0\0\0\0"

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


def blend(under, over):
    a = over[3] / 255
    out_a = a + under[3] / 255 * (1 - a)
    if out_a == 0:
        return (0, 0, 0, 0)
    mix = [int((over[i] * a + under[i] * (under[3] / 255) * (1 - a)) / out_a) for i in range(3)]
    return (*mix, int(out_a * 255))


GOLD = "#E8B923"
DARK = "#2B1D0E"


def collar(c, colour):
    c.ring(48, 50, 36, 24, 9, colour)
    c.circle(48, 78, 9, GOLD)


def hat(c, i, colour):
    if i == 0:
        c.rect(28, 18, 68, 70, colour)
        c.rect(28, 56, 68, 64, "#C0392B")
        c.ellipse(48, 72, 40, 8, colour)
    elif i == 1:
        c.triangle((48, 10), (20, 82), (76, 82), colour)
        c.triangle((48, 10), (38, 40), (58, 40), "#F2C94C")
        c.circle(48, 12, 9, "#F2C94C")
    elif i == 2:
        for x in (22, 48, 74):
            c.triangle((x, 14), (x - 14, 52), (x + 14, 52), colour)
        c.rect(14, 48, 82, 78, colour)
        c.circle(48, 63, 8, "#D02020")
    elif i == 3:
        c.dome(40, 64, 30, 34, colour)
        c.ellipse(70, 64, 24, 7, colour)
        c.rect(10, 58, 70, 64, DARK)
        c.circle(40, 30, 4, DARK)
    elif i == 4:
        c.ellipse(48, 62, 34, 36, colour)
        c.rect(12, 62, 84, 80, "#2E7D4A")
        c.circle(48, 22, 11, "#FAFAFA")
    elif i == 5:
        c.ellipse(48, 66, 44, 12, colour)
        c.ellipse(48, 46, 22, 24, colour)
        c.rect(26, 54, 70, 60, DARK)
    else:
        c.rect(28, 54, 68, 80, colour)
        for x, y in ((30, 40), (48, 30), (66, 40)):
            c.circle(x, y, 17, colour)
        c.rect(28, 54, 68, 56, "#D0D0D0")


def glasses(c, lens, frame):
    for x in (28, 68):
        c.circle(x, 50, 19, frame)
        c.circle(x, 50, 14, lens)
    c.rect(44, 44, 52, 49, frame)
    c.rect(4, 42, 10, 47, frame)
    c.rect(86, 42, 92, 47, frame)


def watch(c, face, band):
    c.rect(34, 4, 62, 92, band)
    c.circle(48, 48, 24, "#B0B0B8")
    c.circle(48, 48, 19, face)
    c.rect(46, 32, 50, 50, DARK)
    c.rect(46, 46, 62, 50, DARK)


def skin(c, colour, eyes):
    c.triangle((18, 14), (16, 54), (46, 36), colour)
    c.triangle((78, 14), (80, 54), (50, 36), colour)
    c.ellipse(48, 56, 36, 32, colour)
    c.ellipse(34, 52, 6, 8, eyes)
    c.ellipse(62, 52, 6, 8, eyes)
    c.triangle((42, 64), (54, 64), (48, 71), "#F28CA0")


def bed(c, rim, cushion):
    c.ellipse(48, 58, 44, 28, rim)
    c.ellipse(48, 54, 34, 18, cushion)


def fish():
    c = Canvas(96, 60)
    c.triangle((70, 30), (94, 8), (94, 52), "#3F8FCF")
    c.ellipse(40, 30, 34, 20, "#5FB0E8")
    c.circle(22, 26, 4, DARK)
    return c.png()


def draw(kind, i, colours, size=96):
    c = Canvas(size, size)
    if kind == "Collar":
        collar(c, colours[0])
    elif kind == "Hat":
        hat(c, i, colours[0])
    elif kind == "Glasses":
        glasses(c, colours[0], colours[1])
    elif kind == "Watch":
        watch(c, colours[0], colours[1])
    elif kind == "Skin":
        skin(c, colours[0], "#4CAF50" if colours[0] != "#2E2E36" else "#F2C94C")
    else:
        bed(c, colours[0], colours[1])
    return c.png()
