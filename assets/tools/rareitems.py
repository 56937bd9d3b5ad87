#!/usr/bin/env python3
"""Rare items in the house: three glowing display objects (a mesh with a ring of sparkles) (the golden fish toy in the bedroom, the
birthday cake on the living room's coffee table, the mouse cage on the kitchen floor), the golden fish
toy itself, the offer manager with its catalogue, the offer panel (Claim / No Thanks, "Show" and
"Hide"), the preview player and the HUD rent timer; their materials, icons and the panel animation.

The cake and the cage are authored in Level1.cake.json ("BirthdayCake", "MouseCage/StartButton"); their
rare items find them by path on the first frame and are skipped while they are not in the scene.
Preview clips come from videos.py.

Run: python3 assets/tools/rareitems.py && python3 assets/tools/house.py
(writes scenes/parts/Level1.rareitems.json, which house.py merges into Level1.json)
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from hud_sprites import png  # noqa: E402
from tasks import image, rect, text  # noqa: E402

HUD = "RareItemsHud"
ROOT = "RareItems"
GOLD = (255, 200, 60)

MATERIALS = {
    "rare_gold": "#FFC83C", "rare_gold_dark": "#D0901C", "rare_eye": "#1A1A22", "rare_pedestal": "#5A2E9A",
    "rare_pedestal_trim": "#FFD86A", "rare_cake": "#F6D0E0", "rare_cake_cream": "#FFFFFF",
    "rare_candle": "#60B0FF", "rare_cage": "#B8B8C4", "rare_cage_floor": "#7A5A3A",
    "rare_sparkle": "#FFF4A8", "rare_halo": "#FFD24A",
}

# Where each real item stands; its display object stands there too.
FISH_AT = [-2.0, 0.0, 5.0]
CAKE_AT = [-6.45, 0.5, -3.75]
CAGE_AT = [2.5, 0.0, -5.5]


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def mat(name):
    return [{"asset": "materials/" + name}]


def write_json(rel, data):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# --- pictures ----------------------------------------------------------------------------------

def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1


def badge(x, y, size):
    """A dark round badge with a gold rim, behind every icon."""
    c = size / 2
    d = math.hypot(x + 0.5 - c, y + 0.5 - c)
    if d <= c - 1 and d >= c - 7:
        return GOLD + (255,)
    if d < c - 7:
        return (48, 30, 80, 255)
    return None


def icon_fish(x, y):
    if inside_ellipse(x, y, 26, 34, 3.5, 3.5):
        return (20, 20, 30, 255)
    if inside_ellipse(x, y, 54, 64, 32, 20):
        return (255, 214 if y < 64 else 180, 70, 255)
    tx = x - 80
    if 0 <= tx <= 26 and abs(y + 0.5 - 64) <= 4 + tx * 0.9:
        return (230, 160, 40, 255)
    return badge(x, y, 128) or (0, 0, 0, 0)


def icon_cake(x, y):
    if 40 <= x <= 88 and 70 <= y <= 100:
        return (246, 200, 220, 255)
    if 48 <= x <= 80 and 46 <= y <= 70:
        return (250, 220, 232, 255)
    if 62 <= x <= 66 and 28 <= y <= 46:
        return (96, 176, 255, 255)
    if inside_ellipse(x, y, 64, 24, 4, 6):
        return (255, 170, 40, 255)
    if 36 <= x <= 92 and 98 <= y <= 104:
        return (255, 255, 255, 255)
    return badge(x, y, 128) or (0, 0, 0, 0)


def icon_cage(x, y):
    if 30 <= x <= 98 and 96 <= y <= 102:
        return (122, 90, 58, 255)
    if 30 <= x <= 98 and 34 <= y <= 40:
        return (184, 184, 196, 255)
    if 34 <= y <= 100 and 30 <= x <= 98 and (x - 30) % 11 <= 2:
        return (184, 184, 196, 255)
    if inside_ellipse(x, y, 64, 86, 12, 8) or inside_ellipse(x, y, 76, 80, 6, 6):
        return (150, 150, 160, 255)
    return badge(x, y, 128) or (0, 0, 0, 0)


def icon_video(x, y):
    """The display object's interaction icon: a play triangle on a gold disc."""
    c = 48
    if math.hypot(x + 0.5 - c, y + 0.5 - c) > 46:
        return (0, 0, 0, 0)
    if 36 <= x <= 66 and abs(y + 0.5 - c) <= (66 - x) * 0.6:
        return (255, 255, 255, 255)
    return GOLD + (255,)


def pictures():
    out = os.path.join(ASSETS, "sprites", "rareitems")
    os.makedirs(out, exist_ok=True)
    for name, w, fn in (("icon_goldfish", 128, icon_fish), ("icon_cake", 128, icon_cake),
                        ("icon_cage", 128, icon_cage), ("icon_video", 96, icon_video)):
        png(os.path.join(out, name + ".png"), w, w, fn)
        write_json(f"sprites/rareitems/{name}.json", {"type": "Sprite", "texture": f"sprites/rareitems/{name}.png"})


def content_files():
    for name, colour in MATERIALS.items():
        write_json(f"materials/{name}.json", {"type": "Material", "color": colour})
    write_json("templates/rareitems/AppearEffect.json",
               {"name": "AppearEffect", "components": [{"type": "ParticleSystem", "burstCount": 40, "startSpeed": 2.0,
                                                        "startSize": 0.07, "startColor": "#FFE070", "duration": 0.7}]})
    write_json("anim/rareitems_panel.controller", panel_controller(["Content/Box/Claim", "Content/Box/NoThanks"]))


def panel_controller(buttons):
    """Shows and hides "Content"; the buttons come on at the end of each showing, so every one-press
    button is armed again."""
    show = [{"path": "Content", "property": "active", "keys": [{"time": 0, "value": True}]},
            {"path": "Content/Box", "property": "localScale",
             "keys": [{"time": 0, "value": [0.6, 0.6, 1]}, {"time": 0.2, "value": [1.05, 1.05, 1]},
                      {"time": 0.3, "value": [1, 1, 1]}]}]
    show += [{"path": b, "property": "active", "keys": [{"time": 0, "value": False}, {"time": 0.3, "value": True}]}
             for b in buttons]
    hide = [{"path": "Content/Box", "property": "localScale",
             "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [0.6, 0.6, 1]}]},
            {"path": "Content", "property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.2, "value": False}]}]
    hide += [{"path": b, "property": "active", "keys": [{"time": 0, "value": False}]} for b in buttons]
    return {"type": "AnimatorController",
            "clips": [{"name": "Hidden", "length": 1, "curves": [
                          {"path": "Content", "property": "active", "keys": [{"time": 0, "value": False}]}]},
                      {"name": "Show", "length": 0.3, "curves": show},
                      {"name": "Hide", "length": 0.2, "curves": hide}],
            "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
                {"name": "Hidden", "clip": "Hidden"}, {"name": "Show", "clip": "Show"}, {"name": "Hide", "clip": "Hide"}]}]}


# --- the house ---------------------------------------------------------------------------------

def part(name, mesh, material, pos, scale, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "layer": "Props", "transform": t,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)}]}


def fish_shape(prefix=""):
    return [part(prefix + "Body", "Sphere", "rare_gold", [0, 0, 0], [0.12, 0.16, 0.3]),
            part(prefix + "Tail", "Box", "rare_gold_dark", [0, 0, -0.19], [0.02, 0.14, 0.1], [45, 0, 0]),
            part(prefix + "Fin", "Box", "rare_gold_dark", [0, 0.09, 0.0], [0.02, 0.06, 0.1], [20, 0, 0]),
            part(prefix + "EyeL", "Sphere", "rare_eye", [0.055, 0.03, 0.09], [0.03, 0.03, 0.03]),
            part(prefix + "EyeR", "Sphere", "rare_eye", [-0.055, 0.03, 0.09], [0.03, 0.03, 0.03])]


def golden_fish_toy():
    """The special carriable prop: a golden fish toy, carried, dropped and thrown like the house's others."""
    return {"name": "GoldenFishToy", "layer": "Props", "transform": {"position": [FISH_AT[0], FISH_AT[1] + 0.12, FISH_AT[2]]},
            "components": [{"type": "RigidBody", "mass": 0.4},
                           {"type": "BoxCollider", "size": [0.14, 0.2, 0.42]},
                           {"type": "ItemPhysics"},
                           {"type": "Pickable", "pickedRotation": [0, 90, 0]},
                           {"type": "Outline", "enabled": False}],
            "children": fish_shape() + [
                {"name": "IconPoint", "transform": {"position": [0, 0.3, 0]},
                 "components": [{"type": "InteractionIcon", "icon": {"asset": "sprites/icon_grab"},
                                 "scaleFactor": 1, "animateButton": True}]}]}


def glow():
    """Sparkles in a ring round the display that turn and breathe (RareItemGlow): no particle system,
    whose random draws would shift the granny's."""
    sparkles = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        y = 0.1 + 0.12 * (k % 2)
        sparkles.append(part(f"Sparkle{k}", "Sphere", "rare_sparkle",
                             [round(0.3 * math.cos(a), 3), y, round(0.3 * math.sin(a), 3)], [0.035, 0.035, 0.035]))
    halo = part("Halo", "Cylinder", "rare_halo", [0, 0.005, 0], [0.62, 0.004, 0.62])
    return {"name": "Glow", "transform": {"position": [0, 0.05, 0]},
            "components": [{"type": "RareItemGlow", "spinSpeed": 70, "pulseRate": 0.8, "pulseAmount": 0.15}],
            "children": [halo] + sparkles}


def world_timer(path, height):
    return {"template": "templates/ui/Canvas", "name": "Timer", "active": False,
            "transform": {"type": "RectTransform", "position": [0, height, 0], "scale": [0.004, 0.004, 0.004],
                          "sizeDelta": [300, 90]},
            "fields": {"Canvas": {"renderMode": "WorldSpace"}},
            "children": [text("Text", "05:00", [0, 0], [300, 90], font=64, align="MiddleCenter",
                              colour="#FFD86A", anchor=(0.5, 0.5), pivot=(0.5, 0.5))]}


def display(slot, kind, at, mesh_children, collider, extra, icon_height, timer_height=None):
    """A spot holding the display object; the rare item moves itself up one level (to "Spots") on its
    first frame and back at its first rental."""
    path = f"{ROOT}/Spots/{slot}/{slot}Display"
    comp = {"type": kind, "meshContainer": ref(f"{path}/Mesh"), "glowEffect": ref(f"{path}/Glow", "RareItemGlow"),
            "availabilityDuration": 300, "itemDisableDelay": 0.5}
    comp.update(extra)
    children = [{"name": "Mesh", "children": mesh_children}, glow(),
                {"name": "IconPoint", "transform": {"position": [0, icon_height, 0]},
                 "components": [{"type": "InteractionIcon", "icon": {"asset": "sprites/rareitems/icon_video"},
                                 "scaleFactor": 1, "animateButton": True}]}]
    if timer_height is not None:
        children.append(world_timer(path, timer_height))
        comp.update({"timerTextContainer": ref(f"{path}/Timer"), "timerText": ref(f"{path}/Timer/Text", "Text"),
                     "timerTextPrefix": ""})
    return {"name": slot, "transform": {"position": at},
            "children": [{"name": f"{slot}Display", "layer": "Props",
                          "components": [dict({"type": "BoxCollider"}, **collider), comp, {"type": "Outline", "enabled": False}],
                          "children": children}]}


def pedestal():
    return [part("Pedestal", "Cylinder", "rare_pedestal", [0, 0.04, 0], [0.36, 0.04, 0.36]),
            part("Trim", "Cylinder", "rare_pedestal_trim", [0, 0.085, 0], [0.3, 0.006, 0.3])]


def spots():
    fish_mesh = pedestal() + [dict(p, transform=dict(p["transform"], position=[
        p["transform"]["position"][0], p["transform"]["position"][1] + 0.24, p["transform"]["position"][2]]))
        for p in fish_shape()]
    cake_mesh = [part("Plate", "Cylinder", "rare_cake_cream", [0, 0.01, 0], [0.4, 0.01, 0.4]),
                 part("Tier1", "Cylinder", "rare_cake", [0, 0.07, 0], [0.32, 0.06, 0.32]),
                 part("Tier2", "Cylinder", "rare_cake", [0, 0.17, 0], [0.22, 0.05, 0.22]),
                 part("Cream", "Cylinder", "rare_cake_cream", [0, 0.225, 0], [0.23, 0.008, 0.23]),
                 part("Candle", "Cylinder", "rare_candle", [0, 0.27, 0], [0.02, 0.04, 0.02])]
    bars = [part(f"Bar{i}", "Cylinder", "rare_cage", [0.28 * math.cos(a), 0.22, 0.18 * math.sin(a)], [0.015, 0.2, 0.015])
            for i, a in enumerate(k * 2 * math.pi / 12 for k in range(12))]
    cage_mesh = pedestal() + [part("Floor", "Box", "rare_cage_floor", [0, 0.1, 0], [0.6, 0.02, 0.4]),
                              part("Roof", "Box", "rare_cage", [0, 0.43, 0], [0.6, 0.02, 0.4])] + bars
    return {"name": "Spots", "children": [
        display("GoldenFish", "RareItemPickable", FISH_AT, fish_mesh, {"center": [0, 0.2, 0], "size": [0.4, 0.4, 0.4]},
                {"item": ref(f"{ROOT}/GoldenFishToy", "Pickable"), "hasDurationTimer": True, "showOnCanvas": True}, 0.55),
        display("Cake", "CakeRareItem", CAKE_AT, cake_mesh, {"center": [0, 0.15, 0], "size": [0.42, 0.3, 0.42]},
                {"item": ref("BirthdayCake", "CakeInteractable"), "hasDurationTimer": True, "showOnCanvas": False}, 0.5, timer_height=0.6),
        display("MouseCage", "MouseChaseRareItem", CAGE_AT, cage_mesh, {"center": [0, 0.22, 0], "size": [0.6, 0.45, 0.45]},
                {"item": ref("MouseCage/StartButton", "MouseChaseInteractable"), "hasDurationTimer": True, "showOnCanvas": False}, 0.7,
                timer_height=0.8),
    ]}


def catalogue():
    def entry(name, label, slot, icon, clip):
        return {"name": name, "components": [{"type": "RareItemData", "name": label,
                                              "icon": {"asset": f"sprites/rareitems/{icon}"},
                                              "video": {"asset": f"video/{clip}"},
                                              "item": ref(f"{ROOT}/Spots/{slot}/{slot}Display", "RareItem"),
                                              "appearEffect": {"asset": "templates/rareitems/AppearEffect"}}]}
    return {"name": "Catalogue", "children": [
        entry("GoldenFish", "Golden Fish Toy", "GoldenFish", "icon_goldfish", "rare_goldfish"),
        entry("Cake", "Birthday Cake", "Cake", "icon_cake", "rare_cake"),
        entry("MouseCage", "Mouse Cage", "MouseCage", "icon_cage", "rare_cage")]}


def root():
    return {"name": ROOT,
            "components": [{"type": "RareItemsManager", "appearItemRange": [15, 40],
                            "appearInFrontOfPlayerYOffset": 0.85, "appearInFrontOfPlayerZOffset": 1.45}],
            "children": [catalogue(), spots(), golden_fish_toy(),
                         {"name": "Preview", "components": [{"type": "VideoPlayer", "playOnAwake": False, "isLooping": True},
                                                            {"type": "RareItemsVideoPlayer"}]}]}


# --- the screens -------------------------------------------------------------------------------

def button(name, label, pos, size, colour, kind, font=44):
    return {"template": "templates/ui/Button", "name": name, "active": False,
            "transform": rect([0.5, 0.5], [0.5, 0.5], pos, size),
            "components": [{"type": kind}],
            "fields": {"Image": {"color": colour}, "Label:Text": {"text": label, "fontSize": font}}}


def centred(name, value, pos, size, font=36, colour="#FFFFFF"):
    return text(name, value, pos, size, font=font, align="MiddleCenter", colour=colour, anchor=(0.5, 0.5),
                pivot=(0.5, 0.5))


def offer_panel():
    box = {"name": "Box", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [760, 680]),
           "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3C2A5CF6"}],
           "children": [centred("Title", "<b>Rare item!</b>", [0, 280], [700, 90], font=66, colour="#FFD23C"),
                        centred("Rent", "Rent it for 5 minutes", [0, 215], [700, 50], font=32, colour="#E0D8F0"),
                        image("Preview", [0, 50], [300, 260], "#20182EFF", children=[
                            image("Icon", [0, 0], [128, 128], "#FFFFFF", sprite="sprites/rareitems/icon_goldfish")]),
                        centred("Name", "Golden Fish Toy", [0, -125], [700, 70], font=50),
                        button("Claim", "<b>Claim</b> (video)", [0, -215], [420, 100], "#30D050", "RareItemPanelClaimButton"),
                        button("NoThanks", "No thanks", [0, -300], [300, 64], "#D9D2C5", "RareItemPanelNoThanksButton",
                               font=32)]}
    content = {"name": "Content", "active": False, "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
               "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#000000A0"},
                              {"type": "FreeCursorWhileShown"}],
               "children": [box]}
    p = f"{HUD}/Offer/Content/Box"
    return {"name": "Offer", "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
            "components": [{"type": "RareItemPanel", "itemNameText": ref(f"{p}/Name", "Text"),
                            "itemIcon": ref(f"{p}/Preview/Icon", "Image")},
                           {"type": "Animator", "controller": {"asset": "anim/rareitems_panel"}, "updateMode": "UnscaledTime"}],
            "children": [content]}


def rent_timer():
    # Top centre, under the mini-games' timer and counter: the task list is top left, the pause
    # button and fish top right.
    return {"name": "RentTimer", "active": False, "transform": rect([0.5, 1], [0.5, 1], [0, -250], [300, 80], [0.5, 1]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3C2A5CD0"}],
            "children": [image("Icon", [-110, 0], [60, 60], "#FFFFFF", sprite="sprites/rareitems/icon_goldfish"),
                         centred("Text", "05:00", [30, 0], [200, 80], font=48, colour="#FFD86A")]}


def hud():
    # Above the play HUD, the reward pop-up (30) and the tutorial's prompts (35); below the nap (40)
    # and the advertisements (50).
    return {"template": "templates/ui/Canvas", "name": HUD, "fields": {"Canvas": {"sortingOrder": 36}},
            "components": [{"type": "RareItemRentUI", "rentTimerContainer": ref(f"{HUD}/RentTimer"),
                            "timerText": ref(f"{HUD}/RentTimer/Text", "Text"), "timerTextPrefix": ""}],
            "children": [rent_timer(), offer_panel()]}


def main():
    pictures()
    content_files()
    write_json("scenes/parts/Level1.rareitems.json", {"objects": [root(), hud()]})


if __name__ == "__main__":
    main()
