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
           "components": [image("#1F2433E6"), {"type": "KvCharacterSelectionPanel", "panelObject": {"ref": WINDOW}}],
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


def scene():
    canvas = {"template": "templates/ui/Canvas", "children": post_controls() + [
        button("Wardrobe", "<b>Wardrobe</b>", (-760, 460), (320, 110), "#F2A93B",
               [{"type": "KvCharacterSelectionPanelButton", "OpenPanel": True, "ToggleButton": True}], 44),
        profile_button(), profile(), window(), offline_earnings()]}
    objects = [
        {"name": "CharacterManager", "components": [{"type": "KvCharacterManager"}]},
        {"name": "OfflineEarningManager",
         "components": [{"type": "KvOfflineEarningManager", "baseEarningRate": 10, "maxEarnings": 500,
                         "offlineEarningPanel": {"ref": "Canvas/OfflineEarnings", "component": "OfflineEarningPanel"}}]},
        scratch_post(),
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0.9, 1.3, -5.4], "rotation": [3, 0, 0]},
         "components": [{"type": "Camera", "backgroundColor": "#3A2B55", "fieldOfView": 45}]},
        {"name": "Sun", "transform": {"rotation": [40, -30, 0]}, "components": [{"type": "Light"}]},
        part("Floor", "Plane", "#6B5A48", [0, 0, 0], [8, 1, 6]),
    ]
    for i, ch in enumerate(CHARACTERS):
        objects.append({"template": f"templates/framework/Puppet{ch['file']}", "name": "Puppet" + ch["file"],
                        "transform": {"position": [-2.2 + 1.05 * i, 0, 0]}})
    objects.append(canvas)
    return {"objects": objects}


def main():
    write_roster()
    write_puppets()
    write_cell()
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
