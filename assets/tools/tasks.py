#!/usr/bin/env python3
"""The prank tasks of the play scene: the task manager with its ten tasks, the simple props they use
(balloons, books, pillows, a painting, the fridge top, bottles, plates) with their reset points, and
the task list on screen.

Run: python3 assets/tools/tasks.py && python3 assets/tools/house.py
(writes scenes/parts/Level1.tasks.json, which house.py merges into Level1.json)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

INDICATOR = {"asset": "templates/tasks/Indicator"}
# The first-play tutorial (Level1.tutorial.json) starts the manager once it has run, or at once on
# later plays; an active manager would assign its tasks beside the tutorial's.
HELD_FOR_TUTORIAL = True


def mat(name):
    return [{"asset": "materials/" + name}]


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    t = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        t["pivot"] = pivot
    return t


def text(name, value, pos, size, font=30, align="MiddleLeft", colour="#FFFFFF", anchor=(0, 0.5), pivot=(0, 0.5)):
    return {"name": name, "transform": rect(list(anchor), list(anchor), pos, size, list(pivot)),
            "components": [{"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": colour,
                            "raycastTarget": False}]}


def image(name, pos, size, colour, sprite="sprites/white", anchor=(0.5, 0.5), extra=None, children=None):
    obj = {"name": name, "transform": rect(list(anchor), list(anchor), pos, size),
           "components": [{"type": "Image", "sprite": {"asset": sprite}, "color": colour}] + (extra or [])}
    if children:
        obj["children"] = children
    return obj


# --- props -------------------------------------------------------------------------------------

def point(name, pos, rot=None):
    obj = {"name": name, "transform": {"position": pos}}
    if rot:
        obj["transform"]["rotation"] = rot
    return obj


def movable(name, mesh, material, pos, scale, mass, collider, extra=None, children=None):
    obj = {"name": name, "layer": "Props", "transform": {"position": pos, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": mat(material)},
                          {"type": "RigidBody", "mass": mass}, collider, {"type": "ItemPhysics"},
                          {"type": "Pickable", "pickedPosition": [0, 0, 0], "pickedScale": scale},
                          {"type": "InteractionIcon", "icon": {"asset": "sprites/icon_grab"}},
                          {"type": "Outline", "enabled": False}] + (extra or [])}
    if children:
        obj["children"] = children
    return obj


def balloons():
    colours = ["task_balloon_blue", "task_balloon_yellow", "task_balloon_green"]
    spots = [[-8, 1.3, -1.2], [7.5, 1.4, -1.5], [-2.5, 1.4, 2.5]]
    out = []
    for i, (c, p) in enumerate(zip(colours, spots)):
        out.append({"name": f"Balloon{i}", "layer": "Props", "transform": {"position": p, "scale": [0.35, 0.45, 0.35]},
                    "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat(c)},
                                   {"type": "SphereCollider", "radius": 0.5},
                                   {"type": "Poppable", "popEffect": {"asset": "templates/props/PopEffect"}}],
                    "children": [{"name": "String", "transform": {"position": [0, -1.3, 0], "scale": [0.02, 0.8, 0.02]},
                                  "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": mat("task_string")}]}]})
    return out


def books():
    # On the living room's bookshelf; the cat knocks them off onto the floor.
    colours = ["task_book_red", "task_book_green", "task_book_blue"]
    items, points = [], []
    for i, c in enumerate(colours):
        p = [-9.5, 2.12, -3.4 + 0.35 * i]
        items.append(movable(f"ShelfBook{i}", "Box", c, p, [0.2, 0.24, 0.06], 0.8, {"type": "BoxCollider"},
                             children=[{"name": "Pages", "transform": {"position": [0.05, 0, 0], "scale": [0.95, 0.9, 0.8]},
                                        "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": mat("task_pages")}]}]))
        points.append(point(f"BookPoint{i}", p))
    return items, points


def pillows():
    items, points = [], []
    for i, x in enumerate((-6.9, -5.1)):
        p = [x, 0.95, -6.2]
        items.append(movable(f"Pillow{i}", "Box", "task_pillow", p, [0.5, 0.16, 0.4], 0.3, {"type": "BoxCollider"}))
        points.append(point(f"PillowPoint{i}", p))
    return items, points


def painting():
    # On the living room's north wall, low enough for the cat to bump into it.
    return {"name": "Painting", "transform": {"position": [-7.5, 1.0, -0.14]},
            "components": [{"type": "BoxCollider", "size": [1.2, 0.9, 0.08]}],
            "children": [
                {"name": "Frame", "transform": {"scale": [1.2, 0.9, 0.05]},
                 "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": mat("task_frame")}]},
                {"name": "Canvas", "transform": {"position": [0, 0, -0.03], "scale": [1.05, 0.75, 0.02]},
                 "components": [{"type": "MeshRenderer", "mesh": "Box", "materials": mat("task_canvas")}]},
                {"name": "Sun", "transform": {"position": [0.25, 0.15, -0.045], "scale": [0.2, 0.2, 0.01]},
                 "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat("task_sun")}]},
                {"name": "Hill", "transform": {"position": [-0.1, -0.22, -0.045], "scale": [0.8, 0.25, 0.01]},
                 "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": mat("task_hill")}]}]}


def fridge_top():
    # A zone on top of the fridge; the task switches it on while it is assigned.
    # It reaches a little past the fridge's front so a cat pulling itself over the top edge counts.
    return {"name": "FridgeTop", "active": False, "layer": "Trigger", "transform": {"position": [9.3, 2.2, -6.7]},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.1, 0.8, 1.3]}]}


def breakables(prefix, mesh, material, spots, scale, mass, broken):
    items, points = [], []
    for i, p in enumerate(spots):
        items.append(movable(f"{prefix}{i}", mesh, material, p, scale, mass, {"type": "BoxCollider"},
                             extra=[{"type": "Breakable", "brokenTemplate": {"asset": broken}}]))
        points.append(point(f"{prefix}Point{i}", p))
    return items, points


def bottles():
    # On the kitchen counter.
    return breakables("Bottle", "Cylinder", "task_bottle", [[5.0, 1.06, -7.1], [5.6, 1.06, -7.1], [6.2, 1.06, -7.1]],
                      [0.12, 0.16, 0.12], 0.5, "templates/tasks/BottleBroken")


def plates():
    # On the dining table.
    return breakables("DinnerPlate", "Cylinder", "plate", [[4.5, 0.82, -3.0], [5.5, 0.82, -3.0]],
                      [0.32, 0.02, 0.32], 0.5, "templates/props/PlateBroken")


# --- tasks -------------------------------------------------------------------------------------

def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def task(name, kind, data, items, extra=None):
    comp = {"type": kind, "taskData": data, "taskItems": [ref(i) for i in items]}
    comp.update(extra or {})
    return {"name": name, "components": [comp, {"type": "TaskIndicator", "hudElementTemplate": INDICATOR}]}


def data(instructions, reward, progress, steps=0, message="Nice prank!"):
    d = {"instructions": instructions, "rewardAmount": reward, "levelProgressAmount": progress,
         "completeMessage": message, "completeIcon": {"asset": "sprites/icon_grab"}}
    if steps:
        d.update({"hasStepCount": True, "totalSteps": steps})
    return d


def tasks_root(book_pts, pillow_pts, bottle_pts, plate_pts):
    P = "TaskProps/"
    children = [
        task("BalloonPop", "TaskBalloonPop", data("Pop the balloons", 30, 0.3, 3, "Pop! Pop! Pop!"),
             [P + f"Balloon{i}" for i in range(3)]),
        task("BookDrop", "TaskBookDrop", data("Knock the books off the shelf", 40, 0.35, 3, "Books on the floor!"),
             [P + f"ShelfBook{i}" for i in range(3)],
             {"resetBookPoints": [ref("TaskPoints/" + p["name"], "Transform") for p in book_pts]}),
        task("PaintingTouch", "TaskPaintingTouch", data("Bump into the painting", 20, 0.25, 0, "Art critic!"),
             [P + "Painting"]),
        task("FridgeClimb", "TaskFridgeClimb", data("Climb onto the fridge", 35, 0.3, 0, "King of the kitchen!"),
             [P + "FridgeTop"]),
        task("BottleBreak", "TaskBottleBreak", data("Break the bottles", 45, 0.4, 3, "Smash!"),
             [P + f"Bottle{i}" for i in range(3)],
             {"resetBottlePoints": [ref("TaskPoints/" + p["name"], "Transform") for p in bottle_pts]}),
        task("PillowDrop", "TaskPillowDrop", data("Throw the pillows on the floor", 25, 0.25, 2, "Pillow fight!"),
             [P + f"Pillow{i}" for i in range(2)],
             {"resetBookPoints": [ref("TaskPoints/" + p["name"], "Transform") for p in pillow_pts]}),
        task("PlateBreak", "TaskPlateBreak", data("Break the plates", 40, 0.35, 2, "Crash!"),
             [P + f"DinnerPlate{i}" for i in range(2)],
             {"resetBottlePoints": [ref("TaskPoints/" + p["name"], "Transform") for p in plate_pts]}),
        task("DartPlay", "TaskDartPlay", data("Land darts in the board", 50, 0.4, 2, "Bullseye!"),
             [f"Household/Dart{i}" for i in range(4)],
             {"resetBookPoints": [ref(f"TaskPoints/DartPoint{i}", "Transform") for i in range(4)],
              "dartBoard": ref("Household/DartBoard", "DartBoard")}),
        task("BasketBallPlay", "TaskBasketBallPlay", data("Drop the ball through the hoop", 50, 0.4, 0, "Slam dunk!"),
             ["Household/Basketball"]),
        task("TvChannelOn", "TaskTvChannelOn", data("Switch the TV to channel 3", 30, 0.3, 0, "Good show!"),
             ["Household/Television"], {"targetChannelNumber": 3}),
    ]
    colours = ["#FF4040", "#40C0FF", "#FFD020", "#60E060"]
    return {"name": "Tasks", "active": not HELD_FOR_TUTORIAL, "components": [{"type": "TasksManager", "taskIndicatorColors": colours},
                                            {"type": "TaskSounds"}],
            "children": children}


# --- the task list on screen -------------------------------------------------------------------

def bar(i):
    path = f"TaskHud/Panel/Frame/Bars/Bar{i}"
    hint = {"name": "Hint", "transform": rect([1, 0.5], [1, 0.5], [-40, 0], [64, 64]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/hud/button"}, "color": "#FFC040"},
                           {"type": "Button"}, {"type": "CanvasGroup"}, {"type": "TaskBarHintButton"}],
            "children": [text("Label", "?", [0, 0], [64, 64], font=40, align="MiddleCenter", colour="#FFFFFF",
                              anchor=(0.5, 0.5), pivot=(0.5, 0.5))]}
    return {"name": f"Bar{i}", "active": False, "transform": rect([0, 1], [0, 1], [0, -85 * i], [520, 78], [0, 1]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#20202CC8"},
                           {"type": "TaskBarUI",
                            "instructionsText": ref(path + "/Instructions", "Text"),
                            "indicatorImage": ref(path + "/Mark", "Image"),
                            "stepCounter": ref(path + "/Steps"),
                            "stepCounterText": ref(path + "/Steps/Count", "Text"),
                            "rewardAmountText": ref(path + "/Reward/Amount", "Text"),
                            "hintButton": ref(path + "/Hint", "TaskBarHintButton")},
                           {"type": "TaskBarUIAnimator"}],
            "children": [
                image("Mark", [14, 0], [14, 60], "#FFFFFF", anchor=(0, 0.5)),
                text("Instructions", "", [32, 10], [330, 40], font=26),
                {"name": "Steps", "transform": rect([0, 0.5], [0, 0.5], [32, -20], [120, 30], [0, 0.5]),
                 "children": [text("Count", "0/0", [0, 0], [120, 30], font=22, colour="#C0C0D0")]},
                {"name": "Reward", "transform": rect([1, 0.5], [1, 0.5], [-150, 0], [80, 40], [0, 0.5]),
                 "children": [image("Fish", [16, 0], [30, 20], "#FFA040", sprite="sprites/white", anchor=(0, 0.5)),
                              text("Amount", "0", [36, 0], [60, 40], font=26, colour="#FFD080")]},
                hint]}


def task_hud():
    frame = {"name": "Frame", "transform": rect([0, 1], [0, 1], [24, -110], [520, 80], [0, 1]),
             "components": [{"type": "RectMask"},
                            {"type": "TasksExpanderUI", "tasksBarsContainer": ref("TaskHud/Panel/Frame/Bars", "Transform")}],
             "children": [{"name": "Bars", "transform": rect([0, 1], [0, 1], [0, 0], [520, 260], [0, 1]),
                           "children": [bar(i) for i in range(3)]}]}
    toggle = {"name": "Expand", "transform": rect([0, 1], [0, 1], [548, -118], [56, 56], [0, 1]),
              "components": [{"type": "Image", "sprite": {"asset": "sprites/hud/button"}, "color": "#FFFFFFD0"},
                             {"type": "Button"},
                             {"type": "TaskExpandToggleButton", "openPanelIcon": ref("TaskHud/Panel/Expand/Open"),
                              "closePanelIcon": ref("TaskHud/Panel/Expand/Close")}],
              "children": [text("Open", "v", [0, 0], [56, 56], font=34, align="MiddleCenter", colour="#303040",
                                anchor=(0.5, 0.5), pivot=(0.5, 0.5)),
                           dict(text("Close", "^", [0, 0], [56, 56], font=34, align="MiddleCenter", colour="#303040",
                                     anchor=(0.5, 0.5), pivot=(0.5, 0.5)), active=False)]}
    panel = {"name": "Panel", "transform": rect([0, 0], [1, 1], [0, 0], [0, 0]),
             "components": [{"type": "TasksPanel"},
                            {"type": "TaskHintHand", "hintHand": {"asset": "templates/tasks/HintHand"}}],
             "children": [frame, toggle]}
    banner = {"name": "FirstTask", "transform": rect([0.5, 0.5], [0.5, 0.5], [0, 220], [1000, 110]),
              "components": [{"type": "TaskFirstShow", "barParent": ref("TaskHud/FirstTask/Banner"),
                              "instructionsText": ref("TaskHud/FirstTask/Banner/Text", "Text")}],
              "children": [dict(image("Banner", [0, 0], [1000, 110], "#202030D8", extra=[{"type": "CanvasGroup"}],
                                      children=[text("Text", "", [0, 0], [960, 100], font=48, align="MiddleCenter",
                                                     anchor=(0.5, 0.5), pivot=(0.5, 0.5))]), active=False)]}
    return {"template": "templates/ui/Canvas", "name": "TaskHud",
            "components": [{"type": "IndicatorCanvas"}],
            "children": [panel, banner]}


def main():
    book_items, book_pts = books()
    pillow_items, pillow_pts = pillows()
    bottle_items, bottle_pts = bottles()
    plate_items, plate_pts = plates()
    dart_pts = [point(f"DartPoint{i}", [-5.3 + 0.12 * i, 0.64, 4.6]) for i in range(4)]
    props = {"name": "TaskProps",
             "children": balloons() + book_items + pillow_items + [painting(), fridge_top()] + bottle_items + plate_items}
    points = {"name": "TaskPoints", "children": book_pts + pillow_pts + bottle_pts + plate_pts + dart_pts}
    scene = {"objects": [props, points, tasks_root(book_pts, pillow_pts, bottle_pts, plate_pts), task_hud()]}
    with open(os.path.join(ASSETS, "scenes", "parts", "Level1.tasks.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
