#!/usr/bin/env python3
"""The household props of the play scene: television and remote, dart board and darts, basketball
and hoop, the closet door and the bed. Each is built from several primitives with their own colours.

Run: python3 assets/tools/household.py && python3 assets/tools/house.py
(writes scenes/parts/Level1.household.json, which house.py merges into Level1.json)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)


SHARED_MATERIALS = {"metal"}


def mat(name):
    return [{"asset": "materials/" + (name if name in SHARED_MATERIALS else "household_" + name)}]


def shape(name, mesh, material, pos, scale, rot=None, extra=None, children=None, layer=None):
    obj = {"name": name, "transform": {"position": pos, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)}] + (extra or [])}
    if rot:
        obj["transform"]["rotation"] = rot
    if children:
        obj["children"] = children
    if layer:
        obj["layer"] = layer
    return obj


def group(name, pos, children, components=None, rot=None, layer=None):
    obj = {"name": name, "transform": {"position": pos}, "components": components or [], "children": children}
    if rot:
        obj["transform"]["rotation"] = rot
    if layer:
        obj["layer"] = layer
    return obj


def icon():
    return {"type": "InteractionIcon", "icon": {"asset": "sprites/white"}}


def outline():
    return {"type": "Outline", "enabled": False}


def television():
    # On the TV stand by the living room's south wall, facing into the room.
    screen = {"name": "Screen", "active": False,
              "transform": {"position": [0, 0, 0.056], "rotation": [0, 180, 0], "scale": [1.08, 0.6, 1]},
              "components": [{"type": "MeshRenderer", "mesh": "Quad", "materials": mat("screen")},
                             {"type": "VideoPlayer", "isLooping": True, "playOnAwake": False}]}
    body = shape("Body", "Box", "tv", [0, 0, 0], [1.2, 0.7, 0.1])
    stand = shape("Foot", "Box", "tv", [0, -0.39, 0], [0.4, 0.08, 0.25])
    channels = [{"asset": "video/channel_" + c} for c in ("bars", "pattern", "fractal", "life")]
    return group("Television", [-2, 1.03, -7.05], [body, stand, screen],
                 [{"type": "TvScreen", "videoPlayer": {"ref": "Household/Television/Screen", "component": "VideoPlayer"},
                   "videoClips": channels}])


def remote_button(name, pos, material, kind, extra_field=None):
    comp = {"type": kind}
    if extra_field:
        comp.update(extra_field)
    return shape(name, "Box", material, pos, [0.07, 0.03, 0.07], layer="Props",
                 extra=[{"type": "BoxCollider"}, {"type": "TvRemoteButtonAnimation", "endYValue": pos[1] - 0.015},
                        comp, icon(), outline()])


def remote():
    # On the coffee table, in reach of a cat standing beside it.
    return group("Remote", [-6.4, 0.515, -4.15], [
        shape("Case", "Box", "remote", [0, 0, 0], [0.14, 0.03, 0.32], extra=[{"type": "BoxCollider"}]),
        remote_button("PowerButton", [0, 0.025, 0.09], "button_red", "TvRemotePowerButton"),
        remote_button("ChannelButton", [0, 0.025, -0.03], "button_green", "TvRemoteChannelButton",
                      {"goToPreviousChannel": False}),
    ])


def dart(i, pos):
    # The tip points along the dart's forward axis (+z), so a dart thrown tip first sticks.
    return {"name": f"Dart{i}", "layer": "Props", "transform": {"position": pos},
            "components": [{"type": "RigidBody", "mass": 0.05},
                           {"type": "BoxCollider", "size": [0.04, 0.04, 0.2]},
                           {"type": "ItemPhysics"},
                           {"type": "Pickable", "pickedPosition": [0, 0, 0], "pickedScale": [1, 1, 1]},
                           {"type": "Dart", "dartHitEffect": {"asset": "templates/household/DartHitEffect"},
                            "dartHitSound": {"asset": "clips/dart_hit"}},
                           icon(), outline()],
            "children": [
                shape("Shaft", "Cylinder", "dart", [0, 0, 0], [0.015, 0.08, 0.015], rot=[90, 0, 0]),
                shape("Tip", "Cylinder", "metal", [0, 0, 0.1], [0.006, 0.02, 0.006], rot=[90, 0, 0]),
                shape("Flight", "Box", "dart_flight", [0, 0, -0.08], [0.07, 0.005, 0.05]),
                shape("FlightUp", "Box", "dart_flight", [0, 0, -0.08], [0.005, 0.07, 0.05]),
            ]}


def dart_board():
    # On the bedroom's north wall, facing into the room.
    rings = [("Rim", "board", 0.5, 0.0), ("Outer", "ring_red", 0.42, 0.012), ("Middle", "ring_white", 0.3, 0.018),
             ("Inner", "ring_red", 0.18, 0.024), ("Bull", "ring_white", 0.06, 0.03)]
    faces = [shape(n, "Cylinder", m, [0, 0, -z], [d, 0.02, d], rot=[90, 0, 0]) for n, m, d, z in rings]
    board = {"name": "DartBoard", "transform": {"position": [-3, 1.45, 7.36]},
             "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.06]}, {"type": "DartBoard"}],
             "children": faces}
    darts = [dart(i, [-5.3 + 0.12 * i, 0.64, 4.6]) for i in range(4)]
    return [board] + darts


def hoop():
    # On the bedroom side of the wall to the bathroom, the rim at 1.6 m.
    rim_y, cx, cz, half = 1.6, -0.42, 5.6, 0.2
    bars = [shape("RimFront", "Box", "rim", [cx - half, rim_y, cz], [0.02, 0.02, 2 * half]),
            shape("RimBack", "Box", "rim", [cx + half, rim_y, cz], [0.02, 0.02, 2 * half]),
            shape("RimLeft", "Box", "rim", [cx, rim_y, cz - half], [2 * half, 0.02, 0.02]),
            shape("RimRight", "Box", "rim", [cx, rim_y, cz + half], [2 * half, 0.02, 0.02])]
    board = shape("Backboard", "Box", "backboard", [-0.13, 1.85, cz], [0.04, 0.6, 0.9],
                  extra=[{"type": "BoxCollider"}],
                  children=[shape("Square", "Box", "rim", [-0.6, -0.05, 0], [0.2, 0.35, 0.35])])
    net = shape("Net", "Cylinder", "net", [cx, rim_y - 0.15, cz], [0.36, 0.13, 0.36])
    trigger = {"name": "HoopTrigger", "layer": "Trigger", "transform": {"position": [cx, rim_y - 0.06, cz]},
               "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.34, 0.1, 0.34]},
                              {"type": "BasketBallHoop",
                               "checkBallAbovePoint": {"ref": "Household/Hoop/RimPoint"},
                               "shotEffect": {"asset": "templates/household/ShotEffect"},
                               "shotEffectContainer": {"ref": "Household/Hoop/RimPoint"},
                               "shotSound": {"asset": "clips/ball_shot"}}]}
    point = {"name": "RimPoint", "transform": {"position": [cx, rim_y, cz]}}
    return group("Hoop", [0, 0, 0], bars + [board, net, trigger, point])


def basketball():
    return {"name": "Basketball", "layer": "Props", "transform": {"position": [-2.2, 0.14, 5.2], "scale": [0.26, 0.26, 0.26]},
            "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat("ball")},
                           {"type": "RigidBody", "mass": 0.6}, {"type": "SphereCollider", "radius": 0.5},
                           {"type": "ItemPhysics"},
                           {"type": "Pickable", "pickedPosition": [0, 0, 0], "pickedScale": [0.26, 0.26, 0.26]},
                           {"type": "BasketBall"}, icon(), outline()],
            "children": [shape("Seam", "Box", "seam", [0, 0, 0], [1.02, 0.035, 1.02]),
                         shape("SeamUp", "Box", "seam", [0, 0, 0], [0.035, 1.02, 1.02])]}


def sleep_prop(name, kind, pos, size, material, ring):
    return {"name": name, "layer": "Props", "transform": {"position": pos, "scale": size},
            "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": mat(material)},
                           {"type": "BoxCollider"},
                           {"type": kind, "fillerImage": {"ref": "HouseholdHud/" + ring, "component": "Image"}},
                           icon(), outline()]}


def closet_and_bed():
    # The closet's doors on the front of the wardrobe, and the bed's blanket on top of the bed.
    door = sleep_prop("ClosetDoors", "DressUpCloset", [-9.08, 1.1, 2], [0.04, 2.0, 1.6], "door", "ClosetRing")
    handles = [shape(f"Handle{i}", "Box", "metal", [-9.05, 1.1, 2 + d], [0.03, 0.25, 0.04]) for i, d in enumerate((-0.1, 0.1))]
    blanket = sleep_prop("Blanket", "Sleepable", [-6, 0.63, 5.3], [2.1, 0.06, 2.2], "blanket", "BedRing")
    pillow = shape("Pillow", "Box", "pillow", [-6, 0.7, 6.6], [1.2, 0.14, 0.45])
    return [door, blanket, pillow] + handles


def hud():
    # The rings that fill over the closet or the bed while the cat settles in; the cat is looking at
    # the prop then, so they sit at the view centre.
    def ring(name, colour):
        return {"name": name, "transform": {"type": "RectTransform", "sizeDelta": [120, 120]},
                "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": colour,
                                "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0}]}
    return {"template": "templates/ui/Canvas", "name": "HouseholdHud",
            "children": [ring("ClosetRing", "#B080FFC0"), ring("BedRing", "#80C0FFC0")]}


def main():
    household = group("Household", [0, 0, 0],
                      [television(), remote()] + dart_board() + [hoop(), basketball()] + closet_and_bed())
    scene = {"objects": [household, hud()]}
    with open(os.path.join(ASSETS, "scenes", "parts", "Level1.household.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
