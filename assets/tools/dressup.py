#!/usr/bin/env python3
"""The dress-up scene: three pets built from primitive shapes, each with six kinds of wearable
item, and the shop UI that sells and equips them.

Every pet repeats the same item set and every grid cell the same six children, so the scene is
generated here from the catalogue below.
Run: python3 assets/tools/dressup.py  (rewrites assets/scenes/DressUp.json and assets/dressup/)
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keeps the assets folder free of caches
import icons  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
OUT = os.path.join(ASSETS, "dressup")

# name, fur colour, eye colour, fish price, videos needed
PETS = [
    ("Ginger", "#E0A050", "#4CAF50", 0, 0),
    ("Midnight", "#2E2E36", "#F2C94C", 500, 3),
    ("Snowy", "#F2F0EA", "#4A90E2", 1000, 5),
]

# Stored item keys join pet, type and item number without a separator: keep every number a digit.
TABS = [
    # tab title, item type, [(item name, colours...)], prices, video targets
    ("Collars", "Collar",
     [("Red", "#D83A3A"), ("Blue", "#3A6FD8"), ("Green", "#3AAE5A"), ("Yellow", "#F2C94C"),
      ("Pink", "#F28CC0"), ("Purple", "#8E4AC8"), ("Black", "#222222")],
     [20, 50, 80, 120, 150, 200, 300], [1, 1, 2, 2, 3, 3, 4]),
    ("Hats", "Hat",
     [("Top hat", "#1E1E1E"), ("Party hat", "#E84393"), ("Crown", "#E8B923"), ("Cap", "#2F6FDE"),
      ("Beanie", "#3AAE5A"), ("Cowboy hat", "#8B5A2B"), ("Chef hat", "#FAFAFA")],
     [20, 100, 150, 200, 250, 300, 400], [1, 1, 2, 2, 3, 3, 4]),
    ("Glasses", "Glasses",
     [("Classic", "#CFEFFF", "#202020"), ("Shades", "#151515", "#D4AF37"),
      ("Round", "#FFE0E0", "#D02020"), ("Sporty", "#D8FFD8", "#20A040")],
     [20, 120, 180, 250], [1, 2, 2, 3]),
    ("Watches", "Watch",
     [("Classic", "#D4AF37", "#6B3E1F"), ("Silver", "#F0F0F0", "#A8A8B0"),
      ("Sport", "#40C0FF", "#202020"), ("Pink", "#FFFFFF", "#FF69B4")],
     [20, 150, 220, 300], [1, 2, 2, 3]),
    ("Skins", "Skin",
     [("Ginger", "#E0A050"), ("Midnight", "#2E2E36"), ("Snow", "#F2F0EA"), ("Silver", "#9AA0A8"),
      ("Cocoa", "#7A4E2D")],
     [20, 300, 400, 500, 600], [1, 2, 3, 3, 4]),
    ("Beds", "Bed",
     [("Red", "#C83232", "#F5E6C8"), ("Blue", "#2F5FBF", "#E8F0FF"), ("Green", "#2E8B57", "#F7E98E"),
      ("Purple", "#7B3FA0", "#F6C6E8"), ("Brown", "#7A4E2D", "#E9D7B9")],
     [20, 200, 300, 400, 500], [1, 2, 2, 3, 4]),
]
CELLS = max(len(t[2]) for t in TABS)

SHOP = "Canvas/ShopView"
MANAGER = {"ref": "Dressup", "component": "DressupManager"}

materials = {}


def material(colour):
    """A shared material asset for one colour."""
    name = "c" + colour.lstrip("#").lower()
    materials[name] = {"type": "Material", "color": colour}
    return {"asset": "dressup/materials/" + name}


sprites = {}


def sprite(name, colour, size):
    sprites[name] = {"type": "Sprite", "color": colour, "size": size}
    return {"asset": "dressup/sprites/" + name}


pictures = {}


def picture(name, png):
    """A sprite showing a drawn icon at its own size."""
    pictures[name] = png
    sprites[name] = {"type": "Sprite", "texture": f"dressup/icons/{name}.png"}
    return {"asset": "dressup/sprites/" + name}


def part(name, mesh, colour, pos, scale, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "transform": t,
            "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": [material(colour)]}]}


# ---- the pet's body (local frame: the pet faces +z) ----

def fur_parts(colour, grow=1.0):
    g = grow
    return [
        part("Body", "Capsule", colour, [0, 0.36, 0], [0.40 * g, 0.34 * g, 0.40 * g], [90, 0, 0]),
        part("Head", "Sphere", colour, [0, 0.62, 0.36], [0.36 * g, 0.33 * g, 0.33 * g]),
        part("EarLeft", "Box", colour, [-0.1, 0.78, 0.36], [0.1 * g, 0.1 * g, 0.04 * g], [0, 0, 45]),
        part("EarRight", "Box", colour, [0.1, 0.78, 0.36], [0.1 * g, 0.1 * g, 0.04 * g], [0, 0, 45]),
        part("LegFrontLeft", "Cylinder", colour, [-0.11, 0.11, 0.2], [0.09 * g, 0.11 * g, 0.09 * g]),
        part("LegFrontRight", "Cylinder", colour, [0.11, 0.11, 0.2], [0.09 * g, 0.11 * g, 0.09 * g]),
        part("LegBackLeft", "Cylinder", colour, [-0.11, 0.11, -0.2], [0.09 * g, 0.11 * g, 0.09 * g]),
        part("LegBackRight", "Cylinder", colour, [0.11, 0.11, -0.2], [0.09 * g, 0.11 * g, 0.09 * g]),
        part("Tail", "Capsule", colour, [0, 0.58, -0.38], [0.07 * g, 0.24 * g, 0.07 * g], [-25, 0, 0]),
    ]


def face_parts(eyes):
    return [
        part("EyeLeft", "Sphere", eyes, [-0.075, 0.66, 0.535], [0.06, 0.07, 0.03]),
        part("EyeRight", "Sphere", eyes, [0.075, 0.66, 0.535], [0.06, 0.07, 0.03]),
        part("Nose", "Sphere", "#F28CA0", [0, 0.61, 0.545], [0.04, 0.03, 0.03]),
    ]


# ---- the wearable items, each a list of parts ----

def collar(c):
    return [part("Band", "Cylinder", c[1], [0, 0.5, 0.27], [0.3, 0.03, 0.3], [-20, 0, 0]),
            part("Tag", "Sphere", "#E8B923", [0, 0.455, 0.415], [0.05, 0.05, 0.02])]


HAT_Y = 0.79


def hat(i, c):
    y, col = HAT_Y, c[1]
    top = [0, y, 0.34]

    def at(dy, dz=0.0):
        return [top[0], y + dy, top[2] + dz]

    if i == 0:  # top hat
        return [part("Brim", "Cylinder", col, at(0), [0.26, 0.01, 0.26]),
                part("Crown", "Cylinder", col, at(0.09), [0.16, 0.09, 0.16]),
                part("Ribbon", "Cylinder", "#C0392B", at(0.03), [0.165, 0.02, 0.165])]
    if i == 1:  # party hat: a cone of stacked discs with a pompom
        discs = [part(f"Ring{k}", "Cylinder", col if k % 2 == 0 else "#F2C94C", at(0.02 + 0.05 * k),
                      [0.2 - 0.05 * k, 0.025, 0.2 - 0.05 * k]) for k in range(4)]
        return discs + [part("Pompom", "Sphere", "#F2C94C", at(0.22), [0.06, 0.06, 0.06])]
    if i == 2:  # crown: a gold band with four points and a jewel
        points = [part(f"Point{k}", "Sphere", col, [dx, y + 0.1, top[2] + dz], [0.045, 0.07, 0.045])
                  for k, (dx, dz) in enumerate([(0, 0.09), (-0.09, 0), (0.09, 0), (0, -0.09)])]
        return [part("Band", "Cylinder", col, at(0.04), [0.2, 0.045, 0.2]),
                part("Jewel", "Sphere", "#D02020", at(0.04, 0.1), [0.04, 0.04, 0.02])] + points
    if i == 3:  # cap with a bill
        return [part("Dome", "Sphere", col, at(0.0), [0.23, 0.12, 0.23]),
                part("Bill", "Box", col, at(-0.01, 0.15), [0.16, 0.015, 0.13])]
    if i == 4:  # beanie with a pompom
        return [part("Knit", "Sphere", col, at(0.01), [0.25, 0.17, 0.25]),
                part("Pompom", "Sphere", "#FAFAFA", at(0.1), [0.07, 0.07, 0.07])]
    if i == 5:  # cowboy hat
        return [part("Brim", "Cylinder", col, at(0), [0.36, 0.01, 0.36]),
                part("Crown", "Cylinder", col, at(0.06), [0.17, 0.06, 0.17]),
                part("Band", "Cylinder", "#2B1D0E", at(0.02), [0.175, 0.015, 0.175])]
    # chef hat
    return [part("Band", "Cylinder", col, at(0.05), [0.17, 0.05, 0.17]),
            part("Puff", "Sphere", col, at(0.15), [0.25, 0.14, 0.25])]


def glasses(c):
    lens, frame = c[1], c[2]
    return [part("LensLeft", "Cylinder", lens, [-0.075, 0.66, 0.56], [0.085, 0.008, 0.085], [90, 0, 0]),
            part("LensRight", "Cylinder", lens, [0.075, 0.66, 0.56], [0.085, 0.008, 0.085], [90, 0, 0]),
            part("RimLeft", "Cylinder", frame, [-0.075, 0.66, 0.555], [0.1, 0.006, 0.1], [90, 0, 0]),
            part("RimRight", "Cylinder", frame, [0.075, 0.66, 0.555], [0.1, 0.006, 0.1], [90, 0, 0]),
            part("Bridge", "Box", frame, [0, 0.675, 0.56], [0.06, 0.015, 0.015]),
            part("ArmLeft", "Box", frame, [-0.165, 0.67, 0.47], [0.01, 0.015, 0.17]),
            part("ArmRight", "Box", frame, [0.165, 0.67, 0.47], [0.01, 0.015, 0.17])]


def watch(c):
    face, band = c[1], c[2]
    return [part("Strap", "Cylinder", band, [0.11, 0.13, 0.2], [0.11, 0.025, 0.11]),
            part("Case", "Cylinder", "#B0B0B8", [0.11, 0.13, 0.255], [0.075, 0.01, 0.075], [90, 0, 0]),
            part("Dial", "Cylinder", face, [0.11, 0.13, 0.261], [0.06, 0.004, 0.06], [90, 0, 0]),
            part("Hand", "Box", "#202020", [0.11, 0.14, 0.265], [0.006, 0.022, 0.004])]


def skin(c):
    # A coat over the pet's own fur, so a pet without a skin still shows its own.
    return fur_parts(c[1], grow=1.05)


def bed(c):
    rim, cushion = c[1], c[2]
    return [part("Rim", "Cylinder", rim, [0, 0.05, -0.02], [1.0, 0.05, 1.1]),
            part("Cushion", "Cylinder", cushion, [0, 0.07, -0.02], [0.84, 0.04, 0.94])]


def item_parts(kind, i, c):
    if kind == "Collar":
        return collar(c)
    if kind == "Hat":
        return hat(i, c)
    if kind == "Glasses":
        return glasses(c)
    if kind == "Watch":
        return watch(c)
    if kind == "Skin":
        return skin(c)
    return bed(c)


def item_name(kind, i):
    return f"{kind}{i}"


def pet(index):
    name, fur, eyes, _, _ = PETS[index]
    path = f"Pets/Pet{index}"
    items = []
    refs = []
    for _, kind, catalogue, _, _ in TABS:
        for i, c in enumerate(catalogue):
            n = item_name(kind, i)
            items.append({"name": n, "components": [{"type": "DressupItem", "itemType": kind, "id": i, "catId": index}],
                          "children": item_parts(kind, i, c)})
            refs.append({"ref": f"{path}/{n}", "component": "DressupItem"})
    tabs = []
    for title, kind, catalogue, prices, ads in TABS:
        assert len(catalogue) == len(prices) == len(ads) <= 10
        tabs.append({"name": title, "itemType": kind,
                     "itemSprites": [item_sprite(kind, i, c) for i, c in enumerate(catalogue)],
                     "itemPrices": prices, "itemAdsTarget": ads, "itemAdsCount": [0] * len(catalogue)})
    return {"name": f"Pet{index}", "active": index == 0,
            "transform": {"position": [-0.85, 0, 0.2], "rotation": [0, 160, 0]},
            "components": [{"type": "DressUp", "dogId": index,
                            "itemsHeader_txt": {"ref": f"{SHOP}/HeaderLabel", "component": "Text"},
                            "itemsContainer": {"ref": f"{SHOP}/Items/Grid"},
                            "itemsData": tabs, "items": refs}],
            "children": [{"name": "Fur", "children": fur_parts(fur)},
                         {"name": "Face", "children": face_parts(eyes)}] + items}


# ---- cell pictures: the item drawn flat in its colours ----

def item_sprite(kind, i, c):
    name = f"{kind.lower()}{i}"
    if name not in pictures:
        pictures[name] = icons.draw(kind, i, c[1:])
    return picture(name, pictures[name])


# ---- UI helpers ----

def rect(pos, size, anchor=(0.5, 0.5), pivot=None):
    t = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        t["pivot"] = pivot
    return t


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(name, pos, size, colour, sprite_ref=None, active=None, tap=False, children=None):
    o = {"name": name, "transform": rect(pos, size),
         "components": [{"type": "Image", "sprite": sprite_ref or {"asset": "sprites/white"}, "color": colour,
                         "raycastTarget": tap}]}
    if active is not None:
        o["active"] = active
    if children:
        o["children"] = children
    return o


def text(name, pos, size, s, font=40, colour="#FFFFFF", active=None, stretch=False):
    o = {"name": name, "transform": fill() if stretch else rect(pos, size),
         "components": [{"type": "Text", "text": s, "fontSize": font, "color": colour, "raycastTarget": False}]}
    if active is not None:
        o["active"] = active
    return o


def button(name, pos, size, label, colour="#F2A93B", on_click=None, extra=None, children=None, font=50,
           anchor=(0.5, 0.5)):
    o = {"template": "templates/ui/Button", "name": name, "transform": rect(pos, size, anchor),
         "fields": {"Label:Text": {"text": label, "fontSize": font}, "Image": {"color": colour}}}
    if on_click:
        o["fields"]["Button"] = {"onClick": on_click}
    if extra:
        o["components"] = extra
    if children:
        o["children"] = children
    return o


def call(method, argument=None):
    c = {"target": MANAGER, "method": method}
    if argument is not None:
        c["argument"] = argument
    return [c]


def cell(i):
    row, col = divmod(i, 4)
    x = (col - 1.5) * 220 if row == 0 else (col - 1) * 220
    y = 110 - row * 225
    frame = "#FFD54A"
    return {"name": f"Cell{i}", "transform": rect([x, y], [200, 200]),
            "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#E8E2D0"},
                           {"type": "Button"}],
            "children": [
                {"name": "Picture", "transform": rect([0, 22], [100, 100]),
                 "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False}]},
                {"name": "Highlight", "active": False, "transform": fill(), "children": [
                    image("Top", [0, 97], [200, 8], frame), image("Bottom", [0, -97], [200, 8], frame),
                    image("Left", [-97, 0], [8, 200], frame), image("Right", [97, 0], [8, 200], frame)]},
                {"name": "Bar", "transform": rect([0, -70], [184, 48]),
                 "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#3A3F4E",
                                 "raycastTarget": False}],
                 "children": [
                     {"name": "Icon", "transform": rect([-62, 0], [40, 30]),
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False}]},
                     text("Label", [18, 0], [130, 44], "", 34)]},
                image("Locked", [0, 22], [196, 130], "#00000040", children=[
                    image("Shackle", [-70, 48], [24, 22], "#E0E0E8"),
                    image("Hole", [-70, 45], [12, 16], "#5A5F6E"),
                    image("Lock", [-70, 32], [36, 26], "#E0E0E8")]),
                {"name": "Equipped", "active": False, "transform": fill(), "children": [
                    image("Badge", [70, 70], [48, 48], "#4CAF50", children=[text("Tick", [0, 0], [48, 48], "✔", 34)]),
                    text("Wearing", [0, -70], [184, 48], "<b>Wearing</b>", 32)]},
                {"name": "Unlocked", "active": False, "transform": fill(), "children": [
                    text("Wear", [0, -70], [184, 48], "Tap to wear", 30)]},
            ]}


def header(k, title):
    x = 430 + (k - 2.5) * 158
    return button(f"Tab{k}", [x, 330], [150, 76], title, "#6BA8E0", call("SelectItem", f"{k}0{len(TABS[k][2])}"),
                  font=30, children=[
                      image("Selected", [0, -44], [150, 10], "#FFD54A", active=False),
                      image("Open", [0, -60], [30, 14], "#FFD54A", active=False)])


def shop_view():
    children = [
        image("Panel", [430, -10], [1000, 1000], "#1E1A2ECC"),
        text("HeaderLabel", [430, 430], [900, 80], "Collars", 60, "#FFD27A"),
        fish_counter(f"{SHOP}/Fish", [-760, 470]),
        button("Close", [-880 + 130, -460], [260, 110], "Close", "#B8C0C8",
               extra=[{"type": "DressupCloseButton"}]),
        button("Left", [-760, -330], [130, 130], "<b><</b>", "#F2A93B", call("IterateDog", False), font=70),
        button("Right", [-140, -330], [130, 130], "<b>></b>", "#F2A93B", call("IterateDog", True), font=70),
    ]
    children += [header(k, t[0]) for k, t in enumerate(TABS)]
    children += [
        {"name": "Items", "transform": rect([430, 10], [960, 470]),
         "children": [{"name": "Grid", "transform": {"type": "RectTransform", "anchoredPosition": [0, -20],
                                                     "sizeDelta": [960, 470]},
                       "children": [cell(i) for i in range(CELLS)]}]},
        {"name": "LockedBtns", "active": False, "transform": rect([430, -330], [900, 120]), "children": [
            button("Watch", [-210, 0], [400, 120], "   Watch video", "#6BA8E0", call("UnlockByAds"), font=40,
                   children=[image("VideoMark", [-165, 0], [44, 44], "#E53935",
                                   children=[text("Play", [0, 0], [44, 44], "▶", 28)])]),
            button("Buy", [210, 0], [400, 120], "<b>Buy</b>", "#F2A93B", call("BuyCurrentItem"))]},
        {"name": "UnlockedBtns", "active": False, "transform": rect([430, -330], [900, 120]), "children": [
            text("Hint", [0, 0], [900, 120], "Tap an item to wear it", 44, "#E8E2D0")]},
        {"name": "DogPriceBar", "active": False, "transform": rect([430, 80], [700, 260]),
         "components": [{"type": "Image", "sprite": {"asset": "sprites/white"}, "color": "#2E2842",
                         "raycastTarget": False}],
         "children": [text("Title", [0, 70], [680, 80], "<b>Adopt this pet</b>", 56, "#FFD27A"),
                      image("FishIcon", [-70, -40], [70, 44], "#5FB0E8", fish_sprite()),
                      text("PriceText", [40, -40], [220, 80], "0", 60)]},
        {"name": "DogBuyItems", "active": False, "transform": rect([430, -190], [900, 130]), "children": [
            button("BuyDog", [-210, 0], [400, 120], "<b>Buy</b>", "#F2A93B", call("BuySelectedDog")),
            button("WatchDog", [210, 0], [400, 120], "", "#6BA8E0", call("UnlockDogByAds"),
                   children=[text("WatchText", [0, 0], [400, 120], "Watch", 40)])]},
        {"name": "NotEnough", "transform": rect([430, -460], [800, 90]),
         "components": [{"type": "Animator", "controller": {"asset": "dressup/notenough"}}],
         "children": [text("Message", [0, 0], [800, 90], "<b>Not enough fish!</b>", 50, "#FF6B6B", active=False)]},
    ]
    return {"name": "ShopView", "active": False, "transform": fill(), "children": children}


def fish_sprite():
    if "fish" not in pictures:
        pictures["fish"] = icons.fish()
    return picture("fish", pictures["fish"])


def fish_counter(path, pos):
    """The fish balance, so the player sees what a price leaves."""
    return {"name": path.rsplit("/", 1)[1], "transform": rect(pos, [300, 90]),
            "components": [{"type": "FishCurrency", "currencyText": {"ref": f"{path}/Amount", "component": "Text"},
                            "fishIcon": {"ref": f"{path}/Icon"}}],
            "children": [image("Icon", [-90, 0], [70, 44], "#5FB0E8", fish_sprite()),
                         text("Amount", [40, 0], [200, 80], "0", 54)]}


def start_view():
    return {"name": "StartView", "transform": fill(), "children": [
        text("Title", [0, 440], [1400, 140], "<b>Dress up</b>", 100),
        fish_counter("Canvas/StartView/Fish", [-760, 470]),
        button("DressUp", [460, 60], [520, 170], "<b>Dress Up</b>", "#6BA8E0", extra=[{"type": "DressupButton"}],
               font=64),
        button("Back", [-700, -430], [380, 130], "Back", "#B8C0C8", extra=[{"type": "DressupBackButton"}]),
        button("Next", [700, -430], [380, 130], "<b>Next</b>", extra=[{"type": "DressupNextButton"}]),
    ]}


def manager():
    n = len(PETS)
    return {"type": "DressupManager",
            "DressUps": [{"ref": f"Pets/Pet{i}", "component": "DressUp"} for i in range(n)],
            "itemsScrollView": {"ref": f"{SHOP}/Items"},
            "HeaderButtons": [{"ref": f"{SHOP}/Tab{k}", "component": "Button"} for k in range(len(TABS))],
            "lockedBtns": {"ref": f"{SHOP}/LockedBtns"},
            "lockedClrBox": "#8A8F9E", "lockedClrBottom": "#3A3F4E", "lockedBtmBarSprite": fish_sprite(),
            "unlockedBtns": {"ref": f"{SHOP}/UnlockedBtns"},
            "unlockedClrBox": "#E8E2D0", "unlockedClrBottom": "#4A7FC0",
            "unlockedBtmBarSprite": sprite("none", "#00000000", [40, 30]),
            "selectedClrBox": "#FFE08A", "selectedClrBottom": "#3E9B4F",
            "selectedBtmBarSprite": sprite("none", "#00000000", [40, 30]),
            "notEnoughCoinsAnim": {"ref": f"{SHOP}/NotEnough", "component": "Animator"},
            "DressupDogs": [{"ref": f"Pets/Pet{i}"} for i in range(n)],
            "LeftBtn": {"ref": f"{SHOP}/Left", "component": "Button"},
            "RightBtn": {"ref": f"{SHOP}/Right", "component": "Button"},
            "dogPricesTarget": [p[3] for p in PETS], "dogAdsTarget": [p[4] for p in PETS],
            "dogAdsCount": [0] * n,
            "dogPriceBar": {"ref": f"{SHOP}/DogPriceBar"}, "dogBuyItems": {"ref": f"{SHOP}/DogBuyItems"},
            "dogPriceTargetTxt": {"ref": f"{SHOP}/DogPriceBar/PriceText", "component": "Text"},
            "dogWatchAdTxt": {"ref": f"{SHOP}/DogBuyItems/WatchDog/WatchText", "component": "Text"}}


def room():
    return [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 1.0, -2.6], "rotation": [12, 0, 0]},
         "components": [{"type": "Camera", "backgroundColor": "#3A2B55", "fieldOfView": 45}]},
        {"name": "Sun", "transform": {"rotation": [40, -30, 0]}, "components": [{"type": "Light"}]},
        part("Floor", "Box", "#B88A5A", [0, -0.05, 1], [8, 0.1, 6]),
        part("Wall", "Box", "#6A5A8A", [0, 1.5, 3], [8, 3, 0.1]),
        part("Rug", "Cylinder", "#8E5AA8", [-0.85, 0.005, 0.2], [1.6, 0.005, 1.6]),
    ]


def scene():
    shop = shop_view()
    return {"objects": [
        {"name": "Initializer", "components": [{"type": "DressupInitializer"}]},
        {"name": "Dressup", "components": [
            manager(),
            {"type": "DressupStarter", "startObjects": [{"ref": "Canvas/StartView"}],
             "shopObjects": [{"ref": SHOP}], "dressupManager": MANAGER}]},
        *room(),
        {"name": "Pets", "children": [pet(i) for i in range(len(PETS))]},
        {"template": "templates/ui/Canvas", "children": [start_view(), shop]},
    ]}


def not_enough_controller():
    return {"type": "AnimatorController",
            "clips": [{"name": "Hidden", "length": 1, "loop": True,
                       "curves": [{"path": "Message", "property": "active", "keys": [{"time": 0, "value": False}]}]},
                      {"name": "Show", "length": 1.5,
                       "curves": [{"path": "Message", "property": "active", "keys": [{"time": 0, "value": True}]}]}],
            "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
                {"name": "Hidden", "clip": "Hidden"},
                {"name": "Show", "clip": "Show", "transitions": [{"to": "Hidden", "exitTime": 1, "duration": 0}]}]}]}


# ---- what the cat wears in play: pet 0's items on the player's model ----

# The player's model (scenes/parts/Level1.cat.json) is a body with the view at the head. The worn pieces
# sit on it on the "Worn" layer, which the first-person view leaves out: a hat's brim around the view
# would otherwise fill the screen.
PLAY_OFFSET = {"Collar": [0, -0.26, -0.056], "Hat": [0, -0.162, -0.342], "Glasses": [0, -0.178, -0.428],
               "Watch": [0.062, -0.304, 0.04]}
PLAY_SCALE = 0.8


def worn(kind, i, c):
    off = PLAY_OFFSET[kind]
    parts = item_parts(kind, i, c)
    for p in parts:
        t = p["transform"]
        t["position"] = [round(v * PLAY_SCALE + o, 4) for v, o in zip(t["position"], off)]
        t["scale"] = [round(v * PLAY_SCALE, 4) for v in t["scale"]]
    for p in parts:
        p["layer"] = "Worn"
    return {"name": item_name(kind, i), "layer": "Worn",
            "components": [{"type": "DressupItem", "itemType": kind, "id": i, "catId": 0}], "children": parts}


def wardrobe():
    """A template placed under the cat; the scene points each skin at the cat's own meshes."""
    children = []
    skins = []
    for _, kind, catalogue, _, _ in TABS:
        if kind in PLAY_OFFSET:
            children += [worn(kind, i, c) for i, c in enumerate(catalogue)]
        elif kind == "Skin":
            for i, c in enumerate(catalogue):
                skins.append({"name": f"Skin{i}", "active": False,
                              "components": [{"type": "DressupItemSkin", "id": i, "catId": 0,
                                              "skinMat": material(c[1])}],
                              "children": [{"name": "Paw", "components": [
                                  {"type": "DressupItemSkin", "id": i, "catId": 0, "skinMat": material(c[1])}]}]})
    return {"name": "Wardrobe",
            "components": [{"type": "DressupPlayerSkinsUpdater",
                            "skins": [{"ref": f"Skins/{s['name']}", "component": "DressupItemSkin"} for s in skins]}],
            "children": children + [{"name": "Skins", "children": skins}]}


def write(path, data, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=None if compact else 1, ensure_ascii=False)
        f.write("\n")


def main():
    doc = scene()
    write(os.path.join(ASSETS, "scenes", "DressUp.json"), doc)
    for sub in ("materials", "sprites", "icons"):
        d = os.path.join(OUT, sub)
        if os.path.isdir(d):
            for f in os.listdir(d):
                os.remove(os.path.join(d, f))
    for name, m in materials.items():
        write(os.path.join(OUT, "materials", name + ".json"), m, compact=True)
    for name, s in sprites.items():
        write(os.path.join(OUT, "sprites", name + ".json"), s, compact=True)
    os.makedirs(os.path.join(OUT, "icons"), exist_ok=True)
    for name, png in pictures.items():
        with open(os.path.join(OUT, "icons", name + ".png"), "wb") as f:
            f.write(png)
    write(os.path.join(OUT, "notenough.controller"), not_enough_controller())
    write(os.path.join(ASSETS, "templates", "dressup", "Wardrobe.json"), wardrobe())


if __name__ == "__main__":
    main()
