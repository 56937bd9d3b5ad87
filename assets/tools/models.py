#!/usr/bin/env python3
"""Procedural models for the play scene, written as glTF 2.0 (.gltf + .bin) under assets/models/.

Plain Python, no numpy, deterministic: the same script writes the same bytes. Each model is a set
of named parts (one glTF node + mesh each), and a scene renderer names a whole file
("models/granny.gltf") or one part ("models/granny.gltf#Head"). Colours are vertex colours
(COLOR_0), multiplied in the engine by the renderer's material colour, so one white material
serves every model and a material swap (a tint) still shows.

Shapes are built in the engine's left-handed space (+X right, +Y up, +Z forward) and mirrored on
export into glTF's right-handed space (x -> -x, winding reversed); the engine's loader mirrors back.

Also writes the house's textures (wood, planks, tiles, wallpaper, rug) as PNGs under
assets/materials/textures/.
Run: python3 assets/tools/models.py
"""
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
MODELS = os.path.join(ASSETS, "models")
TEXTURES = os.path.join(ASSETS, "materials", "textures")


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255.0, int(s[2:4], 16) / 255.0, int(s[4:6], 16) / 255.0, a)


# ---------------------------------------------------------------- vector helpers

def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    l = math.sqrt(dot(a, a))
    return (a[0] / l, a[1] / l, a[2] / l) if l > 1e-12 else (0.0, 1.0, 0.0)


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((1, 0, 0), (0, c, -s), (0, s, c))


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def apply(m, v):
    return (dot(m[0], v), dot(m[1], v), dot(m[2], v))


IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


# ---------------------------------------------------------------- mesh building

class Part:
    """Triangles of one named part: position, normal, uv, colour per vertex."""

    def __init__(self, name):
        self.name = name
        self.pos, self.nrm, self.uv, self.col, self.idx = [], [], [], [], []

    def vertex(self, p, n, uv, c):
        self.pos.append(p)
        self.nrm.append(n)
        self.uv.append(uv)
        self.col.append(c)
        return len(self.pos) - 1

    def tri(self, a, b, c):
        """Adds a triangle wound outwards, judged by the vertex normals (as the engine's primitives)."""
        pa, pb, pc = self.pos[a], self.pos[b], self.pos[c]
        n = add(add(self.nrm[a], self.nrm[b]), self.nrm[c])
        if dot(cross(sub(pb, pa), sub(pc, pa)), n) < 0:
            b, c = c, b
        self.idx += [a, b, c]

    # --- shapes; `rot` turns the shape about its own centre, then it moves to `at`

    def box(self, at, size, color, rot=IDENTITY):
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        faces = [((1, 0, 0), (0, 0, 1), (0, 1, 0)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
                 ((0, 1, 0), (1, 0, 0), (0, 0, 1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
                 ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (1, 0, 0), (0, 1, 0))]
        h = (hx, hy, hz)
        for n, u, v in faces:
            c = tuple(n[i] * h[i] for i in range(3))
            uu = tuple(u[i] * h[i] for i in range(3))
            vv = tuple(v[i] * h[i] for i in range(3))
            corners = [sub(sub(c, uu), vv), sub(add(c, uu), vv), add(add(c, uu), vv), add(sub(c, uu), vv)]
            wn = apply(rot, n)
            ids = [self.vertex(add(at, apply(rot, p)), wn, uvp, color)
                   for p, uvp in zip(corners, [(0, 0), (1, 0), (1, 1), (0, 1)])]
            self.tri(ids[0], ids[1], ids[2])
            self.tri(ids[0], ids[2], ids[3])

    def ellipsoid(self, at, radii, color, rot=IDENTITY, seg=16, rings=10, cut=None):
        """An ellipsoid; `cut` keeps only the part above that height fraction (-1..1) of it."""
        grid = []
        lo = -1.0 if cut is None else cut
        for r in range(rings + 1):
            t = lo + (1.0 - lo) * r / rings
            phi = math.asin(max(-1.0, min(1.0, t)))
            row = []
            for s in range(seg + 1):
                th = 2 * math.pi * s / seg
                d = (math.cos(phi) * math.cos(th), math.sin(phi), math.cos(phi) * math.sin(th))
                p = (d[0] * radii[0], d[1] * radii[1], d[2] * radii[2])
                n = norm((d[0] / radii[0], d[1] / radii[1], d[2] / radii[2]))
                row.append(self.vertex(add(at, apply(rot, p)), apply(rot, n), (s / seg, r / rings), color))
            grid.append(row)
        for r in range(rings):
            for s in range(seg):
                a, b, c, d = grid[r][s], grid[r][s + 1], grid[r + 1][s + 1], grid[r + 1][s]
                self.tri(a, b, c)
                self.tri(a, c, d)
        if cut is not None:
            self._cap(grid[0][:-1], add(at, apply(rot, (0, lo * radii[1], 0))), apply(rot, (0, -1, 0)), color)

    def sphere(self, at, r, color, seg=14, rings=9):
        self.ellipsoid(at, (r, r, r), color, seg=seg, rings=rings)

    def _cap(self, ring_ids, centre, n, color):
        ids = [self.vertex(self.pos[i], n, (0.5, 0.5), color) for i in ring_ids]
        c = self.vertex(centre, n, (0.5, 0.5), color)
        for i in range(len(ids)):
            self.tri(c, ids[i], ids[(i + 1) % len(ids)])

    def frustum(self, at, r0, r1, height, color, rot=IDENTITY, seg=16, squash=1.0, caps=True):
        """A cone cut flat: radius r0 at the bottom (at), r1 at the top, along the shape's +Y."""
        bottom, top = [], []
        slope = (r0 - r1) / height
        for s in range(seg + 1):
            th = 2 * math.pi * s / seg
            cx, cz = math.cos(th), math.sin(th) * squash
            n = norm((cx, slope, cz / max(squash, 1e-3) * 1.0))
            p0 = (cx * r0, 0.0, cz * r0)
            p1 = (cx * r1, height, cz * r1)
            bottom.append(self.vertex(add(at, apply(rot, p0)), apply(rot, n), (s / seg, 0), color))
            top.append(self.vertex(add(at, apply(rot, p1)), apply(rot, n), (s / seg, 1), color))
        for s in range(seg):
            self.tri(bottom[s], bottom[s + 1], top[s + 1])
            self.tri(bottom[s], top[s + 1], top[s])
        if caps:
            self._cap(bottom[:-1], at, apply(rot, (0, -1, 0)), color)
            self._cap(top[:-1], add(at, apply(rot, (0, height, 0))), apply(rot, (0, 1, 0)), color)

    def cylinder(self, at, r, height, color, rot=IDENTITY, seg=14, squash=1.0):
        self.frustum(at, r, r, height, color, rot=rot, seg=seg, squash=squash)

    def limb(self, a, b, r0, r1, color, seg=12):
        """A rounded limb from point a to point b."""
        d = sub(b, a)
        length = math.sqrt(dot(d, d))
        y = norm(d)
        x = norm(cross(y, (0, 0, 1))) if abs(y[2]) < 0.9 else norm(cross(y, (1, 0, 0)))
        z = cross(x, y)
        rot = ((x[0], y[0], z[0]), (x[1], y[1], z[1]), (x[2], y[2], z[2]))
        self.frustum(a, r0, r1, length, color, rot=rot, seg=seg, caps=False)
        self.sphere(a, r0, color, seg=seg, rings=6)
        self.sphere(b, r1, color, seg=seg, rings=6)


# ---------------------------------------------------------------- glTF writing

def write_gltf(name, parts):
    """Writes models/NAME.gltf and NAME.bin: one node and one mesh per part."""
    os.makedirs(MODELS, exist_ok=True)
    blob = bytearray()
    views, accessors, meshes, nodes = [], [], [], []

    def add_view(data, target):
        while len(blob) % 4:
            blob.append(0)
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        return len(views) - 1

    for part in parts:
        # Engine -> glTF: mirror X, and with it the winding.
        pos = [(-p[0], p[1], p[2]) for p in part.pos]
        nrm = [(-n[0], n[1], n[2]) for n in part.nrm]
        idx = []
        for i in range(0, len(part.idx), 3):
            idx += [part.idx[i], part.idx[i + 2], part.idx[i + 1]]
        rnd = lambda v: [round(x, 6) for x in v]
        pos = [tuple(rnd(p)) for p in pos]
        attrs = {}
        data = b"".join(struct.pack("<3f", *p) for p in pos)
        accessors.append({"bufferView": add_view(data, 34962), "componentType": 5126, "count": len(pos),
                          "type": "VEC3", "min": rnd([min(p[i] for p in pos) for i in range(3)]),
                          "max": rnd([max(p[i] for p in pos) for i in range(3)])})
        attrs["POSITION"] = len(accessors) - 1
        data = b"".join(struct.pack("<3f", *n) for n in nrm)
        accessors.append({"bufferView": add_view(data, 34962), "componentType": 5126, "count": len(nrm), "type": "VEC3"})
        attrs["NORMAL"] = len(accessors) - 1
        data = b"".join(struct.pack("<2f", *u) for u in part.uv)
        accessors.append({"bufferView": add_view(data, 34962), "componentType": 5126, "count": len(part.uv), "type": "VEC2"})
        attrs["TEXCOORD_0"] = len(accessors) - 1
        data = b"".join(struct.pack("<4f", *c) for c in part.col)
        accessors.append({"bufferView": add_view(data, 34962), "componentType": 5126, "count": len(part.col), "type": "VEC4"})
        attrs["COLOR_0"] = len(accessors) - 1
        data = b"".join(struct.pack("<I", i) for i in idx)
        accessors.append({"bufferView": add_view(data, 34963), "componentType": 5125, "count": len(idx), "type": "SCALAR"})
        meshes.append({"name": part.name, "primitives": [{"attributes": attrs, "indices": len(accessors) - 1}]})
        nodes.append({"name": part.name, "mesh": len(meshes) - 1})
    doc = {
        "asset": {"version": "2.0", "generator": "housecat assets/tools/models.py"},
        "scene": 0,
        "scenes": [{"nodes": list(range(len(nodes)))}],
        "nodes": nodes,
        "meshes": meshes,
        "buffers": [{"uri": name + ".bin", "byteLength": len(blob)}],
        "bufferViews": views,
        "accessors": accessors,
    }
    with open(os.path.join(MODELS, name + ".bin"), "wb") as f:
        f.write(bytes(blob))
    with open(os.path.join(MODELS, name + ".gltf"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- the granny

SKIN = hexc("F1C6A8")
DRESS = hexc("7B4F9E")
DRESS_DARK = hexc("5E3A7C")
APRON = hexc("F4F0E6")
HAIR = hexc("D9D9DE")
GLASSES = hexc("2A2A30")
LENS = hexc("CFE6F2")
SHOE = hexc("3A2A22")
STOCKING = hexc("C9B49A")
LIPS = hexc("B8605E")
EYE = hexc("201C1C")
METAL_DARK = hexc("33343A")
METAL = hexc("8A8D94")
HANDLE = hexc("4A2E1E")


def granny():
    # Torso: relative to the granny's hips (0.95 m up); her front is +Z.
    torso = Part("Torso")
    torso.frustum((0, -0.62, 0), 0.29, 0.19, 0.64, DRESS, squash=0.8, seg=20)      # skirt
    torso.frustum((0, -0.62, 0), 0.295, 0.29, 0.06, DRESS_DARK, squash=0.8, seg=20)  # hem
    torso.frustum((0, 0.0, 0), 0.19, 0.2, 0.28, DRESS, squash=0.75, seg=20)         # bodice
    torso.ellipsoid((0, 0.28, 0), (0.23, 0.09, 0.15), DRESS, seg=18, rings=8)        # shoulders
    torso.box((0, -0.25, 0.197), (0.3, 0.5, 0.02), APRON, rot=rot_x(-8))           # apron skirt
    torso.box((0, 0.1, 0.16), (0.2, 0.2, 0.02), APRON)                             # apron bib
    torso.box((0, 0.0, 0.0), (0.4, 0.04, 0.31), APRON)                             # apron band
    torso.cylinder((0, 0.32, 0), 0.05, 0.12, SKIN)                                 # neck
    for side in (-1, 1):
        sh = (0.22 * side, 0.27, 0.0)
        el = (0.27 * side, 0.02, 0.04)
        wr = (0.25 * side, -0.2, 0.12)
        torso.limb(sh, el, 0.065, 0.055, DRESS)       # sleeve
        torso.limb(el, wr, 0.045, 0.038, SKIN)        # forearm
        torso.ellipsoid(add(wr, (0, -0.04, 0.01)), (0.035, 0.05, 0.03), SKIN, seg=10, rings=6)  # hand
        torso.ellipsoid(add(el, (0, 0.02, 0)), (0.06, 0.04, 0.06), APRON, seg=10, rings=5)     # cuff

    # Legs: relative to the legs' centre (0.27 m up), the floor at -0.27.
    legs = Part("Legs")
    for side in (-1, 1):
        legs.limb((0.09 * side, -0.2, 0), (0.085 * side, 0.2, 0), 0.045, 0.06, STOCKING)
        legs.box((0.09 * side, -0.245, 0.04), (0.1, 0.05, 0.2), SHOE)
        legs.box((0.09 * side, -0.265, 0.04), (0.105, 0.01, 0.205), hexc("1E1612"))

    # Head: relative to the head's centre (1.48 m up).
    head = Part("Head")
    head.ellipsoid((0, 0, 0), (0.1, 0.12, 0.105), SKIN, seg=20, rings=12)
    head.sphere((0, -0.01, 0.105), 0.018, hexc("E9B496"))                         # nose
    for side in (-1, 1):
        head.sphere((0.038 * side, 0.02, 0.092), 0.011, EYE, seg=8, rings=5)       # eye
        head.ellipsoid((0.1 * side, 0.0, 0.0), (0.015, 0.03, 0.02), SKIN, seg=8, rings=5)  # ear
        head.cylinder((0.045 * side, 0.02, 0.108), 0.032, 0.006, GLASSES, rot=rot_x(90), seg=16)  # rim
        head.cylinder((0.045 * side, 0.02, 0.112), 0.026, 0.003, LENS, rot=rot_x(90), seg=16)     # lens
        head.box((0.09 * side, 0.02, 0.05), (0.006, 0.008, 0.11), GLASSES)           # arm
        head.ellipsoid((0.055 * side, -0.03, 0.085), (0.022, 0.015, 0.01), hexc("EAA5A0"), seg=8, rings=4)  # cheek
    head.box((0, 0.022, 0.113), (0.03, 0.006, 0.006), GLASSES)                     # bridge
    head.box((0, -0.055, 0.095), (0.04, 0.01, 0.01), LIPS)                         # mouth

    # Hair: over the head's top and back, with the bun behind and above.
    hair = Part("Hair")
    hair.ellipsoid((0, 0.035, -0.02), (0.107, 0.105, 0.11), HAIR, seg=20, rings=10, cut=-0.2)
    hair.sphere((0, 0.1, -0.09), 0.058, HAIR)
    hair.ellipsoid((0, 0.07, -0.06), (0.06, 0.02, 0.04), hexc("B9B9C0"), seg=12, rings=5)  # band
    write_gltf("granny", [torso, legs, head, hair])

    # Her pan, centred on its bowl, the handle along -Z (towards her).
    pan = Part("Pan")
    pan.frustum((0, -0.02, 0), 0.1, 0.12, 0.04, METAL_DARK, seg=24)
    pan.cylinder((0, -0.021, 0), 0.1, 0.002, METAL, seg=24)
    pan.box((0, 0.0, -0.2), (0.03, 0.02, 0.18), HANDLE, rot=rot_x(-8))
    pan.box((0, -0.005, -0.11), (0.02, 0.015, 0.04), METAL_DARK)
    write_gltf("pan", [pan])


# ---------------------------------------------------------------- the cat's first-person leg

FUR = hexc("E0A050")
FUR_LIGHT = hexc("F3D6A6")
BEAN = hexc("E89AA8")


def cat():
    # Relative to the leg's place below and in front of the cat's eyes: the paw reaches forward (+Z).
    leg = Part("Leg")
    leg.limb((0, -0.06, -0.2), (0, 0.0, 0.08), 0.05, 0.042, FUR, seg=14)
    for i in range(3):  # stripes
        z = -0.12 + i * 0.07
        leg.ellipsoid((0, -0.04 + i * 0.015, z), (0.052, 0.05, 0.012), hexc("C07830"), seg=12, rings=6)
    leg.ellipsoid((0, 0.005, 0.12), (0.055, 0.038, 0.06), FUR_LIGHT, seg=16, rings=8)  # paw
    for x in (-0.03, -0.01, 0.01, 0.03):
        leg.ellipsoid((x, 0.01, 0.175), (0.012, 0.012, 0.012), FUR_LIGHT, seg=8, rings=5)  # toes
        leg.ellipsoid((x, -0.02, 0.165), (0.009, 0.005, 0.009), BEAN, seg=8, rings=4)
    leg.ellipsoid((0, -0.03, 0.12), (0.025, 0.01, 0.02), BEAN, seg=10, rings=4)  # pad
    # The cat's body below its eyes, seen in its shadow: body, legs and tail (the head is the camera).
    body = Part("Body")
    body.ellipsoid((0, -0.05, -0.15), (0.16, 0.13, 0.3), FUR, seg=16, rings=10)
    for side in (-1, 1):
        body.limb((0.09 * side, -0.12, 0.05), (0.09 * side, -0.32, 0.06), 0.04, 0.035, FUR)
        body.limb((0.09 * side, -0.12, -0.35), (0.09 * side, -0.32, -0.33), 0.045, 0.035, FUR)
    body.limb((0, 0.0, -0.43), (0, 0.25, -0.55), 0.03, 0.025, hexc("C07830"))
    write_gltf("cat", [leg, body])


# ---------------------------------------------------------------- furniture
# Each piece is centred on its object in house.py and as big as its collider; the house is along
# x -10..10, z -7.5..7.5 with +Z north.

WOOD = hexc("9A6A3C")
WOOD_DARK = hexc("6E4626")
WOOD_LIGHT = hexc("C49A6C")
SOFA = hexc("6E8FA8")
SOFA_DARK = hexc("56748C")
CUSHION = hexc("E8C872")
WHITE = hexc("F2F2EE")
STEEL = hexc("C8CCD2")
BLANKET = hexc("C0504D")
PILLOW = hexc("F4F1EA")
COUNTER_TOP = hexc("DCD6CC")
BOOKS = [hexc("B03A2E"), hexc("2E6DB0"), hexc("3A8A4A"), hexc("D9A030"), hexc("7A3E8E"), hexc("2E2E38")]


def table_legs(p, w, d, top_y, leg_h, t, color):
    for sx in (-1, 1):
        for sz in (-1, 1):
            p.box((sx * (w / 2 - t), top_y - leg_h / 2, sz * (d / 2 - t)), (t, leg_h, t), color)


def sofa(w=3.0, h=0.8, d=1.0):
    p = Part("Sofa")
    y0 = -h / 2
    p.box((0, y0 + 0.05, 0), (w - 0.1, 0.1, d - 0.1), WOOD_DARK)                       # plinth
    p.box((0, y0 + 0.27, 0.05), (w - 0.4, 0.34, d - 0.1), SOFA)                         # base
    p.box((0, y0 + 0.55, -d / 2 + 0.12), (w - 0.4, h - 0.3, 0.24), SOFA_DARK)           # back
    for sx in (-1, 1):
        p.box((sx * (w / 2 - 0.1), y0 + 0.3, 0), (0.2, 0.55, d), SOFA_DARK)           # arm
        p.box((sx * (w / 2 - 0.1), y0 + 0.6, 0), (0.22, 0.06, d), SOFA)               # arm top
    n = 3
    cw = (w - 0.44) / n
    for i in range(n):
        x = -w / 2 + 0.22 + cw * (i + 0.5)
        p.box((x, y0 + 0.5, 0.08), (cw - 0.03, 0.13, d - 0.3), SOFA)                   # seat cushion
        p.box((x, y0 + 0.68, -d / 2 + 0.3), (cw - 0.06, 0.3, 0.12), SOFA, rot=rot_x(-10))  # back cushion
    p.box((-w / 2 + 0.45, y0 + 0.68, -0.1), (0.3, 0.28, 0.1), CUSHION, rot=mat_mul(rot_y(20), rot_x(-15)))
    for sx in (-1, 1):
        for sz in (-1, 1):
            p.box((sx * (w / 2 - 0.1), y0 + 0.0 + 0.02, sz * (d / 2 - 0.1)), (0.06, 0.04, 0.06), WOOD_DARK)
    return p


def coffee_table(w=1.4, h=0.5, d=0.8):
    p = Part("CoffeeTable")
    p.box((0, h / 2 - 0.03, 0), (w, 0.06, d), WOOD)
    p.box((0, -h / 2 + 0.12, 0), (w - 0.2, 0.03, d - 0.2), WOOD_DARK)  # shelf
    table_legs(p, w - 0.04, d - 0.04, h / 2 - 0.06, h - 0.06, 0.06, WOOD_DARK)
    p.box((0.3, h / 2 + 0.01, 0.1), (0.3, 0.02, 0.22), hexc("E7E2D4"))  # magazine
    return p


def bookshelf(w=0.5, h=2.0, d=2.0):
    # Against the west wall, open towards +X.
    p = Part("Bookshelf")
    p.box((-w / 2 + 0.02, 0, 0), (0.04, h, d), WOOD_DARK)  # back
    for sz in (-1, 1):
        p.box((0, 0, sz * (d / 2 - 0.02)), (w, h, 0.04), WOOD)
    shelves = 5
    for i in range(shelves + 1):
        y = -h / 2 + 0.02 + i * (h - 0.04) / shelves
        p.box((0, y, 0), (w, 0.04, d - 0.04), WOOD)
    k = 0
    for i in range(shelves):
        y = -h / 2 + 0.04 + i * (h - 0.04) / shelves
        z = -d / 2 + 0.08
        while z < d / 2 - 0.15:
            bh = 0.22 + 0.06 * ((k * 7) % 5) / 4
            bw = 0.04 + 0.02 * ((k * 3) % 3)
            tilt = rot_x(8) if k % 11 == 10 else IDENTITY
            p.box((0.02, y + bh / 2, z + bw / 2), (w - 0.14, bh, bw), BOOKS[k % len(BOOKS)], rot=tilt)
            z += bw + 0.005
            k += 1
            if k % 9 == 8:
                z += 0.12
    return p


def tv_stand(w=2.0, h=0.6, d=0.6):
    p = Part("TvStand")
    p.box((0, 0.04, 0), (w, h - 0.08, d), WOOD_DARK)
    p.box((0, h / 2 - 0.02, 0), (w + 0.04, 0.04, d + 0.02), WOOD)
    for sx in (-1, 1):
        p.box((sx * w / 4, 0.04, d / 2 + 0.005), (w / 2 - 0.06, h - 0.16, 0.01), WOOD)        # doors
        p.box((sx * 0.08, 0.04, d / 2 + 0.02), (0.02, 0.1, 0.02), STEEL)                    # knobs
    for sx in (-1, 1):
        p.box((sx * (w / 2 - 0.06), -h / 2 + 0.02, 0), (0.06, 0.04, d - 0.1), WOOD_DARK)
    return p


def fridge(w=1.0, h=1.8, d=0.9):
    # In the kitchen's south-east corner, its doors towards -X.
    p = Part("Fridge")
    p.box((0.02, 0, 0), (w - 0.04, h, d), WHITE)
    p.box((-w / 2 + 0.03, 0.35, 0), (0.06, 1.05, d - 0.02), hexc("FAFAF7"))   # fridge door
    p.box((-w / 2 + 0.03, -0.55, 0), (0.06, 0.66, d - 0.02), hexc("FAFAF7"))  # freezer door
    p.box((-w / 2 - 0.02, 0.15, -d / 2 + 0.12), (0.04, 0.4, 0.04), STEEL)      # handles
    p.box((-w / 2 - 0.02, -0.45, -d / 2 + 0.12), (0.04, 0.3, 0.04), STEEL)
    p.box((-w / 2 + 0.0, -h / 2 + 0.04, 0), (0.02, 0.06, d - 0.1), hexc("5A5A5A"))  # grille
    p.box((-w / 2 + 0.005, 0.55, 0.15), (0.01, 0.12, 0.1), hexc("E05050"))     # a magnet note
    return p


def counter(w=4.0, h=0.9, d=0.8):
    # Along the south wall, its front towards +Z, with a sink and a hob.
    p = Part("KitchenCounter")
    p.box((0, -0.04, -0.02), (w, h - 0.08, d - 0.06), WOOD_LIGHT)
    p.box((0, h / 2 - 0.03, 0), (w + 0.02, 0.06, d), COUNTER_TOP)
    n = 4
    for i in range(n):
        x = -w / 2 + w / n * (i + 0.5)
        p.box((x, -0.06, d / 2 - 0.04), (w / n - 0.04, h - 0.26, 0.02), WOOD)          # door
        p.box((x + w / n / 2 - 0.12, 0.1, d / 2 - 0.02), (0.02, 0.12, 0.03), STEEL)   # handle
    p.box((0, -h / 2 + 0.04, d / 2 - 0.08), (w, 0.08, 0.02), WOOD_DARK)               # kick plate
    p.box((-0.8, h / 2 + 0.0, 0), (0.6, 0.02, 0.45), STEEL)                          # sink
    p.box((-0.8, h / 2 - 0.01, 0), (0.5, 0.04, 0.35), hexc("8E949C"))
    p.limb((-0.8, h / 2, -0.3), (-0.8, h / 2 + 0.25, -0.2), 0.015, 0.015, STEEL, seg=8)  # tap
    p.box((1.0, h / 2 + 0.01, 0), (0.7, 0.02, 0.55), hexc("26262A"))                 # hob
    for dx in (-0.17, 0.17):
        for dz in (-0.13, 0.13):
            p.cylinder((1.0 + dx, h / 2 + 0.02, dz), 0.08, 0.006, hexc("555560"), seg=16)
    return p


def dining_table(w=2.0, h=0.8, d=1.2):
    p = Part("DiningTable")
    p.box((0, h / 2 - 0.03, 0), (w, 0.06, d), WOOD)
    p.box((0, h / 2 - 0.1, 0), (w - 0.2, 0.08, d - 0.2), WOOD_DARK)  # apron
    table_legs(p, w - 0.1, d - 0.1, h / 2 - 0.06, h - 0.06, 0.08, WOOD_DARK)
    p.box((0, h / 2 + 0.002, 0), (w * 0.35, 0.004, d + 0.02), hexc("E8E0D0"))  # runner
    return p


def bed(w=2.2, h=0.6, d=3.0):
    # Its head against the north wall (+Z).
    p = Part("Bed")
    p.box((0, -0.12, 0), (w, 0.22, d), WOOD)                                 # frame
    p.box((0, 0.08, -0.05), (w - 0.1, 0.2, d - 0.2), hexc("F0EDE6"))          # mattress
    p.box((0, 0.19, -0.35), (w - 0.02, 0.05, d - 0.9), BLANKET)               # blanket
    p.box((0, 0.08, -d / 2 + 0.2), (w - 0.0, 0.22, 0.05), BLANKET)            # its hanging end
    p.box((0, 0.22, -d / 2 + 0.45), (w - 0.02, 0.03, 0.3), hexc("E8E0CC"))    # folded sheet
    for sx in (-1, 1):
        p.ellipsoid((sx * 0.5, 0.24, d / 2 - 0.35), (0.38, 0.07, 0.2), PILLOW, seg=14, rings=8)
    p.box((0, 0.25, d / 2 - 0.04), (w + 0.04, 1.1, 0.08), WOOD_DARK)          # headboard
    p.box((0, -0.05, -d / 2 + 0.03), (w + 0.04, 0.5, 0.06), WOOD_DARK)         # footboard
    for sx in (-1, 1):
        for sz in (-1, 1):
            p.box((sx * (w / 2 - 0.05), -h / 2 + 0.04, sz * (d / 2 - 0.05)), (0.08, 0.08, 0.08), WOOD_DARK)
    return p


def wardrobe(w=0.8, h=2.2, d=1.8):
    # Against the west wall, its doors towards +X.
    p = Part("Wardrobe")
    p.box((-0.02, 0, 0), (w - 0.04, h, d), WOOD)
    p.box((0, h / 2 - 0.04, 0), (w + 0.04, 0.08, d + 0.06), WOOD_DARK)    # crown
    p.box((0, -h / 2 + 0.05, 0), (w + 0.02, 0.1, d + 0.02), WOOD_DARK)    # plinth
    for sz in (-1, 1):
        p.box((w / 2 - 0.02, 0.03, sz * d / 4), (0.03, h - 0.24, d / 2 - 0.03), WOOD_LIGHT)      # door
        p.box((w / 2 - 0.0, 0.3, sz * d / 4), (0.02, 1.2, d / 2 - 0.25), WOOD)                   # panel
        p.box((w / 2 + 0.02, 0.05, sz * 0.06), (0.03, 0.2, 0.03), STEEL)                         # handle
    return p


def bathtub(w=3.0, h=0.6, d=1.4):
    p = Part("Bathtub")
    t = 0.1
    p.box((0, -0.05, 0), (w, h - 0.1, d), WHITE)                                 # body
    p.box((0, -0.05 + (h - 0.1) / 2 + 0.0, -d / 2 + t / 2), (w, 0.06, t), WHITE)  # rims
    p.box((0, -0.05 + (h - 0.1) / 2 + 0.0, d / 2 - t / 2), (w, 0.06, t), WHITE)
    p.box((-w / 2 + t / 2, -0.05 + (h - 0.1) / 2, 0), (t, 0.06, d), WHITE)
    p.box((w / 2 - t / 2, -0.05 + (h - 0.1) / 2, 0), (t, 0.06, d), WHITE)
    p.box((0, h / 2 - 0.09, 0), (w - 2 * t, 0.02, d - 2 * t), hexc("8FC8E0"))    # water
    p.box((0, h / 2 - 0.07, 0), (w - 2 * t - 0.04, 0.01, d - 2 * t - 0.04), hexc("A8D8EC", 1.0))
    p.limb((w / 2 - 0.15, h / 2, d / 2 - 0.08), (w / 2 - 0.15, h / 2 + 0.2, d / 2 - 0.2), 0.02, 0.02, STEEL, seg=8)
    for sx in (-1, 1):
        for sz in (-1, 1):
            p.sphere((sx * (w / 2 - 0.2), -h / 2 + 0.03, sz * (d / 2 - 0.15)), 0.04, hexc("C8A040"))
    p.ellipsoid((-w / 2 + 0.5, h / 2 - 0.05, 0.1), (0.06, 0.05, 0.05), hexc("F0D030"), seg=10, rings=6)  # duck
    p.sphere((-w / 2 + 0.52, h / 2 + 0.01, 0.12), 0.035, hexc("F0D030"))
    return p


def cabinet(w=1.2, h=1.0, d=0.6):
    # Against the north wall, its front towards -Z.
    p = Part("Cabinet")
    p.box((0, 0, 0.02), (w, h, d - 0.04), WOOD)
    p.box((0, h / 2 - 0.02, 0), (w + 0.04, 0.04, d + 0.02), WOOD_DARK)
    for i in range(3):
        y = -h / 2 + 0.12 + i * (h - 0.16) / 3 + 0.1
        p.box((0, y, -d / 2 + 0.01), (w - 0.08, (h - 0.2) / 3 - 0.04, 0.02), WOOD_LIGHT)   # drawer
        p.box((0, y, -d / 2 - 0.01), (0.2, 0.03, 0.03), STEEL)                          # pull
    p.cylinder((0.35, h / 2, 0), 0.08, 0.18, hexc("6A9A5A"), seg=12)                     # a vase
    p.sphere((0.35, h / 2 + 0.22, 0), 0.1, hexc("D86A8A"))
    return p


def furniture():
    write_gltf("furniture", [sofa(), coffee_table(), bookshelf(), tv_stand(), fridge(), counter(),
                             dining_table(), bed(), wardrobe(), bathtub(), cabinet()])


# ---------------------------------------------------------------- the house's windows

def window():
    """A window frame 1.2 m wide and 1.1 m tall facing -Z (into the room from a south wall)."""
    p = Part("Frame")
    w, h, t = 1.2, 1.1, 0.07
    frame = hexc("F4F2EC")
    p.box((0, h / 2, 0), (w + t, t, 0.06), frame)
    p.box((0, -h / 2, 0), (w + t, t, 0.06), frame)
    p.box((-w / 2, 0, 0), (t, h, 0.06), frame)
    p.box((w / 2, 0, 0), (t, h, 0.06), frame)
    p.box((0, 0, 0), (0.04, h, 0.04), frame)
    p.box((0, 0.1, 0), (w, 0.04, 0.04), frame)
    p.box((0, -h / 2 - 0.05, -0.06), (w + 0.2, 0.04, 0.14), frame)  # sill
    for sx in (-1, 1):  # curtains
        p.box((sx * (w / 2 + 0.12), 0.05, -0.05), (0.22, h + 0.25, 0.04), hexc("C86A5A"))
    p.box((0, h / 2 + 0.16, -0.06), (w + 0.6, 0.03, 0.03), WOOD_DARK)  # rail
    sky = Part("Sky")
    sky.box((0, 0, 0.02), (w, h, 0.01), (1.0, 1.0, 1.0, 1.0))
    write_gltf("window", [p, sky])


# ---------------------------------------------------------------- textures

def write_png(name, w, h, pixel):
    os.makedirs(TEXTURES, exist_ok=True)
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b = pixel(x, y)
            raw += bytes((max(0, min(255, int(r))), max(0, min(255, int(g))), max(0, min(255, int(b)))))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(TEXTURES, name + ".png"), "wb") as f:
        f.write(png)


def hash01(*v):
    """A deterministic 0..1 value from integers."""
    h = 2166136261
    for x in v:
        h = ((h ^ (x & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 1274126177) & 0xFFFFFFFF
    return (h & 0xFFFF) / 65535.0


def smooth_noise(x, y, period, seed):
    """Tileable value noise with `period` cells across."""
    xi, yi = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - xi, y - yi
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    v = lambda a, b: hash01(a % period, b % period, seed)
    top = v(xi, yi) * (1 - fx) + v(xi + 1, yi) * fx
    bot = v(xi, yi + 1) * (1 - fx) + v(xi + 1, yi + 1) * fx
    return top * (1 - fy) + bot * fy


def textures():
    # Floor planks: a 2 m square of 8 planks across, with grain and staggered ends (128 px per metre).
    size = 256

    def planks(x, y):
        plank = x // 32
        offset = int(hash01(plank, 7) * size)
        yy = (y + offset) % size
        piece = yy // 128
        tone = 0.85 + 0.25 * hash01(plank, piece, 3)
        grain = 0.5 + 0.5 * math.sin((x % 32) * 0.45 + smooth_noise(x / 16.0, yy / 64.0, 16, plank) * 6.0)
        edge = 0.55 if (x % 32) in (0, 31) or yy % 128 == 0 else 1.0
        base = (176, 122, 74)
        k = tone * (0.88 + 0.12 * grain) * edge
        return (base[0] * k, base[1] * k, base[2] * k)
    write_png("planks", size, size, planks)

    def wood(x, y):
        n = smooth_noise(x / 32.0, y / 8.0, 8, 11)
        ring = 0.5 + 0.5 * math.sin(y * 0.18 + n * 9.0)
        k = 0.82 + 0.18 * ring
        return (190 * k, 140 * k, 92 * k)
    write_png("wood", 128, 128, wood)

    def tiles(x, y):
        # 4 x 4 tiles of a quarter metre in a 1 m square (64 px each), white grout.
        if x % 64 < 3 or y % 64 < 3:
            return (200, 200, 196)
        checker = ((x // 64) + (y // 64)) % 2
        n = 0.96 + 0.04 * hash01(x // 64, y // 64, 5)
        c = (232, 236, 238) if checker else (150, 186, 204)
        return (c[0] * n, c[1] * n, c[2] * n)
    write_png("tiles", 256, 256, tiles)

    def wallpaper(x, y):
        # Soft cream stripes with a small repeated sprig: 1 m square (128 px).
        stripe = (x // 16) % 2
        base = (236, 226, 204) if stripe else (226, 214, 190)
        cx, cy = x % 32 - 24, y % 32 - 16
        if stripe == 1 and cx * cx + cy * cy < 6:
            return (196, 150, 140)
        return base
    write_png("wallpaper", 128, 128, wallpaper)

    def rug(x, y):
        # A patterned rug: a border, a field and a central diamond.
        u, v = x / 127.0, y / 127.0
        bu, bv = min(u, 1 - u), min(v, 1 - v)
        b = min(bu, bv)
        if b < 0.05:
            return (120, 40, 40)
        if b < 0.09:
            return (220, 180, 110)
        if b < 0.11:
            return (120, 40, 40)
        d = abs(u - 0.5) + abs(v - 0.5)
        if d < 0.18:
            return (220, 180, 110)
        if d < 0.22:
            return (60, 70, 120)
        k = 0.92 + 0.08 * ((x + y) % 6 < 3)
        return (170 * k, 60 * k, 56 * k)
    write_png("rug", 128, 128, rug)


def main():
    granny()
    cat()
    furniture()
    window()
    textures()


if __name__ == "__main__":
    main()
