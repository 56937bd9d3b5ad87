#!/usr/bin/env python3
"""The arcade in the house: the machine in the bathroom, the three mini-games (food run in the
kitchen, rat hunt in the living room, sky ring in the bedroom) with their targets, the selection,
how-to-play and end panels, the timer, counter and countdown, the statistics cards and their
pictures (rank icons, how-to pictures, game headers), and the panel animations.

Run: python3 assets/tools/minigames.py && python3 assets/tools/house.py
(writes scenes/parts/Level1.minigames.json, which house.py merges into Level1.json)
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

HUD = "MiniGamesHud"
INDICATOR = "templates/tasks/Indicator"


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


# --- materials, pictures, effects, data --------------------------------------------------------

MATERIALS = {
    "mg_cabinet": "#5B2A86", "mg_cabinet_trim": "#2A1440", "mg_screen": "#38C8FF", "mg_marquee": "#FFD23C",
    "mg_button_red": "#FF3030", "mg_button_yellow": "#FFE030", "mg_button_green": "#30D050",
    "mg_button_blue": "#3070FF", "mg_stick": "#202020", "mg_fish": "#FF9A3C", "mg_cheese": "#FFD84A",
    "mg_drumstick": "#B8642A", "mg_rat": "#8C8C94", "mg_rat_tail": "#F0A0B0", "mg_ring": "#FFC020",
}


def disc(cx, cy, r, x, y):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def star(cx, cy, r_out, r_in, x, y):
    dx, dy = x + 0.5 - cx, cy - (y + 0.5)
    d = math.hypot(dx, dy)
    if d > r_out:
        return False
    a = (math.atan2(dx, dy) % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = r_in + (r_out - r_in) * abs(1 - 2 * a)
    return d <= edge


RANKS = [(255, 200, 40), (200, 205, 215), (205, 130, 60), (90, 150, 230), (130, 130, 140)]


def rank_icon(i):
    col = RANKS[i]
    points = 5 - i

    def px(x, y):
        if star(48, 44, 30, 13, x, y):
            return col + (255,)
        for k in range(points):
            if disc(48 - (points - 1) * 7 + k * 14, 86, 4.5, x, y):
                return col + (255,)
        if disc(48, 48, 46, x, y):
            return (40, 30, 60, 200)
        return (0, 0, 0, 0)
    return px


def howto_food(x, y):
    for cx, cy, c in ((60, 80, (255, 154, 60)), (128, 60, (255, 216, 74)), (196, 96, (184, 100, 42))):
        if disc(cx, cy, 26, x, y):
            return c + (255,)
    if 100 <= x <= 156 and 118 <= y <= 150 and disc(128, 150, 40, x, y):
        return (240, 240, 240, 255)
    return (50, 110, 60, 255)


def howto_rat(x, y):
    if ((x + 0.5 - 118) / 56) ** 2 + ((y + 0.5 - 88) / 30) ** 2 <= 1:
        return (140, 140, 148, 255)
    if disc(176, 78, 18, x, y):
        return (150, 150, 158, 255)
    if 20 <= x <= 64 and abs(y - 92 + (x - 40) * 0.3) <= 3:
        return (240, 160, 176, 255)
    return (70, 50, 40, 255)


def howto_ring(x, y):
    for cx, cy, r in ((70, 110, 34), (140, 76, 30), (206, 44, 24)):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if r - 7 <= d <= r:
            return (255, 192, 32, 255)
    return (60, 90, 150, 255)


def header(colour):
    def px(x, y):
        if 6 <= y <= 57 and 6 <= x <= 313:
            stripe = ((x + y) // 18) % 2
            return tuple(min(255, c + 30 * stripe) for c in colour) + (255,)
        return (0, 0, 0, 0)
    return px


def pictures():
    out = os.path.join(ASSETS, "sprites", "minigames")
    os.makedirs(out, exist_ok=True)

    def sprite(name, w, h, fn):
        png(os.path.join(out, name + ".png"), w, h, fn)
        write_json(f"sprites/minigames/{name}.json", {"type": "Sprite", "texture": f"sprites/minigames/{name}.png"})
    for i in range(5):
        sprite(f"rank{i}", 96, 96, rank_icon(i))
    sprite("howto_foodrun", 256, 160, howto_food)
    sprite("howto_rathunt", 256, 160, howto_rat)
    sprite("howto_skyring", 256, 160, howto_ring)
    sprite("name_foodrun", 320, 64, header((220, 120, 40)))
    sprite("name_rathunt", 320, 64, header((110, 110, 130)))
    sprite("name_skyring", 320, 64, header((60, 120, 220)))


def content_files():
    for name, colour in MATERIALS.items():
        write_json(f"materials/{name}.json", {"type": "Material", "color": colour})
    for name, colour in (("FoodCollect", "#FFB040"), ("RatCollect", "#C0C0D0"), ("RingCollect", "#FFE060")):
        write_json(f"templates/minigames/{name}.json",
                   {"name": name, "components": [{"type": "ParticleSystem", "burstCount": 36, "startSpeed": 2.5,
                                                  "startSize": 0.06, "startColor": colour, "duration": 0.6}]})
    for game in ("FoodRun", "RatHunt", "SkyRing"):
        write_json(f"minigames/{game}Stats.json", {"type": "MiniGameStatsSo", "id": f"MiniGame{game}_"})
    write_json("anim/minigames_panel.controller", panel_controller(["Content/Box/GotIt"]))
    write_json("anim/minigames_end.controller",
               panel_controller(["Content/Box/Win/Claim", "Content/Box/Lose/GetTime", "Content/Box/Lose/Lose"]))
    write_json("anim/minigames_countdown.controller", countdown_controller())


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


def countdown_controller():
    digits = ["Three", "Two", "One"]
    curves = []
    for i, d in enumerate(digits):
        curves.append({"path": d, "property": "active",
                       "keys": [{"time": 0, "value": i == 0}, {"time": float(i), "value": True},
                                {"time": float(i + 1), "value": False}]})
        curves.append({"path": d, "property": "localScale",
                       "keys": [{"time": float(i), "value": [1.6, 1.6, 1]}, {"time": i + 0.25, "value": [1, 1, 1]}]})
    return {"type": "AnimatorController",
            "clips": [{"name": "Idle", "length": 1, "curves": [
                          {"path": d, "property": "active", "keys": [{"time": 0, "value": False}]} for d in digits]},
                      {"name": "Show", "length": 3, "curves": curves}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Idle"},
                {"name": "Show", "clip": "Show", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]}


# --- the arcade machine ------------------------------------------------------------------------

def part(name, mesh, material, pos, scale, collider=False, rot=None):
    obj = {"name": name, "transform": {"position": pos, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)}]}
    if rot:
        obj["transform"]["rotation"] = rot
    if collider:
        obj["layer"] = "Furniture"
        obj["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "navigationStatic": True})
    return obj


def arcade_machine():
    # Against the bathroom's east wall, screen and buttons facing west into the room. Local
    # positions are relative to the machine's footprint centre on the floor.
    buttons = [("ButtonRed", "mg_button_red", 0.12), ("ButtonYellow", "mg_button_yellow", 0.0),
               ("ButtonGreen", "mg_button_green", -0.12), ("ButtonBlue", "mg_button_blue", -0.24)]
    children = [
        part("Cabinet", "Box", "mg_cabinet", [0, 0.9, 0], [0.7, 1.8, 0.8], collider=True),
        part("SideTrimLeft", "Box", "mg_cabinet_trim", [-0.02, 0.9, 0.41], [0.72, 1.82, 0.03]),
        part("SideTrimRight", "Box", "mg_cabinet_trim", [-0.02, 0.9, -0.41], [0.72, 1.82, 0.03]),
        part("Screen", "Box", "mg_screen", [-0.36, 1.32, 0], [0.03, 0.46, 0.62]),
        part("Marquee", "Box", "mg_marquee", [-0.37, 1.7, 0], [0.03, 0.16, 0.7]),
        part("ControlPanel", "Box", "mg_cabinet_trim", [-0.5, 0.98, 0], [0.3, 0.06, 0.76], rot=[0, 0, 12]),
        part("StickShaft", "Cylinder", "mg_stick", [-0.52, 1.06, 0.22], [0.025, 0.06, 0.025]),
        part("StickKnob", "Sphere", "mg_button_red", [-0.52, 1.13, 0.22], [0.06, 0.06, 0.06]),
    ]
    for name, m, z in buttons:
        children.append(part(name, "Cylinder", m, [-0.52, 1.03, z], [0.05, 0.015, 0.05]))
    return {"name": "ArcadeMachine", "layer": "Trigger", "transform": {"position": [9.5, 0, 2.2]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [-0.75, 0.5, 0], "size": [0.7, 1, 1]},
                           {"type": "ArcadeMachine"}],
            "children": children}


# --- the games ---------------------------------------------------------------------------------

def marker():
    return {"template": INDICATOR, "active": False}


def wanderer(name, kind, detector, pos, visuals, speed):
    return {"name": name, "layer": "Trigger", "transform": {"position": pos},
            "components": [{"type": "SphereCollider", "isTrigger": True, "center": [0, 0.25, 0], "radius": 0.35},
                           {"type": "NavMeshAgent", "enabled": False, "speed": speed, "acceleration": 10,
                            "angularSpeed": 540, "stoppingDistance": 0.05},
                           {"type": kind, "runRange": 5, "stopDistance": 0.1, "hudElement": ref(f"{name}/Indicator")},
                           {"type": detector}],
            "children": visuals + [marker()]}


def food_visual(i):
    kinds = [("Sphere", "mg_fish", [0.3, 0.16, 0.16]), ("Box", "mg_cheese", [0.22, 0.14, 0.18]),
             ("Capsule", "mg_drumstick", [0.12, 0.14, 0.12])]
    mesh, m, s = kinds[i % 3]
    return [{"name": "Body", "transform": {"position": [0, 0.12, 0], "scale": s},
             "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(m)}]}]


def rat_visual():
    return [{"name": "Body", "transform": {"position": [0, 0.1, 0], "scale": [0.14, 0.1, 0.26]},
             "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat("mg_rat")}]},
            {"name": "Head", "transform": {"position": [0, 0.12, 0.16], "scale": [0.09, 0.08, 0.1]},
             "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat("mg_rat")}]},
            {"name": "Tail", "transform": {"position": [0, 0.06, -0.24], "rotation": [80, 0, 0], "scale": [0.015, 0.11, 0.015]},
             "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": mat("mg_rat_tail")}]}]


def ring(i, pos, yaw):
    segments = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        segments.append({"name": f"Segment{k}",
                         "transform": {"position": [0, round(0.45 * math.sin(a), 3), round(0.45 * math.cos(a), 3)],
                                       "rotation": [round(-math.degrees(a), 1), 0, 0], "scale": [0.06, 0.06, 0.26]},
                         "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": mat("mg_ring")}]})
    return {"name": f"Ring{i}", "active": False, "layer": "Trigger",
            "transform": {"position": pos, "rotation": [0, yaw, 0]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.8, 0.8]},
                           {"type": "MgRing", "hudElement": ref(f"MiniGames/SkyRing/Rings/Ring{i}/Indicator")},
                           {"type": "MgRingDetector"}],
            "children": segments + [marker()]}


def game(name, kind, start, start_rot, seconds, reward, win, lose, children):
    data = {"startPoint": ref(f"MiniGames/{name}/Start", "Transform"),
            "howToPlayIcon": {"asset": f"sprites/minigames/howto_{name.lower()}"},
            "timerDuration": seconds, "winMessage": win, "loseMessage": lose,
            "gameNameIcon": {"asset": f"sprites/minigames/name_{name.lower()}"}, "rewardFishAmount": reward}
    return {"name": name, "active": False,
            "components": [{"type": kind, "data": data, "hasStartTimer": True, "startGameDelay": 3},
                           {"type": "MiniGameStats", "stats": {"asset": f"minigames/{name}Stats"}}],
            "children": [{"name": "Start", "transform": {"position": start, "rotation": start_rot}}] + children}


def fix_refs(obj, prefix):
    """Target markers are written relative to their target; make them scene paths."""
    for comp in obj.get("components", []):
        hud = comp.get("hudElement")
        if hud and not hud["ref"].startswith("MiniGames/"):
            hud["ref"] = prefix + "/" + hud["ref"]
    return obj


def games():
    foods_at = [[3.0, 0, -4.5], [7.5, 0, -5.2], [2.5, 0, -6.2], [7.8, 0, -1.6], [4.0, 0, -1.2]]
    foods = [fix_refs(wanderer(f"Food{i}", "MgFood", "MgFoodDetector", p, food_visual(i), 1.2),
                      "MiniGames/FoodRun/Foods") for i, p in enumerate(foods_at)]
    rats_at = [[-3.5, 0, -2.0], [-8.0, 0, -1.2], [-1.8, 0, -4.8], [-8.2, 0, -5.0], [-4.2, 0, -5.6]]
    rats = [fix_refs(wanderer(f"Rat{i}", "MgRat", "MgRatDetector", p, rat_visual(), 1.8),
                     "MiniGames/RatHunt/Rats") for i, p in enumerate(rats_at)]
    rings = [ring(0, [-1.5, 0.6, 2.0], 90), ring(1, [-3.5, 0.7, 3.8], 60), ring(2, [-6.0, 1.25, 4.6], 0),
             ring(3, [-7.8, 0.8, 2.4], 120), ring(4, [-8.6, 1.6, 0.9], 90)]
    clip = lambda n: {"asset": f"clips/{n}"}  # noqa: E731
    return [
        game("FoodRun", "MgFoodRunGame", [1.5, 0.6, -1.0], [5, 135, 0], 60, 120,
             "All the snacks are yours!", "The snacks got away...",
             [{"name": "Foods", "components": [{"type": "MgFoods", "collectEffect": {"asset": "templates/minigames/FoodCollect"},
                                                "collectSound": clip("mg_food_collect")}], "children": foods}]),
        game("RatHunt", "MgRatHuntGame", [-1.5, 0.6, -1.2], [5, 225, 0], 60, 150,
             "Every rat caught!", "The rats escaped...",
             [{"name": "Rats", "components": [{"type": "MgRats", "collectEffect": {"asset": "templates/minigames/RatCollect"},
                                               "collectSound1": clip("mg_rat_squeak"), "collectSound2": clip("mg_rat_catch")}],
               "children": rats}]),
        game("SkyRing", "MgSkyRingGame", [-1.0, 0.6, 1.2], [0, 270, 0], 45, 100,
             "You flew through every ring!", "Out of time in the air...",
             [{"name": "Rings", "components": [{"type": "MgRings", "collectEffect": {"asset": "templates/minigames/RingCollect"},
                                               "collectSound": clip("mg_ring_pass")}], "children": rings}]),
    ]


def manager():
    return {"name": "MiniGames",
            "components": [{"type": "MiniGamesManager"},
                           {"type": "MiniGamesStatsManager",
                            "rankIcons": [{"asset": f"sprites/minigames/rank{i}"} for i in range(5)]}],
            "children": games()}


# --- the screens -------------------------------------------------------------------------------

def button(name, label, pos, size, colour, kind, extra=None, anchor=(0.5, 0.5), font=44):
    comp = {"type": kind}
    comp.update(extra or {})
    return {"template": "templates/ui/Button", "name": name,
            "transform": rect(list(anchor), list(anchor), pos, size),
            "components": [comp],
            "fields": {"Image": {"color": colour}, "Label:Text": {"text": label, "fontSize": font}}}


def centred(name, value, pos, size, font=36, colour="#FFFFFF"):
    return text(name, value, pos, size, font=font, align="MiddleCenter", colour=colour, anchor=(0.5, 0.5),
                pivot=(0.5, 0.5))


def dim(children, name="Content"):
    return {"name": name, "active": False, "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#000000A0"}],
            "children": children}


def card(game, kind, title, colour, x):
    base = f"{HUD}/SelectPanel/Content/Box/{game}"
    stats = f"{base}/Stats"
    after = [centred("Attempts", "0", [90, 60], [120, 40], font=30),
             centred("AttemptsLabel", "Played", [-70, 60], [180, 40], font=26, colour="#D0C8E0"),
             centred("Clear", "00:00", [90, 20], [120, 40], font=30),
             centred("ClearLabel", "Last clear", [-70, 20], [180, 40], font=26, colour="#D0C8E0"),
             centred("Best", "00:00", [90, -20], [120, 40], font=30),
             centred("BestLabel", "Best", [-70, -20], [180, 40], font=26, colour="#D0C8E0"),
             image("Rank", [0, -80], [72, 72], "#FFFFFF", sprite="sprites/minigames/rank4")]
    return {"name": game, "transform": rect([0.5, 0.5], [0.5, 0.5], [x, -20], [340, 560]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#2A1E40F0"}],
            "children": [
                image("Picture", [0, 190], [300, 150], "#FFFFFF", sprite=f"sprites/minigames/howto_{game.lower()}"),
                button("Play", f"<b>{title}</b>", [0, 60], [300, 100], colour, kind, font=40),
                {"name": "Stats", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, -140], [320, 260]),
                 "components": [{"type": "MiniGameStatsUI", "stats": {"asset": f"minigames/{game}Stats"},
                                 "noAttempts": ref(f"{stats}/NoAttempts"), "afterAttempts": ref(f"{stats}/After"),
                                 "attemptsText": ref(f"{stats}/After/Attempts", "Text"),
                                 "clearTimeText": ref(f"{stats}/After/Clear", "Text"),
                                 "rankImage": ref(f"{stats}/After/Rank", "Image"),
                                 "bestTimeText": ref(f"{stats}/After/Best", "Text")}],
                 "children": [centred("NoAttempts", "Not played yet", [0, 0], [300, 60], font=30, colour="#C0B8D0"),
                              {"name": "After", "active": False, "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [320, 260]),
                               "children": after}]}]}


def select_panel():
    box = {"name": "Box", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [1200, 780]),
           "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3C2A5CF4"}],
           "children": [centred("Title", "<b>Arcade</b>", [0, 330], [800, 90], font=70, colour="#FFD23C"),
                        card("FoodRun", "FoodRunGameButton", "Food Run", "#FF9A3C", -380),
                        card("RatHunt", "RatHuntGameButton", "Rat Hunt", "#B0B0BC", 0),
                        card("SkyRing", "SkyRingGameButton", "Sky Ring", "#38C8FF", 380),
                        button("Close", "<b>X</b>", [-20, -20], [90, 90], "#E05050", "MiniGamesButton",
                               {"OpenPanel": False}, anchor=(1, 1))]}
    box["children"][-1]["transform"]["pivot"] = [1, 1]
    return {"name": "SelectPanel", "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
            "components": [{"type": "MiniGamesPanel", "panelObject": ref(f"{HUD}/SelectPanel/Content")}],
            "children": [dim([box])]}


def howto_panel():
    box = {"name": "Box", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [720, 620]),
           "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3C2A5CF4"}],
           "children": [centred("Title", "<b>How to play</b>", [0, 240], [600, 90], font=60, colour="#FFD23C"),
                        image("Picture", [0, 40], [512, 320], "#FFFFFF", sprite="sprites/minigames/howto_foodrun"),
                        centred("Hint", "Catch them all before the time runs out!", [0, -160], [680, 50], font=30),
                        dict(button("GotIt", "<b>Got It</b>", [0, -240], [360, 100], "#30D050",
                                    "MiniGamesStartGotItButton"), active=False)]}
    return {"name": "HowToPlay", "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
            "components": [{"type": "MiniGamesStartPanel", "howToPlayImage": ref(f"{HUD}/HowToPlay/Content/Box/Picture", "Image")},
                           {"type": "Animator", "controller": {"asset": "anim/minigames_panel"}}],
            "children": [dim([box])]}


def end_panel():
    p = f"{HUD}/EndPanel/Content/Box"
    win = {"name": "Win", "active": False, "transform": rect([0.5, 0.5], [0.5, 0.5], [0, -60], [700, 400]),
           "children": [centred("Message", "", [0, 120], [660, 70], font=44),
                        {"name": "Reward", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 30], [300, 80]),
                         "children": [image("Fish", [-80, 0], [72, 48], "#FFFFFF", sprite="sprites/hud_fish"),
                                      centred("Amount", "+0", [40, 0], [180, 80], font=56, colour="#FFD080")]},
                        dict(button("Claim", "<b>Claim</b>", [0, -100], [360, 110], "#30D050",
                                    "MiniGamesEndClaimButton"), active=False)]}
    lose = {"name": "Lose", "active": False, "transform": rect([0.5, 0.5], [0.5, 0.5], [0, -60], [700, 400]),
            "children": [centred("Message", "", [0, 120], [660, 70], font=44),
                         dict(button("GetTime", "<b>+30 s</b> (video)", [0, 10], [420, 110], "#38C8FF",
                                     "MiniGamesEndGetTimeButton", {"TimerDuration": 30}, font=40), active=False),
                         dict(button("Lose", "Give up", [0, -120], [360, 100], "#D9D2C5", "MiniGamesEndLoseButton"),
                              active=False)]}
    box = {"name": "Box", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 0], [780, 600]),
           "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3C2A5CF8"}],
           "children": [image("Header", [0, 220], [320, 64], "#FFFFFF", sprite="sprites/minigames/name_foodrun"), win, lose]}
    return {"name": "EndPanel", "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
            "components": [{"type": "MiniGamesEndPanel", "headerImage": ref(f"{p}/Header", "Image"),
                            "winItems": ref(f"{p}/Win"), "winText": ref(f"{p}/Win/Message", "Text"),
                            "rewardAmountText": ref(f"{p}/Win/Reward/Amount", "Text"),
                            "loseItems": ref(f"{p}/Lose"), "loseText": ref(f"{p}/Lose/Message", "Text")},
                           {"type": "Animator", "controller": {"asset": "anim/minigames_end"}, "updateMode": "UnscaledTime"}],
            "children": [dim([box])]}


def hud():
    timer = {"name": "Timer", "active": False, "transform": rect([0.5, 1], [0.5, 1], [-130, -146], [220, 90], [0.5, 1]),
             "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#20202CC8"}],
             "children": [centred("Text", "01:00", [0, 0], [220, 90], font=54)]}
    counter = {"name": "Counter", "active": False, "transform": rect([0.5, 1], [0.5, 1], [130, -146], [220, 90], [0.5, 1]),
               "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#20202CC8"}],
               "children": [centred("Text", "0/0", [0, 0], [220, 90], font=54, colour="#FFD23C")]}
    countdown = {"name": "CountDown", "active": False, "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 120], [400, 300]),
                 "components": [{"type": "Animator", "controller": {"asset": "anim/minigames_countdown"}}],
                 "children": [dict(centred(n, v, [0, 0], [400, 300], font=220, colour="#FFD23C"), active=False)
                              for n, v in (("Three", "3"), ("Two", "2"), ("One", "1"))]}
    open_button = button("Open", "Arcade", [-40, -362], [250, 96], "#9C5BD6", "MiniGamesButton",
                         {"OpenPanel": True, "icon": ref(f"{HUD}/Open/Label")}, anchor=(1, 1))
    open_button["transform"]["pivot"] = [1, 1]
    open_button["fields"]["Label:Text"]["text"] = "<b>Arcade</b>"
    return {"template": "templates/ui/Canvas", "name": HUD, "fields": {"Canvas": {"sortingOrder": 15}},
            "components": [{"type": "MiniGamesUpdateTimerUI", "timer": ref(f"{HUD}/Timer"),
                            "timerText": ref(f"{HUD}/Timer/Text", "Text")},
                           {"type": "MiniGamesUpdateCounterUI", "counter": ref(f"{HUD}/Counter"),
                            "counterText": ref(f"{HUD}/Counter/Text", "Text"), "prefix": "", "suffix": ""},
                           {"type": "MiniGamesUpdateCountDownUI", "animator": ref(f"{HUD}/CountDown", "Animator")}],
            "children": [timer, counter, countdown, open_button, select_panel(), howto_panel(), end_panel()]}


def main():
    pictures()
    content_files()
    write_json("scenes/parts/Level1.minigames.json", {"objects": [arcade_machine(), manager(), hud()]})


if __name__ == "__main__":
    main()
