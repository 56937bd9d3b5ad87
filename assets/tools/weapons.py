#!/usr/bin/env python3
"""The cat's weapons and the granny's traps, as they lie in the house: scenes/parts/Level1.weapons.json.

Each prop is a few coloured primitives under one carriable body, so it reads as what it is.
Run: python3 assets/tools/weapons.py, then python3 assets/tools/house.py to merge the part.
"""
import json
import os

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HIT_LAYERS = 1024 | 2048  # Props, Granny
SHOOTABLE = 1 | 256 | 1024 | 2048 | 65536  # Default, Ground, Props, Granny, Climbable: walls stop a shot


def mat(name):
    return [{"asset": f"materials/weapon_{name}"}]


def part(name, mesh, material, pos, scale, rot=None, children=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    o = {"name": name, "layer": "Props", "transform": t,
         "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)}]}
    if children:
        o["children"] = children
    return o


# Flat props get a taller body than they look, so the hover ray finds them from standing height
# before it grazes the floor.
FLAT = [0.16]


def icon(height):
    return {"name": "IconPoint", "transform": {"position": [0, height, 0]},
            "components": [{"type": "InteractionIcon", "icon": {"asset": "sprites/icon_grab"},
                            "scaleFactor": 1, "animateButton": True}]}


def prop(name, pos, collider, mass, components, children, rot=None, center=None):
    t = {"position": pos}
    if rot:
        t["rotation"] = rot
    return {"name": name, "layer": "Props", "transform": t,
            "components": [{"type": "RigidBody", "mass": mass},
                           dict({"type": "BoxCollider", "size": collider}, **({"center": center} if center else {})),
                           {"type": "ItemPhysics"}] + components + [{"type": "Outline", "enabled": False}],
            "children": children + [icon(0.3)]}


def hit(kind, effect, sound):
    return {"type": kind, "hitLayer": HIT_LAYERS, "hitEffect": {"asset": f"templates/weapons/{effect}"},
            "hitSound": {"asset": f"clips/{sound}"}}


def bat():
    return prop("Bat", [-4.0, 0.06, -5.9], [0.11, 0.11, 0.86], 0.8, [
        hit("BatHit", "HitSpark", "weapon_bat_hit"),
        {"type": "BatPickable", "pickedRotation": [-55, 0, 0]}], [
        part("Barrel", "Cylinder", "bat_wood", [0, 0, 0.17], [0.1, 0.24, 0.1], [90, 0, 0]),
        part("Tip", "Sphere", "bat_wood", [0, 0, 0.41], [0.1, 0.1, 0.1]),
        part("Handle", "Cylinder", "grip", [0, 0, -0.2], [0.045, 0.18, 0.045], [90, 0, 0]),
        part("Knob", "Cylinder", "grip", [0, 0, -0.39], [0.075, 0.015, 0.075], [90, 0, 0])])


def gun():
    return prop("ToyGun", [-3.3, 0.09, -4.6], [0.08, 0.18, 0.32], 0.4, [
        {"type": "GunShoot", "shootableLayer": SHOOTABLE, "shootSound": {"asset": "clips/weapon_gun_shot"},
         "muzzleEffect": {"asset": "templates/weapons/MuzzleFlash"},
         "muzzleEffectContainer": {"ref": "Weapons/ToyGun/Muzzle"},
         "bullet": {"asset": "templates/weapons/Bullet"}, "bulletPoolSize": 10,
         "bulletContainer": {"ref": "Weapons/ToyGun/BulletSpawn"}},
        {"type": "GunPickable", "attack": "Fire"}], [
        part("Body", "Box", "gun_orange", [0, 0.03, 0.02], [0.07, 0.08, 0.22]),
        part("Barrel", "Cylinder", "gun_green", [0, 0.04, 0.17], [0.04, 0.05, 0.04], [90, 0, 0]),
        part("Grip", "Box", "gun_orange", [0, -0.05, -0.06], [0.06, 0.12, 0.06], [-15, 0, 0]),
        part("Tank", "Sphere", "gun_green", [0, 0.1, -0.02], [0.07, 0.07, 0.11]),
        part("Trigger", "Box", "grip", [0, -0.02, -0.01], [0.015, 0.04, 0.015]),
        {"name": "Muzzle", "transform": {"position": [0, 0.04, 0.23]}},
        {"name": "BulletSpawn", "transform": {"position": [0, 0.04, 0.25]}}])


def glove():
    # Worn on the paw, the glove swells forward as it punches (blend shape "Punch"). Like the cat's
    # leg it is drawn by the overlay camera only, so the cat's own body never hides it.
    cuff = part("Cuff", "Cylinder", "glove_cuff", [0, 0, -0.65], [0.75, 0.22, 0.75], [90, 0, 0])
    cuff["layer"] = "CatLeg"
    worn = {"name": "Worn", "active": False, "layer": "CatLeg",
            "transform": {"scale": [0.16, 0.15, 0.19]},
            "components": [{"type": "SkinnedMesh", "mesh": "Sphere", "materials": mat("glove_red"),
                            "blendShapes": ["Punch"], "blendShapeOffsets": [[0, 0, 1.6]],
                            "blendShapeScales": [[0.25, 0.25, 0.5]]}],
            "children": [cuff]}
    lying = part("Lying", "Sphere", "glove_red", [0, 0, 0], [0.16, 0.15, 0.19], children=[
        part("Thumb", "Sphere", "glove_red", [0.45, 0.15, 0.15], [0.4, 0.45, 0.55]),
        part("Cuff", "Cylinder", "glove_cuff", [0, 0, -0.7], [0.85, 0.3, 0.85], [90, 0, 0]),
        part("Lace", "Box", "glove_cuff", [0, 0.48, -0.2], [0.12, 0.06, 0.5])])
    return prop("BoxingGlove", [-4.3, 0.09, -4.2], [0.17, 0.16, 0.26], 0.3, [
        hit("PunchHit", "HitSpark", "weapon_punch_hit"),
        {"type": "PunchAnimation", "pickableMesh": {"ref": "Weapons/BoxingGlove/Lying", "component": "MeshRenderer"},
         "skinnedMesh": {"ref": "Weapons/BoxingGlove/Worn", "component": "SkinnedMesh"}},
        {"type": "PunchPickable", "attack": "Slap"}], [lying, worn])


def taser():
    return prop("Taser", [-3.4, 0.04, -6.3], [0.08, FLAT[0], 0.22], 0.3, [
        hit("TaserHit", "TaserSpark", "weapon_taser_zap"),
        {"type": "TaserPickable", "attack": "Poke"}], [
        part("Body", "Box", "taser_yellow", [0, 0, 0], [0.06, 0.04, 0.16]),
        part("Stripe", "Box", "taser_black", [0, 0.021, -0.02], [0.062, 0.004, 0.09]),
        part("Head", "Box", "taser_black", [0, 0, 0.09], [0.055, 0.038, 0.03]),
        part("ProngL", "Cylinder", "trap_steel", [-0.016, 0, 0.115], [0.008, 0.015, 0.008], [90, 0, 0]),
        part("ProngR", "Cylinder", "trap_steel", [0.016, 0, 0.115], [0.008, 0.015, 0.008], [90, 0, 0]),
        part("Spark", "Sphere", "spark_blue", [0, 0, 0.135], [0.02, 0.02, 0.02])], rot=[0, 30, 0], center=[0, 0.05, 0])


def sensor(template):
    return {"template": f"templates/weapons/{template}", "name": "Sensor"}


def peel():
    flaps = [part(f"Flap{i}", "Box", "banana", [0.09 * x, 0, 0.09 * z], [0.06, 0.02, 0.15], [0, a, 0])
             for i, (x, z, a) in enumerate([(0, 1, 0), (0.87, -0.5, 120), (-0.87, -0.5, 240)])]
    tips = [part(f"Tip{i}", "Sphere", "banana_tip", [0.16 * x, 0, 0.16 * z], [0.025, 0.02, 0.025])
            for i, (x, z) in enumerate([(0, 1), (0.87, -0.5), (-0.87, -0.5)])]
    return prop("BananaPeel", [6.6, 0.03, -5.4], [0.24, FLAT[0], 0.24], 0.1, [
        {"type": "BananaPeelPickable", "peelDetector": {"ref": "Weapons/BananaPeel/Sensor", "component": "BananaPeelDetector"}}],
        [part("Stem", "Sphere", "banana", [0, 0.01, 0], [0.09, 0.05, 0.09])] + flaps + tips + [sensor("PeelSensor")],
        center=[0, 0.055, 0])


def mouse_trap():
    return prop("MouseTrap", [3.6, 0.03, -5.6], [0.14, FLAT[0], 0.26], 0.2, [
        {"type": "MouseTrapPickable", "trapDetector": {"ref": "Weapons/MouseTrap/Sensor", "component": "MouseTrapDetector"}}], [
        part("Base", "Box", "trap_wood", [0, 0, 0], [0.14, 0.02, 0.26]),
        part("Bar", "Box", "trap_steel", [0, 0.017, 0.04], [0.13, 0.008, 0.008]),
        part("Spring", "Cylinder", "trap_steel", [0, 0.02, 0], [0.03, 0.05, 0.03], [0, 0, 90]),
        part("Catch", "Box", "trap_steel", [0, 0.013, -0.04], [0.01, 0.004, 0.09]),
        part("Cheese", "Box", "cheese", [0, 0.025, -0.08], [0.05, 0.03, 0.04], [0, 20, 0]),
        sensor("TrapSensor")], rot=[0, 15, 0], center=[0, 0.055, 0])


def main():
    scene = {"objects": [{"name": "Weapons", "children": [bat(), gun(), glove(), taser(), peel(), mouse_trap()]}]}
    with open(os.path.join(ASSETS, "scenes", "parts", "Level1.weapons.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
