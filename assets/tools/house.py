#!/usr/bin/env python3
"""The house of the play scene: rooms, walls with doorways, ceiling, windows, skirting, rugs, furniture.

Walls and furniture repeat the same box shape many times, so they are generated here; everything
else in the scene is written by hand in scenes/parts/*.json and merged in. Each piece of furniture
keeps its box collider (a unit box scaled to its size) and shows its model from
assets/models/furniture.gltf (written by models.py) on a child that undoes the scale.
Run: python3 assets/tools/house.py  (rewrites assets/scenes/Level1.json)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

WALL_H = 2.6
WALL_T = 0.2


def visual(name, pos, size, material, mesh="Box", rot=None, shadows=True):
    """Something seen only: no collider, so the cat and the physics never meet it."""
    obj = {"name": name, "layer": "Default", "transform": {"position": pos, "scale": size},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [{"asset": "materials/" + material}]}]}
    if not shadows:
        obj["components"][0]["castShadows"] = False
    if rot:
        obj["transform"]["rotation"] = rot
    return obj


def skirting(name, pos, size, along_x):
    """Skirting boards on both faces of a wall segment."""
    out = []
    for i, side in enumerate((-1, 1)):
        if along_x:
            p, sz = [pos[0], 0.05, pos[2] + side * (WALL_T / 2 + 0.01)], [size[0], 0.1, 0.02]
        else:
            p, sz = [pos[0] + side * (WALL_T / 2 + 0.01), 0.05, pos[2]], [0.02, 0.1, size[2]]
        out.append(visual(f"{name}_Skirting{i}", p, sz, "house_skirting", shadows=False))
    return out


def box(name, pos, size, material, layer="Ground", climbable=False, rot=None, static=True):
    obj = {
        "name": name,
        "layer": "Climbable" if climbable else layer,
        # A unit box scaled to size: the renderer and the collider both follow the scale.
        "transform": {"position": pos, "scale": size},
        "components": [
            {"type": "MeshRenderer", "mesh": "Box", "materials": [{"asset": "materials/" + material}]},
            {"type": "BoxCollider", "size": [1, 1, 1], "navigationStatic": static},
        ],
    }
    if rot:
        obj["transform"]["rotation"] = rot
    return obj


def wall_x(name, x0, x1, z, door=None):
    """A wall along X at depth z from x0 to x1, with an optional doorway (centre, width)."""
    parts = []
    spans = [(x0, x1)]
    if door:
        c, w = door
        spans = [(x0, c - w / 2), (c + w / 2, x1)]
    for i, (a, b) in enumerate(spans):
        if b - a < 0.05:
            continue
        pos, size = [(a + b) / 2, WALL_H / 2, z], [b - a, WALL_H, WALL_T]
        parts.append(box(f"{name}_{i}", pos, size, "house_wallpaper", climbable=True))
        parts += skirting(f"{name}_{i}", pos, size, True)
    return parts


def wall_z(name, z0, z1, x, door=None):
    parts = []
    spans = [(z0, z1)]
    if door:
        c, w = door
        spans = [(z0, c - w / 2), (c + w / 2, z1)]
    for i, (a, b) in enumerate(spans):
        if b - a < 0.05:
            continue
        pos, size = [x, WALL_H / 2, (a + b) / 2], [WALL_T, WALL_H, b - a]
        parts.append(box(f"{name}_{i}", pos, size, "house_wallpaper", climbable=True))
        parts += skirting(f"{name}_{i}", pos, size, False)
    return parts


# Windows on the outer walls' inner faces: (name, x, z, turn about Y so the frame faces the room).
WINDOWS = [("WindowSouth0", -7.0, -7.5, 180), ("WindowSouth1", 3.0, -7.5, 180), ("WindowSouth2", 7.5, -7.5, 180),
           ("WindowNorth0", -3.0, 7.5, 0), ("WindowNorth1", 5.0, 7.5, 0),
           ("WindowWest0", -10.0, -5.5, -90), ("WindowWest1", -10.0, 5.0, -90),
           ("WindowEast0", 10.0, -3.5, 90), ("WindowEast1", 10.0, 5.5, 90)]


def windows():
    out = []
    inset = WALL_T / 2 + 0.03
    for name, x, z, turn in WINDOWS:
        if turn == 180:
            z += inset
        elif turn == 0:
            z -= inset
        elif turn == -90:
            x += inset
        else:
            x -= inset
        out.append({"name": name, "layer": "Default", "transform": {"position": [x, 1.45, z], "rotation": [0, turn, 0]},
                    "children": [
                        visual("Frame", [0, 0, 0], [1, 1, 1], "model", mesh="models/window.gltf#Frame", shadows=False),
                        visual("Sky", [0, 0, 0], [1, 1, 1], "house_sky", mesh="models/window.gltf#Sky", shadows=False)]})
    return out


def furniture_piece(name, pos, size, climb):
    # Not on the floor's layer: a prop that lands on a table has not reached the floor yet.
    obj = box(name, pos, size, "model", layer="Furniture", climbable=climb)
    obj["components"] = [c for c in obj["components"] if c["type"] != "MeshRenderer"]
    obj["children"] = [visual("Model", [0, 0, 0], [round(1 / v, 6) for v in size], "model",
                              mesh="models/furniture.gltf#" + name)]
    return obj


def house():
    objs = [box("Floor", [0, -0.1, 0], [20, 0.2, 15], "house_planks"),
            # Closes the house so a cat climbing a wall cannot leave it over the top. It casts no
            # shadow: the sun's light stands for the daylight coming in at the windows.
            box("Ceiling", [0, WALL_H + 0.1, 0], [20.4, 0.2, 15.4], "house_ceiling", layer="Default")]
    objs[1]["components"][0]["castShadows"] = False
    objs[0]["components"][0]["castShadows"] = False  # nothing lies below it
    # Tiles in the kitchen and the bathroom, rugs in the living room and the bedroom: laid on the floor.
    objs += [visual("KitchenTiles", [5, 0.003, -3.75], [9.8, 0.006, 7.3], "house_tiles", shadows=False),
             visual("BathroomTiles", [5, 0.003, 3.75], [9.8, 0.006, 7.3], "house_tiles", shadows=False),
             visual("LivingRoomRug", [-6, 0.008, -3.8], [3.2, 0.012, 2.2], "house_rug", shadows=False),
             visual("BedroomRug", [-6, 0.008, 3.2], [2.6, 0.012, 1.5], "house_rug", shadows=False)]
    # Outer walls: the house spans x -10..10, z -7.5..7.5.
    objs += wall_x("WallSouth", -10, 10, -7.5)
    objs += wall_x("WallNorth", -10, 10, 7.5)
    objs += wall_z("WallWest", -7.5, 7.5, -10)
    objs += wall_z("WallEast", -7.5, 7.5, 10)
    # Inner walls: living room (south-west), kitchen (south-east), bedroom (north-west), bathroom (north-east).
    objs += wall_x("WallMiddleWest", -10, 0, 0, door=(-5, 1.4))
    objs += wall_x("WallMiddleEast", 0, 10, 0, door=(5, 1.4))
    objs += wall_z("WallCentreSouth", -7.5, 0, 0, door=(-3.5, 1.4))
    objs += wall_z("WallCentreNorth", 0, 7.5, 0, door=(3.5, 1.4))
    furniture = [
        ("Sofa", [-6, 0.4, -6], [3, 0.8, 1], "fabric", False),
        ("CoffeeTable", [-6, 0.25, -4], [1.4, 0.5, 0.8], "wood", False),
        ("Bookshelf", [-9.6, 1.0, -3], [0.5, 2.0, 2], "wood", True),
        ("TvStand", [-2, 0.3, -7], [2, 0.6, 0.6], "wood", False),
        ("Fridge", [9.3, 0.9, -6.8], [1, 1.8, 0.9], "metal", True),
        ("KitchenCounter", [6, 0.45, -7], [4, 0.9, 0.8], "wood", False),
        ("DiningTable", [5, 0.4, -3], [2, 0.8, 1.2], "wood", False),
        ("Bed", [-6, 0.3, 5.5], [2.2, 0.6, 3], "fabric", False),
        ("Wardrobe", [-9.5, 1.1, 2], [0.8, 2.2, 1.8], "wood", True),
        ("Bathtub", [7.5, 0.3, 6], [3, 0.6, 1.4], "metal", False),
        ("Cabinet", [2, 0.5, 7], [1.2, 1.0, 0.6], "wood", True),
    ]
    for name, pos, size, mat, climb in furniture:
        objs.append(furniture_piece(name, pos, size, climb))
    objs += windows()
    return {"name": "House", "children": objs}


def main():
    scene = {"objects": [
        # Sky light from above, a warm floor bounce from below: no face of the house goes dark.
        {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
         "components": [{"type": "Light", "intensity": 1.0},
                        {"type": "AmbientLight", "skyColor": [0.62, 0.63, 0.66, 1],
                         "groundColor": [0.38, 0.34, 0.3, 1]}]},
        house(),
    ]}
    parts_dir = os.path.join(ASSETS, "scenes", "parts")
    for part in sorted(os.listdir(parts_dir)) if os.path.isdir(parts_dir) else []:
        if part.startswith("Level1.") and part.endswith(".json"):
            with open(os.path.join(parts_dir, part)) as f:
                scene["objects"] += json.load(f)["objects"]
    with open(os.path.join(ASSETS, "scenes", "Level1.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
