#!/usr/bin/env python3
"""The birthday-cake prank and the mouse-cage game: scenes/parts/Level1.cake.json, with their
materials (materials/cake_*, materials/cage_*) and effects (templates/cake/*).

The cake stands on the living-room coffee table with its fuse, its stand point for the granny and
her reset point; the cage stands on the kitchen floor with its door, start button, world texts and
mice. Both are a few coloured primitives, so each reads as what it is.
Run: python3 assets/tools/cake.py, then python3 assets/tools/house.py to merge the part.
"""
import json
import math
import os

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INDICATOR = "templates/tasks/Indicator"

MATERIALS = {
    "cake_sponge": {"color": "#F2C48D"},
    "cake_icing": {"color": "#FFF6EE"},
    "cake_icing_pink": {"color": "#F48FB1"},
    "cake_cherry": {"color": "#D81B3C"},
    "cake_plate": {"color": "#E8EEF4"},
    "cake_candle_blue": {"color": "#5AA8F0"},
    "cake_candle_yellow": {"color": "#F6D94A"},
    "cake_flame": {"color": "#FFB020", "emission": 1.0},
    "cake_fuse": {"color": "#3A2A1E"},
    "cake_fuse_spark": {"color": "#FFE680", "emission": 1.0},
    # The granny after the blast: soot all over.
    "cake_blasted": {"color": "#2B2522"},
    "cage_wood": {"color": "#A8743F"},
    "cage_bar": {"color": "#C9CED6"},
    "cage_button": {"color": "#E53935", "emission": 0.3},
    "cage_post": {"color": "#5B5F66"},
    "cage_mouse": {"color": "#9A96A0"},
    "cage_mouse_pink": {"color": "#F3A6B8"},
    "cage_mouse_eye": {"color": "#151515"},
}

EFFECTS = {
    # Sparks spitting from the burning fuse, for as long as it burns.
    "FuseSparks": {"loop": True, "duration": 1.0, "rateOverTime": 90, "burstCount": 0, "startSpeed": 0.9,
                   "startSize": 0.05, "startLifetime": 0.45, "startColor": "#FFE040", "gravityModifier": 0.4},
    # The explosion: a big orange burst thrown forward, towards the stand point.
    "CakeBlast": {"burstCount": 160, "maxParticles": 300, "startSpeed": 3.5, "startSize": 0.16,
                  "startLifetime": 0.8, "startColor": "#FF7A1A", "duration": 0.8, "spread": 0.6,
                  "gravityModifier": 0.3},
    "MouseCollect": {"burstCount": 36, "startSpeed": 2.0, "startSize": 0.06, "startLifetime": 0.5,
                     "startColor": "#FFE070", "duration": 0.5},
}


def mat(name):
    return [{"asset": f"materials/{name}"}]


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def part(name, mesh, material, pos, scale, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "transform": t,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)}]}


def point(name, pos, rot=None, components=None):
    t = {"position": pos}
    if rot:
        t["rotation"] = rot
    o = {"name": name, "transform": t}
    if components:
        o["components"] = components
    return o


def sound(name, clip, loop):
    return {"name": name, "components": [
        {"type": "AudioSource", "clip": {"asset": f"clips/{clip}"}, "loop": loop, "volume": 0.6},
        {"type": "KvAudioSource", "audioSource": ref(f"BirthdayCake/{name}", "AudioSource")}]}


# --- the cake ----------------------------------------------------------------------------------

CAKE_AT = [-6.45, 0.5, -3.75]  # on the coffee table, clear of the plate, the book and the remote
STAND_AT = [-6.45, 0.0, -2.95]  # in front of the table, facing the cake
RESET_AT = [-3.0, 0.0, -1.6]  # across the living room: she is seen walking over


def local(world):
    return [round(world[i] - CAKE_AT[i], 3) for i in range(3)]


def cake_mesh():
    parts = [
        part("Plate", "Cylinder", "cake_plate", [0, 0.006, 0], [0.34, 0.006, 0.34]),
        part("BottomTier", "Cylinder", "cake_sponge", [0, 0.062, 0], [0.28, 0.05, 0.28]),
        part("BottomIcing", "Cylinder", "cake_icing", [0, 0.114, 0], [0.29, 0.006, 0.29]),
        part("Ribbon", "Cylinder", "cake_icing_pink", [0, 0.04, 0], [0.285, 0.012, 0.285]),
        part("TopTier", "Cylinder", "cake_sponge", [0, 0.158, 0], [0.19, 0.04, 0.19]),
        part("TopIcing", "Cylinder", "cake_icing_pink", [0, 0.2, 0], [0.2, 0.006, 0.2]),
    ]
    for i in range(8):
        a = 2 * math.pi * i / 8
        parts.append(part(f"Cherry{i}", "Sphere", "cake_cherry",
                          [round(0.125 * math.cos(a), 3), 0.128, round(0.125 * math.sin(a), 3)], [0.03, 0.03, 0.03]))
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        x, z = round(0.065 * math.cos(a), 3), round(0.065 * math.sin(a), 3)
        parts.append(part(f"Candle{i}", "Cylinder", "cake_candle_blue" if i % 2 else "cake_candle_yellow",
                          [x, 0.24, z], [0.014, 0.035, 0.014]))
        parts.append(part(f"Flame{i}", "Sphere", "cake_flame", [x, 0.288, z], [0.016, 0.026, 0.016]))
    # The fuse stands out of the middle of the top tier and bends over towards the front.
    parts += [
        part("FuseBase", "Cylinder", "cake_fuse", [0, 0.25, 0], [0.012, 0.05, 0.012]),
        part("FuseBend", "Cylinder", "cake_fuse", [0, 0.315, 0.022], [0.012, 0.03, 0.012], rot=[40, 0, 0]),
        part("FuseTip", "Cylinder", "cake_fuse", [0, 0.34, 0.06], [0.012, 0.025, 0.012], rot=[80, 0, 0]),
        part("FuseSpark", "Sphere", "cake_fuse_spark", [0, 0.342, 0.085], [0.02, 0.02, 0.02]),
    ]
    return {"name": "Mesh", "children": parts}


def cake():
    p = "BirthdayCake"
    return {
        "name": p, "layer": "Props", "transform": {"position": CAKE_AT},
        "components": [
            {"type": "BoxCollider", "size": [0.32, 0.36, 0.32], "center": [0, 0.18, 0]},
            {"type": "InteractionIcon", "icon": {"asset": "sprites/white"}},
            {"type": "Outline", "enabled": False},
            {"type": "CakeInteractable", "resetTimeIfGrannyHit": 10,
             "grannyResetPoint": ref(f"{p}/GrannyResetPoint"),
             "grannyStandPoint": ref(f"{p}/StandPoint", "AiWayPoint"),
             "fuseEffect": {"asset": "templates/cake/FuseSparks"},
             "fuseEffectContainer": ref(f"{p}/FusePoint"),
             "fuseSoundSource": ref(f"{p}/FuseSound", "KvAudioSource"),
             "birthdaySoundSource": ref(f"{p}/BirthdaySound", "KvAudioSource"),
             "blastDelayAfterFuse": 2,
             "blastEffect": {"asset": "templates/cake/CakeBlast"},
             "blastEffectContainer": ref(f"{p}/BlastPoint"),
             "blastSound": {"asset": "clips/cake_blast"},
             "cakeMesh": ref(f"{p}/Mesh")},
        ],
        "children": [
            cake_mesh(),
            point("FusePoint", [0, 0.345, 0.085]),
            # Its forward is the blast's direction: towards the stand point.
            point("BlastPoint", [0, 0.18, 0.1]),
            sound("FuseSound", "cake_fuse", True),
            sound("BirthdaySound", "cake_birthday", False),
            point("StandPoint", local(STAND_AT), rot=[0, 180, 0],
                  components=[{"type": "AiWayPoint", "AiWaypointEnum": "Idle", "StayTime": 4}]),
            point("GrannyResetPoint", local(RESET_AT), rot=[0, 225, 0]),
        ],
    }


# --- the mouse cage ----------------------------------------------------------------------------

CAGE_AT = [2.5, 0.0, -5.5]
W, D, H = 0.9, 0.6, 0.5  # the cage's box; its door is in the front (+z, into the kitchen)
DOOR_W = 0.4


def cage_box():
    parts = [
        part("Base", "Box", "cage_wood", [0, 0.02, 0], [W + 0.04, 0.04, D + 0.04]),
        part("Roof", "Box", "cage_wood", [0, H, 0], [W + 0.06, 0.04, D + 0.06]),
        part("Handle", "Cylinder", "cage_bar", [0, H + 0.07, 0], [0.02, 0.22, 0.02], rot=[0, 0, 90]),
        part("HandlePostL", "Cylinder", "cage_bar", [-0.2, H + 0.045, 0], [0.02, 0.03, 0.02]),
        part("HandlePostR", "Cylinder", "cage_bar", [0.2, H + 0.045, 0], [0.02, 0.03, 0.02]),
    ]
    for i, (x, z) in enumerate([(-W / 2, -D / 2), (W / 2, -D / 2), (-W / 2, D / 2), (W / 2, D / 2)]):
        parts.append(part(f"Post{i}", "Box", "cage_wood", [x, H / 2, z], [0.04, H, 0.04]))
    bar = [0.018, (H - 0.04) / 2, 0.018]
    n = 0
    for i in range(1, 9):  # back
        parts.append(part(f"Bar{n}", "Cylinder", "cage_bar", [round(-W / 2 + i * W / 9, 3), H / 2, -D / 2], bar))
        n += 1
    for x in (-W / 2, W / 2):  # sides
        for i in range(1, 6):
            parts.append(part(f"Bar{n}", "Cylinder", "cage_bar", [x, H / 2, round(-D / 2 + i * D / 6, 3)], bar))
            n += 1
    for x in (-0.35, -0.27, 0.27, 0.35):  # front, beside the door
        parts.append(part(f"Bar{n}", "Cylinder", "cage_bar", [x, H / 2, D / 2], bar))
        n += 1
    parts.append(part("DoorFrameTop", "Box", "cage_wood", [0, H - 0.04, D / 2], [W, 0.04, 0.04]))
    return {"name": "Box", "children": parts}


def barrier():
    # The hinge is the door's bottom edge: turned 90 degrees about its X axis it lies flat, out in
    # front of the cage, and the mice walk out over it.
    dh = H - 0.1
    kids = [part("FrameBottom", "Box", "cage_bar", [0, 0.01, 0], [DOOR_W, 0.02, 0.02]),
            part("FrameTop", "Box", "cage_bar", [0, dh, 0], [DOOR_W, 0.02, 0.02]),
            part("Latch", "Box", "cage_button", [0, dh - 0.03, 0.015], [0.05, 0.03, 0.01])]
    for i in range(5):
        x = round(-DOOR_W / 2 + 0.02 + i * (DOOR_W - 0.04) / 4, 3)
        kids.append(part(f"DoorBar{i}", "Cylinder", "cage_bar", [x, dh / 2, 0], [0.014, dh / 2, 0.014]))
    return {"name": "Barrier", "transform": {"position": [0, 0.04, D / 2 + 0.01]},
            "components": [{"type": "MouseBarrier", "openDuration": 0.25, "openValue": [90, 0, 0],
                            "openEase": "InQuad", "closeDuration": 0.25, "closeEase": "OutQuad"}],
            "children": kids}


def start_button():
    # A big red button on a post beside the cage, at the cat's height.
    return {"name": "StartButton", "active": False, "layer": "Props",
            "transform": {"position": [W / 2 + 0.25, 0, D / 2]},
            "components": [
                # The whole post answers the view ray, from any height the cat looks from.
                {"type": "BoxCollider", "size": [0.22, 0.36, 0.22], "center": [0, 0.2, 0]},
                {"type": "InteractionIcon", "icon": {"asset": "sprites/white"}},
                {"type": "Outline", "enabled": False},
                {"type": "MouseChaseInteractable"}],
            "children": [part("Foot", "Cylinder", "cage_post", [0, 0.01, 0], [0.16, 0.01, 0.16]),
                         part("Post", "Cylinder", "cage_post", [0, 0.16, 0], [0.04, 0.15, 0.04]),
                         part("Housing", "Box", "cage_post", [0, 0.32, 0], [0.14, 0.04, 0.14]),
                         part("Button", "Cylinder", "cage_button", [0, 0.355, 0], [0.1, 0.02, 0.1])]}


def text(name, value, pos, size, font, colour):
    return {"name": name, "layer": "UI",
            "transform": {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
            "components": [{"type": "Text", "text": value, "fontSize": font, "color": colour,
                            "alignment": "MiddleCenter", "fontStyle": "Bold"}]}


def timer():
    # A world-space sign above the cage, facing into the kitchen; shown while the cage is rented.
    return {"name": "Timer", "active": False, "layer": "UI",
            "transform": {"type": "RectTransform", "position": [0, 0.95, 0.05], "rotation": [0, 180, 0],
                          "scale": [0.005, 0.005, 0.005], "sizeDelta": [240, 110]},
            "components": [{"type": "Canvas", "renderMode": "WorldSpace"},
                           {"type": "MouseTimer", "mouseCatchDuration": 60,
                            "timerText": ref("MouseCage/Timer/Panel/TimerText", "Text"),
                            "instructionText": ref("MouseCage/Timer/Panel/Instruction", "Text"),
                            "closeInstruction": "Press to start", "openInstruction": "Catch all mice!"}],
            "children": [{"name": "Panel", "layer": "UI",
                          "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "sizeDelta": [0, 0]},
                          "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#203040D8",
                                          "raycastTarget": False}],
                          "children": [text("TimerText", "00:00", [0, 22], [230, 56], 48, "#FFE070"),
                                       text("Instruction", "Press to start", [0, -28], [236, 40], 26, "#FFFFFF")]}]}


def mouse(i, pos, yaw):
    name = f"Mouse{i}"
    path = f"MouseCage/Rats/{name}"
    body = [
        part("Body", "Sphere", "cage_mouse", [0, 0.05, 0], [0.085, 0.07, 0.15]),
        part("Head", "Sphere", "cage_mouse", [0, 0.06, 0.08], [0.06, 0.055, 0.07]),
        part("Nose", "Sphere", "cage_mouse_pink", [0, 0.058, 0.117], [0.015, 0.015, 0.015]),
        part("EarL", "Sphere", "cage_mouse_pink", [-0.027, 0.093, 0.07], [0.035, 0.035, 0.01]),
        part("EarR", "Sphere", "cage_mouse_pink", [0.027, 0.093, 0.07], [0.035, 0.035, 0.01]),
        part("EyeL", "Sphere", "cage_mouse_eye", [-0.018, 0.07, 0.105], [0.01, 0.01, 0.01]),
        part("EyeR", "Sphere", "cage_mouse_eye", [0.018, 0.07, 0.105], [0.01, 0.01, 0.01]),
        part("Tail", "Cylinder", "cage_mouse_pink", [0, 0.03, -0.13], [0.008, 0.07, 0.008], rot=[75, 0, 0]),
        part("TailTip", "Cylinder", "cage_mouse_pink", [0, 0.02, -0.2], [0.006, 0.03, 0.006], rot=[95, 0, 0]),
    ]
    return {"name": name, "layer": "Trigger", "transform": {"position": pos, "rotation": [0, yaw, 0]},
            "components": [{"type": "SphereCollider", "isTrigger": True, "center": [0, 0.1, 0], "radius": 0.25},
                           {"type": "NavMeshAgent", "enabled": False, "speed": 1.6, "acceleration": 10,
                            "angularSpeed": 540, "stoppingDistance": 0.05},
                           {"type": "MouseChaseRat", "frontPositionZOffset": 0.1, "frontMoveDelay": 0.2,
                            "frontMoveDuration": 0.3, "frontMoveEase": "Linear", "runRange": 5,
                            "stopDistance": 0.1, "hudElement": ref(f"{path}/Indicator")},
                           {"type": "MouseChaseRatDetector", "activeDelay": 1}],
            "children": body + [{"template": INDICATOR, "active": False}]}


def cage():
    mice = [mouse(i, p, yaw) for i, (p, yaw) in enumerate(
        [([-0.25, 0.04, -0.05], 10), ([-0.08, 0.04, 0.08], 0), ([0.1, 0.04, -0.1], -15), ([0.27, 0.04, 0.05], -5)])]
    return {"name": "MouseCage", "transform": {"position": CAGE_AT},
            "components": [{"type": "MouseCage", "winRewardFishAmount": 15}],
            "children": [cage_box(), barrier(), start_button(), timer(),
                         {"name": "Rats",
                          "components": [{"type": "MouseChaseRats",
                                          "collectEffect": {"asset": "templates/cake/MouseCollect"},
                                          "collectSound1": {"asset": "clips/cage_mouse_squeak"},
                                          "collectSound2": {"asset": "clips/cage_mouse_catch"}}],
                          "children": mice}]}


def write_json(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for name, fields in MATERIALS.items():
        write_json(f"materials/{name}.json", dict({"type": "Material"}, **fields))
    for name, fields in EFFECTS.items():
        write_json(f"templates/cake/{name}.json",
                   {"name": name, "components": [dict({"type": "ParticleSystem"}, **fields)]})
    write_json("scenes/parts/Level1.cake.json", {"objects": [cake(), cage()]})


if __name__ == "__main__":
    main()
