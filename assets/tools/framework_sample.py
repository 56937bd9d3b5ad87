#!/usr/bin/env python3
"""The framework sample scene: the character kit's selection window beside two dressable
puppets, plus the framework kits the game itself does not place.

Writes the character roster (assets/CharactersData/), the puppet and cell templates
(assets/templates/framework/) and assets/scenes/FrameworkSample.json.
Run: python3 assets/tools/framework_sample.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
DATA = os.path.join(ASSETS, "CharactersData")
TEMPLATES = os.path.join(ASSETS, "templates", "framework")

ADDON_CLASS = {
    "Torso": "KvCharacterTorsoAddonSo", "Legs": "KvCharacterLegsAddonSo",
    "Gloves": "KvCharacterGlovesAddonSo", "Hat": "KvCharacterHatsAddonSo",
    "Glasses": "KvCharacterGlassesAddonSo", "BackPack": "KvCharacterBackPackAddonSo",
    "Hair": "KvCharacterHairAddonSo", "Shoes": "KvCharacterShoesAddonSo",
    "EyeBrows": "KvCharacterEyeBrowsAddonSo",
}
# handler field, slot list, slot field, whether the slot shows a renderer
HANDLER = {
    "Hair": ("hairHandler", "Hairs", "hairRenderer", True),
    "EyeBrows": ("eyeBrowsHandler", "EyeBrows", "eyeBrowsRenderer", True),
    "Hat": ("hatsHandler", "Hats", "hatObject", False),
    "Glasses": ("glassesHandler", "Glasses", "glassesObj", False),
    "BackPack": ("backPackHandler", "BackPack", "backPackObject", False),
    "Gloves": ("glovesHandler", "Gloves", "glovesRenderer", True),
    "Torso": ("torsoHandler", "Torso", "torsoRenderer", True),
    "Legs": ("legsHandler", "Legs", "legsRenderer", True),
    "Shoes": ("shoesHandler", "Shoes", "shoesRenderer", True),
}
# The window's tabs in button order: label, tab button class, add-on type (None: the characters).
TABS = [("Cats", "KvOpenCharacterSelectionTabButton", None),
        ("Tops", "KvOpenTorsoSelectionTabButton", "Torso"),
        ("Legs", "KvOpenLegsSelectionTabButton", "Legs"),
        ("Gloves", "KvOpenGlovesSelectionTabButton", "Gloves"),
        ("Hats", "KvOpenHatSelectionTabButton", "Hat"),
        ("Specs", "KvOpenGlassesSelectionTabButton", "Glasses"),
        ("Packs", "KvOpenBackPackSelectionTabButton", "BackPack"),
        ("Hair", "KvOpenHairSelectionTabButton", "Hair"),
        ("Shoes", "KvOpenShoeSelectionTabButton", "Shoes"),
        ("Brows", "KvOpenEyeBrowsSelectionTabButton", "EyeBrows")]

written = {}


def write(rel, data):
    written[rel] = data


def sprite(name, colour, size=(80, 80)):
    write(f"CharactersData/Icons/{name}.json", {"type": "Sprite", "color": colour, "size": list(size)})
    return {"asset": f"CharactersData/Icons/{name}"}


def material(colour):
    name = "c" + colour.lstrip("#").lower()
    write(f"CharactersData/Materials/{name}.json", {"type": "Material", "color": colour})
    return {"asset": "CharactersData/Materials/" + name}


def part(name, mesh, colour, pos, scale, rot=None, children=None, active=True):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    node = {"name": name, "transform": t,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material(colour)]}]}
    if children:
        node["children"] = children
    if not active:
        node["active"] = False
    return node


def group(name, children, active=True):
    node = {"name": name, "children": children}
    if not active:
        node["active"] = False
    return node


# ---- the catalogue: per character, its add-ons with the parts that show them ----
# Puppets face the camera (-z); the head's centre is at y 1.55.

def top_hat(c):
    return [part("Brim", "Cylinder", c, [0, 1.82, 0], [0.5, 0.02, 0.5]),
            part("Crown", "Cylinder", c, [0, 1.98, 0], [0.3, 0.16, 0.3]),
            part("Ribbon", "Cylinder", "#C0392B", [0, 1.87, 0], [0.31, 0.03, 0.31])]


def cap(c):
    return [part("Dome", "Sphere", c, [0, 1.8, 0], [0.4, 0.2, 0.4]),
            part("Bill", "Box", c, [0, 1.79, -0.25], [0.3, 0.03, 0.22])]


def antenna(c):
    return [part("Base", "Cylinder", c, [0, 1.8, 0], [0.2, 0.04, 0.2]),
            part("Rod", "Cylinder", "#B0B0B8", [0, 1.95, 0], [0.03, 0.14, 0.03]),
            part("Bulb", "Sphere", "#FF4040", [0, 2.12, 0], [0.09, 0.09, 0.09])]


def round_glasses(c):
    return [part("LensLeft", "Cylinder", "#CFEFFF", [-0.09, 1.58, -0.31], [0.12, 0.01, 0.12], [90, 0, 0]),
            part("LensRight", "Cylinder", "#CFEFFF", [0.09, 1.58, -0.31], [0.12, 0.01, 0.12], [90, 0, 0]),
            part("Bridge", "Box", c, [0, 1.6, -0.32], [0.08, 0.02, 0.02])]


def visor(c):
    return [part("Visor", "Box", c, [0, 1.58, -0.31], [0.36, 0.09, 0.04])]


def jetpack(c):
    return [part("TankLeft", "Capsule", c, [-0.1, 1.05, 0.25], [0.14, 0.22, 0.14]),
            part("TankRight", "Capsule", c, [0.1, 1.05, 0.25], [0.14, 0.22, 0.14]),
            part("Flame", "Sphere", "#FF9A2E", [0, 0.75, 0.25], [0.12, 0.12, 0.12])]


CHARACTERS = [
    {"file": "Tabby", "id": 1, "cost": 0, "ads": 0, "locked": False, "selected": True,
     "icon": "#E0A050", "fur": "#E0A050", "eyes": "#4CAF50",
     "addons": [
         # type, id, name, colour, cost, ads, locked, selected, extra
         ("Hat", 0, "NoHat", "#9AA0A8", 0, 0, False, True, None),
         ("Hat", 1, "TopHat", "#1E1E1E", 30, 1, True, False, top_hat),
         ("Hat", 2, "Cap", "#2F6FDE", 40, 2, True, False, cap),
         ("Hair", 1, "BrownHair", "#6B3E1F", 0, 0, False, True, None),
         ("Hair", 2, "GingerHair", "#D2691E", 25, 1, True, False, None),
         ("Torso", 1, "StripedTee", "#3AAE5A", 0, 0, False, True, None),
         ("Torso", 2, "Overall", "#3A6FD8", 60, 2, True, False, "full"),
         ("Legs", 1, "Jeans", "#2E4A7A", 0, 0, False, True, None),
         ("Legs", 2, "Shorts", "#C8A060", 20, 1, True, False, None),
         ("Glasses", 1, "RoundGlasses", "#202020", 35, 1, True, False, round_glasses),
         ("Shoes", 1, "Sneakers", "#FAFAFA", 0, 0, False, True, None),
     ]},
    {"file": "Robo", "id": 2, "cost": 300, "ads": 2, "locked": True, "selected": False,
     "icon": "#9AA0A8", "fur": "#9AA0A8", "eyes": "#40C0FF",
     "addons": [
         ("Hat", 0, "NoHat", "#9AA0A8", 0, 0, False, True, None),
         ("Hat", 1, "Antenna", "#606070", 50, 1, True, False, antenna),
         ("Torso", 1, "ChestPlate", "#B0B0B8", 0, 0, False, True, None),
         ("Legs", 1, "Pistons", "#707078", 0, 0, False, True, None),
         ("Glasses", 1, "Visor", "#40C0FF", 30, 1, True, False, visor),
         ("BackPack", 1, "JetPack", "#C0392B", 80, 2, True, False, jetpack),
         ("Gloves", 1, "Claws", "#F2C94C", 20, 1, True, False, None),
         ("EyeBrows", 1, "Brows", "#202020", 0, 0, False, True, None),
     ]},
]


def addon_path(ch, a):
    return f"CharactersData/Addons/{ch['file']}_{a[0]}{a[1]}_{a[2]}"


def write_roster():
    for ch in CHARACTERS:
        refs = []
        for a in ch["addons"]:
            kind, aid, name, colour, cost, ads, locked, selected, extra = a
            record = {"Id": aid, "Icon": sprite(f"{ch['file']}_{name}", colour), "Cost": cost,
                      "AdCountToUnlock": ads, "IsLocked": locked, "IsSelected": selected,
                      "UniversalAddon": False, "Character": {"asset": "CharactersData/" + ch["file"]},
                      "AddonType": kind}
            asset = {"type": ADDON_CLASS[kind], "CharacterAddon": record}
            if kind == "Hair":
                asset.update({"FullHairMesh": "Sphere", "HalfHairMesh": "Box"})
            if kind == "Torso":
                asset["IsFullTorso"] = extra == "full"
            write(addon_path(ch, a) + ".json", asset)
            refs.append({"asset": addon_path(ch, a)})
        write(f"CharactersData/{ch['file']}.json", {"type": "KvCharacterDataSo", "CharacterData": {
            "Id": ch["id"], "Icon": sprite(ch["file"], ch["icon"], (150, 150)), "Cost": ch["cost"],
            "AdCountToUnlock": ch["ads"], "IsLocked": ch["locked"], "IsSelected": ch["selected"],
            "CharacterTemplate": {"asset": "templates/framework/Puppet" + ch["file"]},
            "CharacterAddons": refs}})


# ---- the puppets ----

def slot_node(ch, a):
    """The scene part that shows one add-on: (holder child node, path below the holder)."""
    kind, aid, name, colour, _, _, _, selected, extra = a
    if kind == "Hat" and aid == 0:
        return None  # no hat: nothing to show
    if kind == "Hair":
        return part(name, "Sphere", colour, [0, 1.74, 0.02], [0.56, 0.2, 0.5], active=selected)
    if kind == "Torso":
        if extra == "full":
            return part(name, "Box", colour, [0, 0.78, 0], [0.5, 0.9, 0.34], active=selected,
                        children=[part("Strap", "Box", "#F2C94C", [0, 0.45, -0.52], [0.6, 0.08, 0.1])])
        return part(name, "Capsule", colour, [0, 1.02, 0], [0.46, 0.34, 0.3], active=selected,
                    children=[part("Stripe", "Box", "#FAFAFA", [0, 0.1, -0.42], [0.8, 0.12, 0.2])])
    if kind == "Legs":
        return part(name, "Cylinder", colour, [-0.11, 0.45, 0], [0.15, 0.3, 0.15], active=selected,
                    children=[part("Right", "Cylinder", colour, [1.46, 0, 0], [1, 1, 1])])
    if kind == "Shoes":
        return part(name, "Box", colour, [-0.11, 0.1, -0.04], [0.18, 0.08, 0.28], active=selected,
                    children=[part("Right", "Box", colour, [1.22, 0, 0], [1, 1, 1])])
    if kind == "Gloves":
        return part(name, "Sphere", colour, [-0.36, 0.8, 0], [0.13, 0.13, 0.13], active=selected,
                    children=[part("Right", "Sphere", colour, [5.5, 0, 0], [1, 1, 1])])
    if kind == "EyeBrows":
        return part(name, "Box", colour, [-0.09, 1.69, -0.3], [0.12, 0.025, 0.02], active=selected,
                    children=[part("Right", "Box", colour, [1.5, 0, 0], [1, 1, 1])])
    return group(name, extra(colour), active=selected)


def puppet(ch):
    body = [part("Head", "Sphere", ch["fur"], [0, 1.55, 0], [0.6, 0.55, 0.55]),
            part("EarLeft", "Box", ch["fur"], [-0.17, 1.84, 0], [0.12, 0.14, 0.05], [0, 0, 45]),
            part("EarRight", "Box", ch["fur"], [0.17, 1.84, 0], [0.12, 0.14, 0.05], [0, 0, 45]),
            part("EyeLeft", "Sphere", ch["eyes"], [-0.09, 1.58, -0.26], [0.08, 0.09, 0.04]),
            part("EyeRight", "Sphere", ch["eyes"], [0.09, 1.58, -0.26], [0.08, 0.09, 0.04]),
            part("Body", "Capsule", ch["fur"], [0, 0.85, 0], [0.38, 0.45, 0.26]),
            part("Base", "Cylinder", "#5A4632", [0, 0.01, 0], [0.7, 0.01, 0.7])]
    holders, manager = {}, {"type": "KvCharacterAddonsManager",
                            "CharacterData": {"asset": "CharactersData/" + ch["file"]},
                            "listenCharacterManagerEvents": True}
    for a in ch["addons"]:
        kind = a[0]
        field, slots, slot_field, renderer = HANDLER[kind]
        holder = holders.setdefault(kind, group(kind + "Holder", []))
        handler = manager.setdefault(field, {"AddonsHolder": {"ref": kind + "Holder"}, slots: []})
        node = slot_node(ch, a)
        view = None
        if node:
            holder["children"].append(node)
            path = f"{kind}Holder/{node['name']}"
            view = {"ref": path, "component": "MeshRenderer"} if renderer else {"ref": path}
        slot = {"addon": {"asset": addon_path(ch, a)}}
        if view:
            slot[slot_field] = view
        handler[slots].append(slot)
    return {"name": "Puppet" + ch["file"], "components": [manager],
            "children": body + list(holders.values())}


def write_puppets():
    for ch in CHARACTERS:
        write(f"templates/framework/Puppet{ch['file']}.json", puppet(ch))


# ---- the selection window ----

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(colour, raycast=True, sprite_ref=None):
    c = {"type": "Image", "sprite": sprite_ref or {"asset": "sprites/white"}, "color": colour}
    if not raycast:
        c["raycastTarget"] = False
    return c


def label(text, size=36, colour="#FFFFFF", name="Label", pos=(0, 0), box=None):
    t = stretch() if box is None else rect(pos, box)
    return {"name": name, "transform": t,
            "components": [{"type": "Text", "text": text, "fontSize": size, "color": colour,
                            "raycastTarget": False}]}


def button(name, text, pos, size, colour, components, font=36, children=()):
    return {"template": "templates/ui/Button", "name": name, "transform": rect(pos, size),
            "components": components, "children": list(children),
            "fields": {"Label:Text": {"text": text, "fontSize": font}, "Image": {"color": colour}}}


def highlight(size):
    return {"name": "Highlight", "active": False, "transform": rect((0, 0), (size[0] + 16, size[1] + 16)),
            "components": [image("#FFE08A", raycast=False)]}


def selectable():
    return [{"type": "KvSelectableObject", "selectionObjects": {"ref": ".", "component": "KvSelectionObjects"}},
            {"type": "KvSelectionObjects", "selectionObjects": [{"ref": "Highlight"}]}]


def write_cell():
    write("templates/framework/AddonCell.json", {
        "name": "AddonCell", "transform": rect((0, 0), (100, 100), anchor=(0, 1), pivot=(0, 1)),
        "components": [image("#4A4F5E"), {"type": "Button"},
                       {"type": "KvLoadCharacterAddonButton"},
                       {"type": "KvCharacterAddonSelectionTabElement", "panelObject": {"ref": "."},
                        "selectableObject": {"ref": ".", "component": "KvSelectableObject"},
                        "iconImg": {"ref": "Icon", "component": "Image"}}] + selectable(),
        "children": [{"name": "Highlight", "active": False,
                      "transform": rect((0, -56), (100, 10)),
                      "components": [image("#FFE08A", raycast=False)]},
                     {"name": "Icon", "transform": rect((0, 0), (80, 80)),
                      "components": [image("#FFFFFF", raycast=False, sprite_ref=sprite("Empty", "#4A4F5E"))]}]})


WINDOW = "Canvas/SelectionUI/Window"
PAGES = WINDOW + "/Pages"


def character_page():
    cells = []
    for i, ch in enumerate(CHARACTERS):
        x = -140 + 280 * i
        path = f"{PAGES}/Characters/Cell{ch['file']}"
        cells.append({"name": "Cell" + ch["file"], "transform": rect((x, 130), (220, 220)),
                      "components": [image("#4A4F5E"), {"type": "Button"},
                                     {"type": "KvLoadCharacterButton",
                                      "CharacterDataToLoad": {"asset": "CharactersData/" + ch["file"]}},
                                     {"type": "KvCharacterSelectionTabElement",
                                      "data": {"asset": "CharactersData/" + ch["file"]},
                                      "selectableObject": {"ref": path, "component": "KvSelectableObject"},
                                      "iconImg": {"ref": path + "/Icon", "component": "Image"}},
                                     {"type": "KvSelectableObject",
                                      "selectionObjects": {"ref": path, "component": "KvSelectionObjects"}},
                                     {"type": "KvSelectionObjects", "selectionObjects": [{"ref": path + "/Highlight"}]}],
                      "children": [highlight((220, 220)) | {"transform": rect((0, -118), (220, 12))},
                          {"name": "Icon", "transform": rect((0, 10), (150, 150)),
                           "components": [image("#FFFFFF", raycast=False)]},
                          label(ch["file"], 34, name="Name", pos=(0, -90), box=(220, 40))]})
    page = f"{PAGES}/Characters"
    return {"name": "Characters", "active": False, "transform": stretch(),
            "components": [{"type": "KvCharacterSelectionTab", "panelObject": {"ref": page},
                            "characterBuyButton": {"ref": page + "/Buy", "component": "KvCharacterBuyButton"},
                            "selectCharacterButton": {"ref": page + "/Select",
                                                      "component": "KvSelectCharacterButton"}}],
            "children": cells + [
                button("Buy", "Watch ads", (-170, -330), (300, 110), "#E84393",
                       [{"type": "KvCharacterBuyButton", "UnlockMedium": 2,
                         "adCountText": {"ref": page + "/Buy/Count", "component": "KvCostText"}}], 34,
                       [{"name": "Count", "transform": rect((0, -75), (300, 40)),
                         "components": [{"type": "Text", "text": "", "fontSize": 30, "color": "#FFFFFF",
                                         "raycastTarget": False},
                                        {"type": "KvCostText", "suffix": " ads to go"}]}]),
                button("Select", "Play as", (170, -330), (300, 110), "#3E9B4F",
                       [{"type": "KvSelectCharacterButton"}], 40)]}


def addon_page(kind):
    page = f"{PAGES}/{kind}"
    return {"name": kind, "active": False, "transform": stretch(),
            "components": [{"type": "KvAddonSelectionTab", "AddonType": kind, "panelObject": {"ref": page},
                            "tabElementTemplate": {"asset": "templates/framework/AddonCell"},
                            "content": {"ref": page + "/Content"},
                            "unlockingCharacterNotification": {"ref": page + "/Notice", "component": "Text"},
                            "characterAddonBuyButton": {"ref": page + "/Buy", "component": "KvCharacterAddonBuyButton"},
                            "selectCharacterAddonButton": {"ref": page + "/Select",
                                                           "component": "KvSelectCharacterAddonButton"}}],
            "children": [
                {"name": "Content", "transform": rect((-215, 250), (430, 220), pivot=(0, 1))},
                label("Unlock this cat first", 40, "#FFE08A", name="Notice", pos=(0, 120), box=(700, 60)) |
                {"active": False},
                button("Buy", "Buy", (-170, -330), (300, 110), "#F2A93B",
                       [{"type": "KvCharacterAddonBuyButton", "UnlockMedium": 1,
                         "costText": {"ref": page + "/Buy/Cost", "component": "KvCostText"}}], 40,
                       [{"name": "Cost", "transform": rect((0, -75), (300, 40)),
                         "components": [{"type": "Text", "text": "", "fontSize": 30, "color": "#FFFFFF",
                                         "raycastTarget": False},
                                        {"type": "KvCostText", "suffix": " points"}]}]),
                button("Select", "Wear", (170, -330), (300, 110), "#3E9B4F",
                       [{"type": "KvSelectCharacterAddonButton"}], 40)]}


def window():
    buttons, pages = [], [character_page()]
    for i, (text, cls, kind) in enumerate(TABS):
        page = f"{PAGES}/{kind or 'Characters'}"
        comp = "KvAddonSelectionTab" if kind else "KvCharacterSelectionTab"
        path = f"{WINDOW}/Tabs/Tab{text}"
        buttons.append(button("Tab" + text, text, (-414 + 92 * i, 0), (86, 70), "#5FA8D3",
                              [{"type": cls, "TabPanelToActive": {"ref": page, "component": comp},
                                "selectableObject": {"ref": path, "component": "KvSelectableObject"}}]
                              + [{"type": "KvSelectionObjects", "selectionObjects": [{"ref": path + "/Highlight"}]},
                                 {"type": "KvSelectableObject",
                                  "selectionObjects": {"ref": path, "component": "KvSelectionObjects"}}],
                              22, [highlight((86, 8)) | {"transform": rect((0, -42), (86, 8))}]))
        if kind:
            pages.append(addon_page(kind))
    tabs = {"name": "Tabs", "transform": rect((0, 320), (940, 80)),
            "components": [{"type": "KvCharacterSelectionTabManager",
                            "tabButtons": [{"ref": f"{WINDOW}/Tabs/Tab{t[0]}", "component": t[1]} for t in TABS],
                            "tabPanels": [{"ref": f"{PAGES}/{t[2] or 'Characters'}",
                                           "component": "KvAddonSelectionTab" if t[2] else "KvCharacterSelectionTab"}
                                          for t in TABS],
                            "defaultActiveButton": {"ref": f"{WINDOW}/Tabs/TabCats",
                                                    "component": "KvOpenCharacterSelectionTabButton"},
                            "defaultActiveButtonTriggerDelay": 0.1}],
            "children": buttons}
    win = {"name": "Window", "active": False,
           "transform": {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [image("#1F2433"), {"type": "KvCharacterSelectionPanel", "panelObject": {"ref": WINDOW}}],
           "children": [label("<b>Wardrobe</b>", 56, name="Title", pos=(0, 430), box=(600, 80)),
                        {"name": "Points", "transform": rect((-330, 430), (260, 60)),
                         "components": [{"type": "Text", "text": "0", "fontSize": 36, "color": "#FFE08A",
                                         "raycastTarget": False},
                                        {"type": "KvPoints", "prefix": "Points: ", "updatePointsOnStart": True}]},
                        button("Close", "X", (400, 430), (90, 90), "#C0392B",
                               [{"type": "KvCharacterSelectionPanelButton", "OpenPanel": False}], 44),
                        tabs,
                        {"name": "Pages", "transform": stretch(), "children": pages}]}
    return {"name": "SelectionUI", "transform": stretch(),
            "components": [{"type": "KvCharacterSelectionUI",
                            "characterSelectionPanel": {"ref": WINDOW, "component": "KvCharacterSelectionPanel"}}],
            "children": [win]}


def scratch_post():
    """A post the cat scratches to pieces: the health kit, its bar, and the buttons that work it."""
    return {"name": "ScratchPost", "transform": {"position": [-0.3, 0, 0.2]},
            "components": [{"type": "KvHealth", "initialHealth": 100, "maxHealth": 100,
                            "onZeroHealth": [{"target": {"ref": "ScratchPost/Rope"}, "method": "SetActive",
                                              "argument": False}]}],
            "children": [part("Base", "Box", "#8B5A2B", [0, 0.04, 0], [0.6, 0.08, 0.6]),
                         part("Rope", "Cylinder", "#D8C49A", [0, 0.6, 0], [0.22, 0.52, 0.22]),
                         part("Top", "Box", "#8B5A2B", [0, 1.15, 0], [0.4, 0.06, 0.4])]}


POST = {"ref": "ScratchPost", "component": "KvHealth"}


def post_controls():
    bar = {"name": "PostHealth", "transform": rect((-640, -300), (420, 36)),
           "components": [image("#3A3F4E", raycast=False), {"type": "KvHealthBar", "health": POST,
                                                             "filler": {"ref": "Canvas/PostHealth/Fill",
                                                                        "component": "Image"}}],
           "children": [{"name": "Fill", "transform": stretch(),
                         "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3E9B4F",
                                         "imageType": "Filled", "fillMethod": "Horizontal",
                                         "raycastTarget": False}]},
                        label("Scratching post", 28, pos=(0, 40), box=(420, 40), name="Caption")]}
    scratch = button("Scratch", "Scratch!", (-745, -400), (210, 100), "#C0392B", [], 40)
    scratch["fields"]["Button"] = {"onClick": [{"target": POST, "method": "RemoveHealth", "argument": 25.0}]}
    mend = button("Mend", "Mend", (-535, -400), (190, 100), "#5FA8D3", [], 40)
    mend["fields"]["Button"] = {"onClick": [{"target": POST, "method": "SetHealth", "argument": 100.0},
                                            {"target": {"ref": "ScratchPost/Rope"}, "method": "SetActive",
                                             "argument": True}]}
    return [bar, scratch, mend]


def offline_earnings():
    """Points paid for the hours away, claimed on a panel at start."""
    panel = "Canvas/OfflineEarnings"
    return {"name": "OfflineEarnings", "transform": stretch(),
            "components": [{"type": "OfflineEarningPanel", "panelObject": {"ref": panel + "/Content"},
                            "earningText": {"ref": panel + "/Content/Amount", "component": "KvCostText"}}],
            "children": [{"name": "Content", "active": False, "transform": rect((-480, 60), (700, 420)),
                          "components": [image("#1F2433F2")],
                          "children": [label("<b>Welcome back!</b>", 50, pos=(0, 140), box=(660, 70), name="Title"),
                                       {"name": "Amount", "transform": rect((0, 30), (660, 70)),
                                        "components": [{"type": "Text", "text": "", "fontSize": 48,
                                                        "color": "#FFE08A", "raycastTarget": False},
                                                       {"type": "KvCostText", "prefix": "You earned ",
                                                        "suffix": " points"}]},
                                       button("Claim", "Claim", (0, -120), (300, 110), "#3E9B4F",
                                              [{"type": "KvOfflineEarningClaimButton"}], 44)]}]}


PROFILE = "Canvas/Profile"


def profile():
    """The one-time profile entry: a name, a gender and a submit button."""
    c = PROFILE + "/Content"

    def gender_button(name, text, x, gender, colour):
        return button(name, text, (x, -40), (220, 100), colour,
                      [{"type": "KvGenderSelectionButton", "SelectGender": gender}], 40,
                      [{"name": "Mark", "active": False, "transform": rect((0, -62), (220, 12)),
                        "components": [image("#FFE08A", raycast=False)]}])

    name = {"name": "Name", "transform": rect((0, 90), (520, 80)),
            "components": [image("#FAFAFA"),
                           {"type": "InputField", "characterLimit": 16,
                            "textComponent": {"ref": c + "/Name/Text", "component": "Text"},
                            "placeholder": {"ref": c + "/Name/Placeholder", "component": "Text"},
                            "onValueChanged": [{"target": {"ref": c, "component": "KvUsernameSelection"},
                                                "method": "SetUsername", "dynamic": True}]}],
            "children": [label("", 40, "#2B1D0E", name="Text"),
                         label("Type a name", 40, "#9AA0A8", name="Placeholder")]}
    content = {"name": "Content", "active": False, "transform": rect((-480, -20), (700, 520)),
               "components": [image("#1F2433F2"),
                              {"type": "KvUsernameSelection", "infoText": {"ref": c + "/Info", "component": "Text"}},
                              {"type": "KvGenderSelection", "maleSelection": {"ref": c + "/Tom/Mark"},
                               "femaleSelection": {"ref": c + "/Queen/Mark"}}],
               "children": [label("<b>Your profile</b>", 50, pos=(0, 200), box=(660, 70), name="Title"),
                            name,
                            label("", 30, "#FF8A80", name="Info", pos=(0, 30), box=(660, 40)) | {"active": False},
                            gender_button("Tom", "Tom", -120, 1, "#5FA8D3"),
                            gender_button("Queen", "Queen", 120, 2, "#F28CC0"),
                            button("Submit", "Save", (0, -180), (300, 100), "#3E9B4F",
                                   [{"type": "KvUserDataSubmitButton"}], 44)]}
    return {"name": "Profile", "transform": stretch(),
            "components": [{"type": "KvUserData", "panelObject": {"ref": c},
                            "submitButton": {"ref": c + "/Submit", "component": "KvUserDataSubmitButton"}}],
            "children": [content]}


def profile_button():
    b = button("ProfileButton", "Profile", (-760, 335), (320, 100), "#5FA8D3", [], 44)
    b["fields"]["Button"] = {"onClick": [{"target": {"ref": PROFILE, "component": "KvUserData"},
                                          "method": "EnablePanel"}]}
    return b


# ---- the level flow with its panels, the tiny mouse level, quests, leaderboard, settings, tutorial ----
# Everything below stands on the right half (under the wardrobe window when it is open) or opens as a
# panel; the 3D level is on the floor to the right of the puppets.

LEVEL = "Level"
FLOW = "Canvas/Flow"


def ring(name, colour, pos, size, active=True):
    return part(name, "Cylinder", colour, pos, [size, 0.01, size], active=active)


def mouse_level():
    """The 3D level: two burrows, a mouse on a Bezier curve between them, the reach ring."""
    mouse = {"name": "Mouse", "transform": {"position": [1.4, 0.08, -0.8]},
             "components": [{"type": "KvBezierCurve", "usePhysics": False, "duration": 2.4}],
             "children": [part("Body", "Sphere", "#8E8E96", [0, 0.04, 0], [0.26, 0.16, 0.36]),
                          part("EarLeft", "Sphere", "#F2B8C6", [-0.07, 0.14, -0.12], [0.08, 0.08, 0.03]),
                          part("EarRight", "Sphere", "#F2B8C6", [0.07, 0.14, -0.12], [0.08, 0.08, 0.03]),
                          part("Tail", "Cylinder", "#F2B8C6", [0, 0.02, 0.26], [0.02, 0.12, 0.02], [90, 0, 0]),
                          {"name": "CamAnchor", "transform": {"position": [0.0, 1.1, -1.5]}}]}
    points = [{"name": n, "transform": {"position": pos}} for n, pos in
              [("BurrowA", [1.4, 0.08, -0.8]), ("BurrowB", [3.9, 0.08, -0.8]),
               ("Bend1", [2.2, 0.08, -2.2]), ("Bend2", [3.1, 0.08, 0.6])]]
    return {"name": "MouseLevel",
            "components": [{"type": "KvSampleMouseLevel", "mouse": {"ref": "MouseLevel/Mouse", "component": "KvBezierCurve"},
                            "burrowA": {"ref": "MouseLevel/BurrowA"}, "burrowB": {"ref": "MouseLevel/BurrowB"},
                            "bendsAtoB": [{"ref": "MouseLevel/Bend1"}, {"ref": "MouseLevel/Bend2"}],
                            "reachRing": {"ref": "MouseLevel/Ring"}, "inReachMark": {"ref": "MouseLevel/Ring/InReach"},
                            "timerText": {"ref": FLOW + "/Hud/Timer", "component": "Text"},
                            "reachRadius": 0.55, "runSeconds": 2.4, "timeLimit": 10}],
            "children": [part("HoleA", "Cylinder", "#2B1D0E", [1.4, 0.005, -0.8], [0.4, 0.01, 0.4]),
                         part("HoleB", "Cylinder", "#2B1D0E", [3.9, 0.005, -0.8], [0.4, 0.01, 0.4]),
                         {"name": "Ring", "transform": {"position": [2.65, 0.006, -0.8]},
                          "children": [part("Band", "Cylinder", "#F2C94C", [0, 0, 0], [1.1, 0.01, 1.1]),
                                       part("Inner", "Cylinder", "#6B5A48", [0, 0.002, 0], [0.9, 0.01, 0.9]),
                                       part("InReach", "Cylinder", "#3EC46D", [0, 0.004, 0], [0.86, 0.01, 0.86],
                                            active=False)]},
                         mouse] + points}


def follow_cam():
    """A second camera in a corner of the screen that follows the mouse (the camera kit's rig)."""
    return {"name": "FollowCam", "transform": {"position": [1.4, 1.2, -2.3]},
            "components": [{"type": "Camera", "backgroundColor": "#3A2B55", "fieldOfView": 50, "depth": 1,
                            "viewport": [0.53, 0.60, 0.21, 0.22]},
                           {"type": "KvRigCamera", "fieldOfView": 50,
                            "follow": {"ref": "MouseLevel/Mouse/CamAnchor"}, "lookAt": {"ref": "MouseLevel/Mouse"}},
                           {"type": "CinematicCamera", "rigCamera": {"ref": "FollowCam", "component": "KvRigCamera"}}]}


def yarn_balls():
    """Selectable toys: a tap picks one (the click-to-select kit) and its ring lights up."""
    balls = []
    for i, (x, colour) in enumerate([(0.0, "#E84393"), (0.45, "#5FA8D3"), (0.9, "#F2A93B")]):
        name = f"Yarn{i + 1}"
        path = f"Toys/{name}"
        balls.append({"name": name, "tag": "Selectable", "transform": {"position": [x, 0.16, 1.3]},
                      "components": [{"type": "MeshRenderer", "mesh": "Sphere", "materials": [material(colour)]},
                                     {"type": "SphereCollider", "radius": 0.5},
                                     {"type": "KvSelectableObject",
                                      "selectionObjects": {"ref": path, "component": "KvSelectionObjects"}},
                                     {"type": "KvSelectionObjects", "selectionObjects": [{"ref": path + "/Picked"}]}],
                      "transform_scale": None,
                      "children": [ring("Picked", "#FFE08A", [0, -0.5, 0], 1.6, active=False)]})
        balls[-1]["transform"]["scale"] = [0.3, 0.3, 0.3]
        del balls[-1]["transform_scale"]
    return {"name": "Toys", "components": [{"type": "KvSampleSelectRelay"}], "children": balls}


def treats():
    write("templates/framework/TreatFish.json",
          {"name": "TreatFish", "children": [part("Fish", "Capsule", "#FF8A3D", [0, 0.07, 0], [0.1, 0.14, 0.06], [0, 0, 90]),
                                              part("Tail", "Box", "#FF8A3D", [0.17, 0.07, 0], [0.06, 0.1, 0.02])]})
    write("templates/framework/TreatCheese.json",
          {"name": "TreatCheese", "children": [part("Cheese", "Box", "#F2C94C", [0, 0.06, 0], [0.16, 0.12, 0.12])]})
    return {"name": "TreatSpawner", "transform": {"position": [0.5, 0, 3.0]},
            "components": [{"type": "KvSampleTreatSpawner", "radius": 0.9, "maxTreats": 6,
                            "templatesToSpawn": [{"asset": "templates/framework/TreatFish"},
                                                 {"asset": "templates/framework/TreatCheese"}]}],
            "children": [ring("Mat", "#7E6B8F", [0, 0.004, 0], 2.0)]}


def panel_box(name, path, pos, size, title, children, colour="#1F2433F2", active=False):
    return {"name": name, "active": active, "transform": rect(pos, size),
            "components": [image(colour)],
            "children": [label(title, 46, pos=(0, size[1] / 2 - 50), box=(size[0] - 40, 70), name="Title")] + children}


def game_objects():
    return [
        {"name": "FrameworkGame", "components": [
            {"type": "KvSampleGameSettings", "gameplaySceneName": "FrameworkSample", "hasLeaderboard": True}]},
        {"name": LEVEL, "components": [
            {"type": "KvLevelManager", "levelLoadDelay": 1.0, "levelCompleteDelay": 1.0, "levelFailedDelay": 1.0,
             "PointsOnLevelCompletion": 25,
             "goToHomeSettings": {"HomeSceneName": "FrameworkSample", "LoadFromLoadingScreen": True}},
            {"type": "KvGameplayUIManager",
             "levelCompletePanel": {"ref": FLOW + "/Complete", "component": "KvLevelCompletePanel"},
             "levelFailedPanel": {"ref": FLOW + "/Failed", "component": "KvLevelFailedPanel"},
             "levelDrawPanel": {"ref": FLOW + "/Failed", "component": "KvLevelFailedPanel"}},
            {"type": "KvUIManager", "mainMenu": {"ref": FLOW + "/Menu", "component": "KvMainMenu"},
             "leaderBoard": {"ref": FLOW + "/Board", "component": "KvLeaderBoard"}}]},
        {"name": "Quests", "components": [
            {"type": "KvQuestManager", "autoLoadQuests": False,
             "totalQuests": [{"asset": "framework/Quests/" + q["file"]} for q in QUESTS]}]},
        {"name": "Tutorial", "components": [
            {"type": "KvTutorialManager", "tutorials": [{"ref": f"Tutorial/Step{i + 1}", "component": "KvTutorial"}
                                                        for i in range(len(TUTORIAL))]}],
         "children": [{"name": f"Step{i + 1}", "components": [
             {"type": "KvTutorial",
              "onExecute": [{"target": {"ref": f"Canvas/Tips/Tip{i + 1}"}, "method": "SetActive", "argument": True}],
              "onEnd": [{"target": {"ref": f"Canvas/Tips/Tip{i + 1}"}, "method": "SetActive", "argument": False}]}]}
             for i in range(len(TUTORIAL))]},
        {"name": "Clips", "components": [{"type": "KvClipsContainer"}]},
        # The framework's ads layer, for the rewarded videos the watch-ads buttons ask for; no banner,
        # app-open or interstitial ads cover the sample.
        {"name": "Ads", "components": [{"type": "KvAdsManager", "bannerAdSettings": {"isEnabled": False},
                                        "appOpenAdSettings": {"isEnabled": False},
                                        "mrecAdSettings": {"isEnabled": False},
                                        "interstitialAdSettings": {"isEnabled": False}}]},
        mouse_level(), follow_cam(), yarn_balls(), treats(),
    ]


# ---- quests: data assets, trackers and the row template ----

QUESTS = [
    {"file": "CatchTheMouse", "id": 101, "title": "Mouse hunter", "description": "Catch the mouse once",
     "objective": "Pounce on the mouse in the ring", "counts": "LevelWins", "target": 1, "points": 50},
    {"file": "TreatTime", "id": 102, "title": "Treat time", "description": "Drop three treats on the mat",
     "objective": "Spawn three treats", "counts": "TreatsSpawned", "target": 3, "points": 20},
]


def write_quests():
    for q in QUESTS:
        base = "framework/Quests/" + q["file"]
        write(f"templates/framework/Trackers/{q['file']}.json",
              {"name": q["file"] + "Tracker",
               "components": [{"type": "KvSampleCountTracker", "counts": q["counts"], "target": q["target"]}]})
        write(f"framework/Quests/Objectives/{q['file']}.json",
              {"type": "KvQuestObjectiveSo", "quest": {"asset": base}, "id": 1,
               "objectiveDescription": q["objective"],
               "progressTracker": {"asset": f"templates/framework/Trackers/{q['file']}"}})
        write(f"framework/Quests/Rewards/{q['file']}.json", {"type": "KvPointsReward", "points": q["points"]})
        write(base + ".json",
              {"type": "KvQuestSo", "id": q["id"], "title": q["title"], "description": q["description"],
               "isActive": True, "objectives": [{"asset": f"framework/Quests/Objectives/{q['file']}"}],
               "rewardsOnCompletion": [{"asset": f"framework/Quests/Rewards/{q['file']}"}]})
    text = lambda name, pos, box, size, colour="#FFFFFF": {
        "name": name, "transform": rect(pos, box),
        "components": [{"type": "Text", "text": "", "fontSize": size, "color": colour, "raycastTarget": False}]}
    write("templates/framework/QuestRow.json", {
        "name": "QuestRow", "transform": rect((0, 0), (660, 130), anchor=(0.5, 1), pivot=(0.5, 1)),
        "components": [image("#2E3446", raycast=False),
                       {"type": "KvQuestUI", "title": {"ref": "Title", "component": "Text"},
                        "description": {"ref": "Description", "component": "Text"},
                        "progressSlider": {"ref": "Bar/Fill", "component": "Image"},
                        "objectives": [{"text": {"ref": "Objective", "component": "Text"}}],
                        "goButton": {"ref": "Go", "component": "KvQuestGoButton"},
                        "claimButton": {"ref": "Claim", "component": "KvQuestClaimButton"},
                        "pointsRewardHolder": {"ref": "Points"},
                        "pointsRewardText": {"ref": "Points", "component": "KvCostText"}}],
        "children": [text("Title", (-120, 38), (400, 44), 34, "#FFE08A"),
                     text("Description", (-120, 0), (400, 36), 26),
                     text("Objective", (-120, -32), (400, 30), 22, "#C8D0E0"),
                     {"name": "Bar", "transform": rect((-120, -56), (400, 12)),
                      "components": [image("#3A3F4E", raycast=False)],
                      "children": [{"name": "Fill", "transform": stretch(),
                                    "components": [{"type": "Image", "sprite": {"asset": "sprites/white"},
                                                    "color": "#3EC46D", "imageType": "Filled",
                                                    "fillMethod": "Horizontal", "fillAmount": 0,
                                                    "raycastTarget": False}]}]},
                     {"name": "Points", "transform": rect((150, 38), (160, 40)),
                      "components": [{"type": "Text", "text": "", "fontSize": 28, "color": "#FFE08A",
                                      "raycastTarget": False}, {"type": "KvCostText", "suffix": " pts"}]},
                     button("Claim", "Claim", (240, -20), (150, 70), "#3E9B4F", [{"type": "KvQuestClaimButton"}], 32),
                     button("Go", "Go", (240, -20), (150, 70), "#5FA8D3", [{"type": "KvQuestGoButton"}], 32)]})


TUTORIAL = ["1/3  Press <b>Play</b>, then <b>Pounce!</b> while the mouse is in the yellow ring",
            "2/3  <b>Quests</b> pay points: claim them when done",
            "3/3  Open the <b>Wardrobe</b> to buy and dress a cat"]


def tips():
    children = []
    for i, text in enumerate(TUTORIAL):
        path = f"Canvas/Tips/Tip{i + 1}"
        kids = [label(text, 30, pos=(0, 30), box=(860, 70), name="Text"),
                button("Next", "Next" if i < len(TUTORIAL) - 1 else "Got it", (330, -40), (170, 66), "#3E9B4F",
                       [{"type": "KvTutorialButton", "buttonAction": 0}], 30)]
        if i > 0:
            kids.append(button("Back", "Back", (140, -40), (170, 66), "#5FA8D3",
                               [{"type": "KvTutorialButton", "buttonAction": 1}], 30))
        children.append({"name": f"Tip{i + 1}", "active": False, "transform": rect((0, 0), (900, 170)),
                         "components": [image("#1F2433F2")], "children": kids})
    return {"name": "Tips", "transform": rect((-40, 170), (900, 170)), "children": children}


def toggle(name, cls, y, text):
    path = f"{FLOW}/Settings/View/{name}"
    return {"name": name, "transform": rect((110, y), (150, 60)),
            "components": [image("#3A3F4E"), {"type": "Button"},
                           {"type": cls, "knobRt": {"ref": path + "/Knob", "component": "RectTransform"},
                            "offLocalPosition": [-40, 0], "onLocalPosition": [40, 0],
                            "onBg": {"ref": path + "/On", "component": "Image"},
                            "offBg": {"ref": path + "/Off", "component": "Image"}}],
            "children": [{"name": "On", "transform": stretch(), "components": [image("#3EC46D", raycast=False)]},
                         {"name": "Off", "active": False, "transform": stretch(),
                          "components": [image("#8A8F9E", raycast=False)]},
                         {"name": "Knob", "transform": rect((40, 0), (60, 56)),
                          "components": [image("#FAFAFA", raycast=False)]},
                         label(text, 32, pos=(-250, 0), box=(300, 50), name="Caption")]}


def switch_button(name, text, cls, y):
    path = f"{FLOW}/Settings/View/{name}"
    b = button(name, text, (0, y), (560, 70), "#7E6B8F", [{"type": cls}], 28)
    b["fields"]["Button"] = {"onClick": [{"target": {"ref": path, "component": cls}, "method": "Switch",
                                          "argument": True}]}
    return b


def flow_ui():
    """The level flow's screens: home menu, HUD, complete, failed, leaderboard, quests, settings."""
    board = FLOW + "/Board"
    menu = {"name": "Menu", "components": [{"type": "KvMainMenu", "panelObject": {"ref": FLOW + "/Home"}}]}
    home = {"name": "Home", "transform": rect((560, -50), (600, 270)), "components": [image("#1F2433D0")],
            "children": [label("<b>Catch the mouse</b>", 46, pos=(0, 95), box=(580, 64), name="Title"),
                         {"name": "Level", "transform": rect((0, 40), (580, 46)),
                          "components": [{"type": "Text", "text": "", "fontSize": 36, "color": "#FFE08A",
                                          "raycastTarget": False},
                                         {"type": "KvLevelInfo", "levelTxt": {"ref": FLOW + "/Home/Level",
                                                                              "component": "Text"},
                                          "prefix": "Level "}]},
                         button("Play", "<b>Play</b>", (-110, -60), (300, 110), "#3E9B4F", [{"type": "KvPlayButton"}], 50),
                         button("Board", "Leaderboard", (175, -60), (230, 110), "#5FA8D3",
                                [{"type": "KvLeaderboardButton", "ActivationType": 1}], 30)]}
    hud = {"name": "Hud", "transform": rect((720, 390), (420, 110)),
           "children": [{"name": "Timer", "transform": rect((120, 0), (160, 60)),
                         "components": [{"type": "Text", "text": "", "fontSize": 44, "color": "#FFFFFF",
                                         "raycastTarget": False}]},
                        {"name": "Points", "transform": rect((-90, 0), (260, 60)),
                         "components": [{"type": "Text", "text": "0", "fontSize": 36, "color": "#FFE08A",
                                         "raycastTarget": False},
                                        {"type": "KvPoints", "prefix": "Points: ", "updatePointsOnStart": True}]}]}
    pounce = button("Pounce", "<b>Pounce!</b>", (700, -455), (300, 110), "#C0392B", [], 46)
    pounce["fields"]["Button"] = {"onClick": [{"target": {"ref": "MouseLevel", "component": "KvSampleMouseLevel"},
                                               "method": "Pounce"}]}
    complete = {"name": "Complete", "transform": stretch(),
                "components": [{"type": "KvLevelCompletePanel", "panelObject": {"ref": FLOW + "/Complete/View"}}],
                "children": [panel_box("View", FLOW + "/Complete/View", (480, 40), (680, 420), "<b>Caught it!</b>", [
                    {"name": "Scale", "transform": rect((0, 0), (10, 10)), "components": [{"type": "KvDoScale"}]},
                    {"name": "Reward", "transform": rect((0, 70), (600, 50)),
                     "components": [{"type": "Text", "text": "", "fontSize": 34, "color": "#FFE08A",
                                     "raycastTarget": False},
                                    {"type": "KvPointsOnLevelCompletion", "updatePointsOnStart": True,
                                     "prefix": "+", "suffix": " points"}]},
                    button("Next", "Next level", (-160, -30), (280, 100), "#3E9B4F", [{"type": "KvNextButton"}], 36),
                    button("Restart", "Again", (160, -30), (280, 100), "#F2A93B", [{"type": "KvRestartButton"}], 36),
                    button("Home", "Home", (-160, -145), (280, 90), "#5FA8D3", [{"type": "KvHomeButton"}], 34),
                    button("Board", "Leaderboard", (160, -145), (280, 90), "#7E6B8F",
                           [{"type": "KvLeaderboardButton", "ActivationType": 1}], 30)])]}
    failed = {"name": "Failed", "transform": stretch(),
              "components": [{"type": "KvLevelFailedPanel", "panelObject": {"ref": FLOW + "/Failed/View"}}],
              "children": [panel_box("View", FLOW + "/Failed/View", (480, 40), (680, 380),
                                     "<b>The mouse got away</b>", [
                  button("Restart", "Try again", (-160, 20), (280, 100), "#F2A93B", [{"type": "KvRestartButton"}], 36),
                  button("Skip", "Skip (ad)", (160, 20), (280, 100), "#E84393", [{"type": "KvSkipLevelButton"}], 36),
                  button("Home", "Home", (0, -105), (280, 90), "#5FA8D3", [{"type": "KvHomeButton"}], 34)])]}
    leaderboard = {"name": "Board", "transform": stretch(),
                   "components": [{"type": "KvLeaderBoard", "panelObject": {"ref": board + "/View"},
                                   "loading": {"ref": board + "/View/Loading"}}],
                   "children": [panel_box("View", board + "/View", (480, 40), (640, 460), "<b>Leaderboard</b>", [
                       {"name": "Loading", "transform": rect((0, 40), (600, 120)),
                        "components": [{"type": "Text", "text": "Fetching the scores…\n(no leaderboard service here)",
                                        "fontSize": 30, "color": "#C8D0E0", "raycastTarget": False}]},
                       button("Close", "Close", (0, -150), (260, 90), "#C0392B",
                              [{"type": "KvLeaderboardButton", "ActivationType": 2}], 34)])]}
    quests = {"name": "QuestScreens", "transform": stretch(),
              "components": [{"type": "KvQuestPanel", "panelObject": {"ref": FLOW + "/QuestScreens/View"},
                              "content": {"ref": FLOW + "/QuestScreens/View/Content", "component": "RectTransform"},
                              "questUITemplate": {"asset": "templates/framework/QuestRow"}},
                             {"type": "KvQuestUIManager",
                              "questPanel": {"ref": FLOW + "/QuestScreens", "component": "KvQuestPanel"}}],
              "children": [panel_box("View", FLOW + "/QuestScreens/View", (-420, 20), (720, 520), "<b>Quests</b>", [
                  {"name": "Content", "transform": rect((0, 170), (660, 320), pivot=(0.5, 1)),
                   "components": [{"type": "KvSampleStack", "step": 142}]},
                  button("Close", "Close", (0, -210), (240, 80), "#C0392B",
                         [{"type": "KvQuestPanelButton", "Action": 1}], 32)])]}
    settings = {"name": "Settings", "transform": stretch(),
                "components": [{"type": "KvSettingsPanel", "panelObject": {"ref": FLOW + "/Settings/View"}}],
                "children": [panel_box("View", FLOW + "/Settings/View", (-420, 20), (680, 560), "<b>Settings</b>", [
                    toggle("Sound", "KvSoundToggleButton", 150, "Sounds"),
                    toggle("Music", "KvMusicToogleButton", 70, "Music"),
                    toggle("Haptics", "KvHapticsToggleButton", -10, "Haptics"),
                    switch_button("WardrobeNext", "Wardrobe after the next load", "KvForceSelectionScreenSwitch", -95),
                    switch_button("HomeNext", "Home screen after the next load", "KvForceHomeScreenSwitch", -175),
                    button("Close", "Close", (0, -240), (240, 70), "#C0392B",
                           [{"type": "KvSettingsButton", "OpenPanel": False}], 32)])]}
    open_quests = button("QuestsButton", "Quests", (-440, 460), (240, 100), "#3E9B4F",
                         [{"type": "KvQuestPanelButton", "Action": 0,
                           "claimNotification": {"ref": "Canvas/QuestsButton/Mark"}}], 40,
                         [{"name": "Mark", "active": False, "transform": rect((105, 40), (34, 34)),
                           "components": [image("#FF4040", raycast=False)]}])
    open_settings = button("SettingsButton", "Settings", (-440, 335), (240, 100), "#7E6B8F",
                           [{"type": "KvSettingsButton", "OpenPanel": True}], 36)
    tutorial = button("HowToPlay", "How to play", (-170, 460), (260, 100), "#5FA8D3", [], 34)
    tutorial["fields"]["Button"] = {"onClick": [{"target": {"ref": "Canvas/HowToPlay",
                                                            "component": "KvTutorialEventDispatcher"},
                                                 "method": "StartTutorial"}]}
    tutorial["components"] = [{"type": "KvTutorialEventDispatcher"}]
    spawn = button("SpawnTreat", "Treat!", (-330, -400), (190, 100), "#F2C94C", [], 40)
    spawn["fields"]["Button"] = {"onClick": [{"target": {"ref": "TreatSpawner", "component": "KvSampleTreatSpawner"},
                                              "method": "SpawnTreat"}]}
    cam_caption = label("Follow cam", 26, "#C8D0E0", name="FollowCamCaption", pos=(250, 372), box=(400, 36))
    flow = {"name": "Flow", "transform": stretch(),
            "children": [menu, home, hud, complete, failed, leaderboard, quests, settings]}
    return [cam_caption, pounce, open_quests, open_settings, tutorial, spawn, flow, tips()]


def scene():
    canvas = {"template": "templates/ui/Canvas", "children": post_controls() + [
        button("Wardrobe", "<b>Wardrobe</b>", (-760, 460), (320, 110), "#F2A93B",
               [{"type": "KvCharacterSelectionPanelButton", "OpenPanel": True, "ToggleButton": True}], 44),
        profile_button()] + flow_ui() + [profile(), window(), offline_earnings()]}
    objects = [
        {"name": "CharacterManager", "components": [{"type": "KvCharacterManager"}]},
        {"name": "OfflineEarningManager",
         "components": [{"type": "KvOfflineEarningManager", "baseEarningRate": 10, "maxEarnings": 500,
                         "offlineEarningPanel": {"ref": "Canvas/OfflineEarnings", "component": "OfflineEarningPanel"}}]},
        scratch_post(),
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0.9, 1.3, -5.4], "rotation": [3, 0, 0]},
         "components": [{"type": "Camera", "backgroundColor": "#3A2B55", "fieldOfView": 45},
                        {"type": "KvClickToSelect", "tagToFilter": "Selectable"}]},
        {"name": "Sun", "transform": {"rotation": [40, -30, 0]}, "components": [{"type": "Light"}]},
        part("Floor", "Plane", "#6B5A48", [0, 0, 0], [8, 1, 6]),
    ] + game_objects()
    for i, ch in enumerate(CHARACTERS):
        objects.append({"template": f"templates/framework/Puppet{ch['file']}", "name": "Puppet" + ch["file"],
                        "transform": {"position": [-2.2 + 1.05 * i, 0, 0]}})
    objects.append(canvas)
    return {"objects": objects}


def main():
    write_roster()
    write_puppets()
    write_cell()
    write_quests()
    write("scenes/FrameworkSample.json", scene())
    for rel, data in sorted(written.items()):
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    print(f"wrote {len(written)} files")


if __name__ == "__main__":
    main()
