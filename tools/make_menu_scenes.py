#!/usr/bin/env python3
"""Writes the front-door scenes: Start (the first scene, a title that opens build index
1), Menu (the page-list menu: main, bus, level, store and settings pages over a 3D bus
on a turntable), and the state-driven menu: MenuScene (main and settings pages) and
LevelSelection (a strip of 25 levels, then a carousel of five buses on the turntable). Element positions are in the 1920x1080 reference canvas; whatever
must stay on screen from 4:3 to 21:9 is anchored to its edge. Standard library only.

    python3 tools/make_menu_scenes.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "world"))

import levels  # noqa: E402
import props  # noqa: E402
from common import obj, ref, shape  # noqa: E402

import genroot  # noqa: E402
from uiparts import BLUE, GREEN, INK, ink_on  # noqa: E402

ROOT = genroot.out_root()
SCENES = os.path.join(ROOT, "data", "scenes")

WHITE = [1, 1, 1, 1]
NAVY = [0.08, 0.13, 0.24, 1]
PANEL = [0.1, 0.17, 0.32, 0.93]
GOLD = [1.0, 0.8, 0.15, 1]
ORANGE = [0.98, 0.7, 0.1, 1]
PURPLE = [0.45, 0.25, 0.7, 1]
RED = [0.75, 0.2, 0.2, 1]
GREY = [0.4, 0.42, 0.47, 1]

# Anchors by name: where an element hangs when the screen is wider or taller than 16:9.
ANCHORS = {"c": (0.5, 0.5), "t": (0.5, 1), "b": (0.5, 0), "l": (0, 0.5), "r": (1, 0.5),
           "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0)}

BUS_NAMES = ["Classic", "Shuttle", "Long Hauler", "Blue Line", "Red Rover", "Big Yellow",
             "Green Mile", "Double Deck", "Royal", "Express"]
# Coins for buses 1 to 10; bus 1 is free and bus 2 opens by sharing.
BUS_PRICES = [0, 0, 1500, 2500, 3500, 5000, 6500, 8000, 10000, 12500]


def write(name, doc):
    with open(os.path.join(SCENES, name + ".json"), "w") as f:
        json.dump(genroot.marked(doc, "make_menu_scenes.py"), f, indent=1, separators=(",", ": "))
        f.write("\n")


# --- interface elements -------------------------------------------------------------

def rect(pos, size, anchor="c"):
    a = list(ANCHORS[anchor])
    return {"type": "RectTransform", "anchorMin": a, "anchorMax": a, "pivot": a,
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full_rect():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def element(name, pos=(0, 0), size=(100, 100), anchor="c", comps=None, children=None, active=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    o["components"] = [rect(pos, size, anchor)] + (comps or [])
    if children:
        o["children"] = children
    return o


def group(name, children, active=None, anchor=None, pos=(0, 0), size=(1920, 1080)):
    comps = [rect(pos, size, anchor)] if anchor else [full_rect()]
    o = {"name": name, "components": comps, "children": children}
    if active is not None:
        o["active"] = active
    return o


def image(name, pos, size, sprite="ui/white", color=WHITE, anchor="c", sliced=False, children=None,
          active=None, raycast=False):
    img = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        img["imageType"] = "Sliced"
    return element(name, pos, size, anchor, [img], children, active)


def label(name, pos, size, value, font=40, color=WHITE, bold=True, anchor="c", align="MiddleCenter"):
    t = {"type": "Text", "text": value, "fontSize": font, "color": color, "alignment": align}
    if bold:
        t["fontStyle"] = "Bold"
    return element(name, pos, size, anchor, [t])


def call(target, component, method, arg=None):
    c = {"target": ref(target), "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, pos, size, calls, text=None, icon=None, color=ORANGE, anchor="c", font=44,
           active=None, extra=None, children=None):
    """A pressable panel with an optional icon and caption; it dips and clicks when
    pressed."""
    kids = []
    if icon:
        s = min(size) * (0.55 if text else 0.62)
        ipos = (-size[0] / 2 + s * 0.75, 0) if text else (0, 0)
        kids.append(image("Icon", ipos, (s, s), sprite=icon))
    if text:
        tpos = (s * 0.4, 0) if icon else (0, 0)
        kids.append(label("Label", tpos, (size[0] - 20, size[1]), text, font=font, color=ink_on(color)))
    kids += children or []
    img = {"type": "Image", "sprite": "ui/button", "color": color, "raycastTarget": True,
           "imageType": "Sliced"}
    comps = [img, {"type": "Button", "onClick": calls}, {"type": "ButtonClickAnimation"}] + (extra or [])
    return element(name, pos, size, anchor, comps, kids, active)


def coin_badge(name, pos, anchor, text_name="Coins", value="0", size=(300, 90), active=None, calls=None,
               color=None, text_color=GOLD, children=None):
    kids = [image("CoinIcon", (-size[0] / 2 + 50, 0), (64, 64), sprite="icons/coin"),
            label(text_name, (30, 0), (size[0] - 110, size[1]), value, font=48, color=text_color)]
    if calls is not None:
        return button(name, pos, size, calls, color=color or [0.1, 0.12, 0.2, 0.9], anchor=anchor, active=active,
                      children=kids + (children or []))
    return image(name, pos, size, sprite="ui/panel", color=[0.05, 0.07, 0.12, 0.85], anchor=anchor,
                 sliced=True, children=kids, active=active)


# Under words that stand over the 3D stage: the stage may be any colour behind them.
PLATE = [0.06, 0.09, 0.18, 0.88]


def plate_width(value, font, most):
    """About the width of a bold line of `value` at `font`, with a margin each side."""
    return min(most, round(len(value) * font * 0.68 + font))


def title(name, pos, value, anchor="t", font=80, size=(1200, 110)):
    """A gold title on a dark plate of its own width; the plate pops in with its words."""
    box = (plate_width(value, font, size[0]), size[1])
    return image(name, pos, box, sprite="ui/panel", color=PLATE, sliced=True, anchor=anchor,
                 children=[label("Text", (0, 0), box, value, font=font, color=GOLD)])


# --- 3D -----------------------------------------------------------------------------

def bus_model(index, name, pos=(0, 0, 0), heading=0.0, active=None, spin=True):
    """Bus `index`'s body and wheels without its physics: a model to look at."""
    prefab = props.bus_prefab(props.BUSES[index], index)
    parts = [c for c in prefab["children"] if c["name"] in ("Model", "Wheels")]
    comps = [{"type": "CarRotationScript"}] if spin else None
    return obj(name, pos, rot=(0, heading, 0), comps=comps, children=parts, active=active)


def stage(clear):
    """Sun, ambient light, a round turntable on a floor, and the camera looking at it."""
    return [
        obj("Sun", (0, 40, 0), rot=(50, -30, 0), comps=[
            {"type": "Light", "color": "#fff4e0", "intensity": 0.9, "shadows": "Soft", "shadowStrength": 0.5,
             "shadowDistance": 60}]),
        obj("Look", comps=[{"type": "RenderSettings", "ambientSky": "#8ea6c4", "ambientGround": "#4d4a42",
                            "skyGradient": True, "horizonColor": "#d8e6f2"}]),
        shape("Box", "Floor", (0, -0.6, 0), (120, 1, 120), "#6f8f5a", shadows=False),
        shape("Cylinder", "Turntable", (0, -0.08, 0), (15, 0.16, 15), "#8f8a80"),
        shape("Cylinder", "TurntableRim", (0, -0.1, 0), (15.6, 0.12, 15.6), "#7d776b"),
        obj("Main Camera", (0, 4.2, -17.5), rot=(9, 0, 0), tag="MainCamera", comps=[
            {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 300, "clearColor": clear},
            {"type": "AudioListener"}]),
    ]


# --- Start --------------------------------------------------------------------------

def start_scene():
    canvas = {"name": "StartCanvas", "components": [{"type": "Canvas"}, {"type": "StartScreen", "delay": 0.5}],
              "children": [
                  {"name": "Background", "components": [full_rect(), {"type": "Image", "sprite": "ui/white",
                                                                      "color": NAVY, "raycastTarget": False}]},
                  title("Title", (0, 80), "SCHOOL RUN", anchor="c", font=160, size=(1600, 220)),
                  label("Subtitle", (0, -60), (1400, 70), "Buckle up, the children are waiting", font=44,
                        bold=False),
              ]}
    camera = obj("Main Camera", (0, 1, -10), tag="MainCamera", comps=[{"type": "Camera", "clearColor": NAVY}])
    return {"objects": [camera, canvas]}


# --- Menu (page-list) ---------------------------------------------------------------

MENU = "MenuCanvas"
PAGES = MENU + "/Pages"


def show_menu(page):
    return call(MENU, "MenuManager", "ShowMenu", page)


def back_button(page=0):
    return button("Back", (60, -40), (150, 120), [show_menu(page)], icon="icons/home", color=BLUE, anchor="tl")


def main_page():
    p = PAGES + "/MainMenu"
    return group("MainMenu", [
        title("Title", (0, -40), "SCHOOL RUN", font=120, size=(1400, 150)),
        image("Tagline", (0, -222), (760, 64), sprite="ui/panel", color=PLATE, sliced=True, anchor="t",
              children=[label("Text", (0, 0), (740, 60), "Get every child to school on time", font=40,
                              bold=False)]),
        button("Play", (0, 70), (460, 160), [show_menu(1)], text="PLAY", icon="icons/play", color=GREEN,
               anchor="b", font=64),
        button("Levels", (-380, 70), (240, 120), [show_menu(2)], text="Levels", color=BLUE, anchor="b"),
        button("Store", (380, 70), (240, 120), [show_menu(3)], text="Store", icon="icons/coin", color=ORANGE,
               anchor="b"),
        button("Settings", (60, 70), (130, 130), [show_menu(4)], icon="icons/settings", color=BLUE, anchor="bl"),
        button("More", (-60, 70), (170, 120), [call(MENU, "MenuManager", "moreGames")], text="More",
               color=PURPLE, anchor="br", font=40),
        button("Achievements", (-60, 210), (170, 120), [call(MENU, "MenuManager", "ShowAchievements")],
               icon="icons/star", color=PURPLE, anchor="br"),
        button("LeaderBoard", (-240, 210), (170, 120), [call(MENU, "MenuManager", "ShowLeaderBoard")],
               icon="icons/check", color=PURPLE, anchor="br"),
        subscribe_panel(p + "/Subscribe"),
    ])


# Coins one watched free-coins video pays (the kit pays the same for a plain video).
FREE_COINS = 50


def subscribe_panel(path):
    """Subscribe once for 500 coins; afterwards a free-coins video sits in its place."""
    comps = [{"type": "Image", "sprite": "ui/panel", "color": PANEL, "raycastTarget": False, "imageType": "Sliced"},
             {"type": "subscribeandEarn", "YouTubeBtn": ref(path + "/YouTubeBtn"),
              "watchVideoBtn": ref(path + "/watchVideoBtn"), "videoCoins": FREE_COINS,
              "TotalCoins": ref(MENU + "/TopBar/CoinBox/Coins", "Text")}]
    return element("Subscribe", (60, -260), (420, 200), "tl", comps, [
        label("Caption", (0, 55), (400, 60), "Subscribe & earn", font=38, color=GOLD),
        button("YouTubeBtn", (0, -35), (340, 100), [call(path + "/YouTubeBtn", "RewardRequest", "Ask")],
               text="+500", icon="icons/coin", color=RED,
               extra=[{"type": "RewardRequest", "kind": "Share", "purpose": "subscribe",
                       "onSuccess": [call(path, "subscribeandEarn", "addCoins")]}]),
        button("watchVideoBtn", (0, -35), (340, 100), [call(path + "/watchVideoBtn", "RewardRequest", "Ask")],
               text="Free coins", icon="icons/play", color=GREEN, active=False,
               extra=[{"type": "RewardRequest", "kind": "Video", "purpose": "free coins",
                       "onSuccess": [call(path, "subscribeandEarn", "addVideoCoins")]}]),
    ])


def spec_panel(i):
    name, _, _, length, _, _, tune = props.BUSES[i]
    bars = [("Speed", tune["top"] / 70.0), ("Power", tune["motor"] / 20000.0),
            ("Handling", tune["steer"] / 42.0)]
    kids = [label("Name", (0, 150), (420, 70), "%d. %s" % (i + 1, BUS_NAMES[i]), font=44, color=GOLD),
            label("Size", (0, 90), (420, 50), "%g m, %d seats" % (length, int(length * 4.5)), font=32,
                  bold=False)]
    for k, (what, share) in enumerate(bars):
        y = 20 - k * 70
        kids += [label(what, (-120, y), (180, 50), what, font=30, bold=False, align="MiddleLeft"),
                 image(what + "Back", (90, y), (220, 24), sprite="ui/white", color=[0.2, 0.24, 0.35, 1]),
                 image(what + "Bar", (90 - 110 + 110 * min(share, 1.0), y), (220 * min(share, 1.0), 24),
                       sprite="ui/white", color=GOLD)]
    return image("Spec%d" % (i + 1), (0, 0), (460, 400), sprite="ui/panel", color=PANEL, sliced=True, children=kids,
                 active=(i == 0))


def car_page():
    p = PAGES + "/CarSelection"
    cs = "CarSelection"
    # The price is the buy button itself: green and raised like the other buttons, with
    # the price in white beside the coin.
    price = coin_badge("PricePatch", (0, 60), "b", text_name="Price", value="0", size=(380, 130),
                       calls=[call(p, cs, "BuyCar")], active=False, color=GREEN, text_color=WHITE,
                       children=[image("Caption", (0, 95), (260, 50), sprite="ui/panel", color=PLATE, sliced=True, children=[
                           label("Text", (0, 0), (250, 46), "Buy this bus", font=34, color=GOLD)])])
    return {"name": "CarSelection", "active": False,
            "components": [full_rect(), {
                "type": cs,
                "AllCars": [ref("AllBuses/Bus%d" % (i + 1)) for i in range(10)],
                "AllSpecs": [ref(p + "/Specs/Spec%d" % (i + 1)) for i in range(10)],
                "CarPrices": BUS_PRICES,
                "MoneyAvail": ref(MENU + "/TopBar/CoinBox/Coins", "Text"),
                "PriceText": ref(p + "/PricePatch/Price", "Text"),
                "Lock": ref(p + "/Lock"), "BuyButton": ref(p + "/BuyButton"),
                "PlayButton": ref(p + "/PlayButton"), "PricePatch": ref(p + "/PricePatch"),
                "Fshare": ref(p + "/Fshare"), "PreviousButton": ref(p + "/Previous"),
                "NextButton": ref(p + "/Next")}],
            "children": [
                back_button(),
                title("Title", (0, -40), "Choose your bus"),
                # The card hangs under the back button, so on a 4:3 screen (narrower) it
                # stays above the arrows instead of beside them.
                group("Specs", [spec_panel(i) for i in range(10)], anchor="tl", pos=(60, -190), size=(460, 400)),
                button("Previous", (-360, -60), (130, 160), [call(p, cs, "UpdateIndex", False)],
                       icon="icons/arrow_left", color=BLUE, anchor="c"),
                button("Next", (360, -60), (130, 160), [call(p, cs, "UpdateIndex", True)],
                       icon="icons/arrow_right", color=BLUE, anchor="c"),
                # Hung from the top: clear above the bus's roof at every shape.
                image("Lock", (0, -250), (130, 130), sprite="icons/lock", color=WHITE, anchor="t", active=False),
                price,
                # Kept for scenes that buy with a separate button; the badge buys here.
                button("BuyButton", (0, 60), (300, 130), [call(p, cs, "BuyCar")], text="Buy", color=GREEN,
                       anchor="b", active=False),
                button("PlayButton", (0, 60), (380, 140), [call(p, cs, "GotoLevel")], text="PLAY", icon="icons/play",
                       color=GREEN, anchor="b", font=60),
                button("Fshare", (0, 60), (380, 130), [call(p + "/Fshare", "RewardRequest", "Ask")],
                       text="Share to open", color=BLUE, anchor="b", font=38, active=False,
                       extra=[{"type": "RewardRequest", "kind": "Share", "purpose": "bus 2",
                               "onSuccess": [call(p, cs, "ShareToUnlock")]}]),
            ]}


TILE = 150


def level_button(n, pos):
    ls = PAGES + "/LevelSelection"
    # The lock covers the whole tile with an opaque shade: a locked tile shows only its
    # padlock, never the number under it.
    return button("Level%d" % n, pos, (TILE, TILE), [call(ls, "LevelSelection", "SelectLevel", n)], color=ORANGE,
                  children=[label("Label", (0, 6), (TILE, 110), str(n), font=64, color=ink_on(ORANGE)),
                            image("Lock", (0, 0), (TILE, TILE), sprite="ui/button", color=[0.2, 0.22, 0.3, 1],
                                  sliced=True, children=[image("Icon", (0, 0), (80, 80), sprite="icons/lock")])])


def grid(levels, cols, cell=180):
    rows = (len(levels) + cols - 1) // cols
    out = []
    for k, n in enumerate(levels):
        r, c = divmod(k, cols)
        in_row = min(cols, len(levels) - r * cols)
        x = (c - (in_row - 1) / 2.0) * cell
        y = ((rows - 1) / 2.0 - r) * (cell + 10) - 25
        out.append(level_button(n, (x, y)))
    return out


LEVEL_NUMBERS = [L["n"] for L in levels.LEVELS]
FIRST_SET = [n for n in LEVEL_NUMBERS if n < levels.SECOND_GROUP_FROM]
SECOND_SET = [n for n in LEVEL_NUMBERS if n >= levels.SECOND_GROUP_FROM]


def set_of(n):
    return "Set1" if n < levels.SECOND_GROUP_FROM else "Set2"


def level_page():
    p = PAGES + "/LevelSelection"
    ls = "LevelSelection"
    # Six tiles a row at most: the panel and the arrows beside it fit a 4:3 screen
    # (1660 units wide), and the panel's 640 units fit under the title and the coin box
    # of a 21:9 screen (935 high).
    sets = [("Set1", FIRST_SET, 5, "Levels %d-%d" % (FIRST_SET[0], FIRST_SET[-1])),
            ("Set2", SECOND_SET, 6, "Levels %d-%d" % (SECOND_SET[0], SECOND_SET[-1]))]
    children = [
        image("Veil", (0, 0), (4000, 3000), color=[0.02, 0.04, 0.1, 0.55]),
        image("BG", (0, -40), (1240, 660), sprite="ui/panel", color=PANEL, sliced=True),
        back_button(),
        title("Title", (0, -40), "Choose a level"),
    ]
    for name, lv, cols, caption in sets:
        children.append(group(name, [label("Caption", (0, 280), (800, 56), caption, font=38, bold=False)]
                              + grid(lv, cols), active=(name == "Set1"), anchor="c", pos=(0, -40),
                              size=(1200, 640)))
    # The arrows stand outside the panel, clear of every tile.
    children += [
        button("PreviousSet", (-710, -40), (120, 170), [call(p, ls, "changetheme", False)], icon="icons/arrow_left",
               color=BLUE),
        button("NextSet", (710, -40), (120, 170), [call(p, ls, "changetheme", True)], icon="icons/arrow_right",
               color=BLUE),
    ]
    buttons = [ref("%s/%s/Level%d" % (p, set_of(n), n)) for n in LEVEL_NUMBERS]
    locks = [ref("%s/%s/Level%d/Lock" % (p, set_of(n), n)) for n in LEVEL_NUMBERS]
    return {"name": "LevelSelection", "active": False,
            "components": [full_rect(), {"type": ls, "Levels": buttons, "Lock": locks, "Set1": ref(p + "/Set1"),
                                         "Set2": ref(p + "/Set2"), "PreviousSet": ref(p + "/PreviousSet"),
                                         "NextSet": ref(p + "/NextSet")}],
            "children": children}


def store_page():
    return group("Store", [
        image("Veil", (0, 0), (4000, 3000), color=[0.02, 0.04, 0.1, 0.45]),
        back_button(),
        title("Title", (0, -40), "Store"),
        image("Panel", (0, -20), (900, 520), sprite="ui/panel", color=PANEL, sliced=True, children=[
            image("Coin", (0, 130), (150, 150), sprite="icons/coin"),
            label("Hint", (0, -10), (820, 120), "Win levels to earn coins,\nthen open new buses on the bus page.",
                  font=40, bold=False),
            button("ToBuses", (-200, -170), (360, 120), [show_menu(1)], text="See the buses", color=BLUE, font=40),
            # The store's own offer: coins for a watched video.
            button("FreeCoins", (200, -170), (360, 120), [call(PAGES + "/Store/Panel/FreeCoins", "RewardRequest", "Ask")],
                   text="Free coins", icon="icons/play", color=GREEN, font=40,
                   extra=[{"type": "RewardRequest", "kind": "Video", "purpose": "free coins",
                           "onSuccess": [call(PAGES + "/MainMenu/Subscribe", "subscribeandEarn", "addVideoCoins")]}]),
        ]),
    ], active=False)


def control_choices(path, pos=(0, 0), sizes=True):
    """The player's choices: steering wheel or arrows on screen (the chosen one carries a
    tick, so the choice reads without its colour) and, on a settings page, the interface
    size, the shadows and the draw distance (ticked the same way). `path` is this group's
    own path."""
    cs = "ControlSettings"

    def choice(name, text, icon, which, x):
        return button(name, (x, 0), (320, 120), [call(path, cs, "ChooseControls", which)], text=text, icon=icon,
                      color=BLUE, font=40, children=[
                          image("Chosen", (135, 45), (72, 72), sprite="icons/check", color=GOLD, active=False)])

    prefix = "" if sizes else "SteerWith"
    kids = [choice(prefix + "Wheel", "Wheel", "icons/steering", "wheel", -180),
            choice(prefix + "Arrows", "Arrows", "icons/arrow_left", "arrows", 180)]
    if sizes:
        kids.insert(0, label("ControlsLabel", (0, 90), (700, 60), "On-screen steering", font=40))
    comp = {"type": cs, "Wheel": ref(path + "/" + prefix + "Wheel"), "Arrows": ref(path + "/" + prefix + "Arrows")}
    if sizes:
        kids += [label("SizeLabel", (0, -110), (700, 60), "Interface size", font=40),
                 button("Smaller", (-220, -200), (120, 100), [call(path, cs, "ChangeUiScale", -1)], text="-",
                        color=BLUE, font=64),
                 label("Size", (0, -200), (300, 90), "100%", font=44, color=GOLD),
                 button("Larger", (220, -200), (120, 100), [call(path, cs, "ChangeUiScale", 1)], text="+",
                        color=BLUE, font=64)]
        comp["UiScaleText"] = ref(path + "/Size", "Text")

        # The picture-versus-speed choices, each a labelled row of three ticked buttons
        # so both fit under the size on the shortest panel.
        # A row of four narrows its buttons to end where a row of three does.
        def row(name, caption, method, y, kinds):
            kids.append(label(name + "Label", (-275, y), (290, 80), caption, font=32, align="MiddleRight"))
            width, step = (160, 175) if len(kinds) == 3 else (120, 130)
            for i, (kind, text) in enumerate(kinds):
                kids.append(button(name + kind, (-120 + width // 2 + step * i, y), (width, 84),
                                   [call(path, cs, method, kind)], text=text, color=BLUE, font=32, children=[
                                       image("Chosen", (width // 2 - 14, 28), (48, 48), sprite="icons/check",
                                             color=GOLD, active=False)]))
                comp[name + kind] = ref(path + "/" + name + kind)

        row("Shadows", "Shadows", "ChooseShadows", -300,
            [("Auto", "Auto"), ("None", "Off"), ("Hard", "Hard"), ("Soft", "Soft")])
        row("Draw", "Draw distance", "ChooseDrawDistance", -400,
            [("Near", "Near"), ("Middle", "Middle"), ("Far", "Far")])
    else:
        comp["firstRunOnly"] = True
        comp["Panel"] = ref(path.rsplit("/", 1)[0])
    return element("Controls", pos, (800, 300), "c", [comp], kids)


def controls_question(canvas):
    """A first run asks how the player wants to steer before anything else."""
    path = canvas + "/ControlsQuestion"
    q = group("ControlsQuestion", [
        image("Veil", (0, 0), (4000, 3000), color=[0.02, 0.04, 0.1, 0.7], raycast=True),
        image("Panel", (0, 0), (900, 420), sprite="ui/panel", color=PANEL, sliced=True),
        title("Title", (0, 120), "How will you steer?", anchor="c", font=60, size=(880, 90)),
        label("Hint", (0, -170), (860, 50), "You can change this later in Settings", font=32, bold=False),
        control_choices(path + "/Controls", pos=(0, -30), sizes=False),
    ])
    # A layer of its own above the kit's strips (which lie over the menus) and the coins
    # badge (the gift's, landing as the menu opens): nothing shows over the question.
    q["components"].append({"type": "Canvas", "sortingOrder": 29500})
    return q


def settings_page():
    p = PAGES + "/Settings"
    return {"name": "Settings", "active": False,
            "components": [full_rect(), {"type": "Settings", "SoundButn": ref(p + "/Panel/Sound", "Image"),
                                         "SoundSprites": ["icons/sound_off", "icons/sound_on"]}],
            "children": [
                image("Veil", (0, 0), (4000, 3000), color=[0.02, 0.04, 0.1, 0.45]),
                back_button(),
                title("Title", (0, -40), "Settings"),
                # Low enough to clear the title on a 21:9 screen, where the page is shortest.
                image("Panel", (0, -60), (1000, 760), sprite="ui/panel", color=PANEL, sliced=True, children=[
                    label("SoundLabel", (-90, 310), (200, 60), "Sound", font=40, align="MiddleRight"),
                    # The icon itself is the button; the page swaps its picture.
                    {"name": "Sound", "components": [
                        rect((80, 310), (110, 110)),
                        {"type": "Image", "sprite": "icons/sound_on", "color": WHITE, "raycastTarget": True},
                        {"type": "Button", "onClick": [call(p, "Settings", "Mute")]},
                        {"type": "ButtonClickAnimation"}]},
                    control_choices(p + "/Panel/Controls", pos=(0, 110)),
                ]),
            ]}


def menu_scene():
    pages = [main_page(), car_page(), level_page(), store_page(), settings_page()]
    names = [pg["name"] for pg in pages]
    canvas = {"name": MENU, "components": [
        {"type": "Canvas"},
        {"type": "MenuManager", "AllMenus": [ref(PAGES + "/" + n) for n in names],
         "MoneyAvail": ref(MENU + "/TopBar/CoinBox/Coins", "Text"),
         "MenuBus": ref("MenuBus"), "AllBuses": ref("AllBuses")}],
        "children": [group("Pages", pages),
                     group("TopBar", [coin_badge("CoinBox", (-60, -40), "tr")]),
                     controls_question(MENU)]}
    buses = obj("AllBuses", active=False, children=[bus_model(i, "Bus%d" % (i + 1), heading=235, active=(i == 0))
                                                    for i in range(10)])
    objects = stage("#9cc7e8") + [bus_model(0, "MenuBus", heading=235), buses, canvas, {"prefab": "SoundManager"}]
    return {"objects": objects}


# --- MenuScene (state-driven) -------------------------------------------------------

SD = "MenuCanvas"


def on_click(handler_path, handler, name, extra_calls=None):
    return [call(handler_path, handler, "Onbuttonclick" if handler != "LevelSelectionHandler" else "OnButtonClick",
                 name)] + (extra_calls or [])


def popup_page(name, path, children, active=True, panel=None):
    """A page grown in element by element by MenuPopupAnimationEffect; `panel` fades in."""
    pop = [ref(path + "/" + c["name"]) for c in children if c["name"] not in ("Veil", "BG")]
    comp = {"type": "MenuPopupAnimationEffect", "PouUpobjects": pop}
    if panel:
        comp["go_BGpanel"] = ref(path + "/" + panel)
    return {"name": name, "active": active, "components": [full_rect(), comp], "children": children}


def menu_scene_state_driven():
    h = SD
    mh = "MenuHAndler"
    page = SD + "/MenuPage"
    settings = SD + "/SettingsPage"
    menu_page = popup_page("MenuPage", page, [
        title("Title", (0, -40), "SCHOOL RUN", font=120, size=(1400, 150)),
        button("Play", (0, 90), (460, 160), on_click(h, mh, "Play"), text="PLAY", icon="icons/play", color=GREEN,
               anchor="b", font=64),
        button("Settings", (60, 70), (130, 130), on_click(h, mh, "Settings"), icon="icons/settings", color=BLUE,
               anchor="bl"),
        button("More", (-60, 70), (170, 120), on_click(h, mh, "More"), text="More", color=PURPLE, anchor="br",
               font=40),
        button("LeaderBoard", (-240, 70), (170, 120), on_click(h, mh, "LeaderBoard"),
               icon="icons/check", color=PURPLE, anchor="br"),
        button("Achivement", (-420, 70), (170, 120), on_click(h, mh, "Achivement"),
               icon="icons/star", color=PURPLE, anchor="br"),
        button("SignIn", (60, -60), (220, 100), on_click(h, mh, "SignIn"),
               text="Sign in", color=BLUE, anchor="tl", font=36),
    ])
    settings_page_ = popup_page("SettingsPage", settings, [
        image("Veil", (0, 0), (4000, 3000), color=[0.02, 0.04, 0.1, 0.45]),
        # 940 high: all of it shows on a 21:9 screen, where the page has the least height.
        image("BG", (0, 0), (900, 940), sprite="ui/panel", color=PANEL, sliced=True),
        title("Title", (0, 405), "Settings", anchor="c"),
        label("SoundLabel", (-90, 290), (200, 60), "Sound", font=40, align="MiddleRight"),
        {"name": "SoundOn", "components": [
            rect((80, 290), (110, 110)),
            {"type": "Image", "sprite": "icons/sound_on", "color": WHITE, "raycastTarget": True},
            {"type": "Button", "onClick": on_click(h, mh, "SoundOn")}, {"type": "ButtonClickAnimation"}]},
        control_choices(settings + "/Controls", pos=(0, 100)),
        button("Home", (-200, -410), (200, 90), on_click(h, mh, "Home"), icon="icons/home", color=BLUE),
        button("More", (200, -410), (200, 90), on_click(h, mh, "More"), text="More", color=PURPLE, font=40),
    ], active=False, panel="BG")
    canvas = {"name": SD, "components": [
        {"type": "Canvas"},
        {"type": mh, "_goMenuPage": ref(page), "_goSettings": ref(settings), "_goSoundOn": ref(settings + "/SoundOn"),
         "Soundbuttons": ["icons/sound_off", "icons/sound_on"], "sound": 1}],
        "children": [menu_page, settings_page_, controls_question(SD)]}
    objects = stage("#9cc7e8") + [bus_model(0, "MenuBus", heading=235), canvas, {"prefab": "SoundManager"}]
    return {"objects": objects}


# --- LevelSelection (state-driven) --------------------------------------------------

LS = "SelectionCanvas"
LEVELS_PAGE = LS + "/LevelPage"
CARS_PAGE = LS + "/CarPage"
STRIP_STEP = 5270 / float(len(LEVEL_NUMBERS))
# The tiles are drawn at 80 % inside the content (the level page sizes the chosen one to
# 240 units, more than a step), laid out a step apart on screen.
STRIP_SCALE = 0.8
# Levels played in the village (the city list) and in the city (the village list).
CITY1_LIST = [e["number"] for e in levels.table()["levels"] if e["list"] == "City1"]
VILLAGE1_LIST = [e["number"] for e in levels.table()["levels"] if e["list"] == "Village1"]


def strip_button(n):
    scene = "Village" if n in CITY1_LIST else "City"
    tile = ORANGE if scene == "City" else [0.4, 0.72, 0.3, 1]
    return {"name": "Level%d" % n, "components": [
        rect((round((n - 1) * STRIP_STEP / STRIP_SCALE, 2), 0), (200, 264), "c"),
        {"type": "Image", "sprite": "ui/button", "color": tile,
         "raycastTarget": True, "imageType": "Sliced"},
        {"type": "Button", "onClick": [call(LEVELS_PAGE, "LevelButtonhandler", "OnButtonClick", n)]},
        {"type": "ButtonClickAnimation"}],
        "children": [
            group("Open", [label("Number", (0, 30), (180, 130), str(n), font=90, color=ink_on(tile)),
                           label("Theme", (0, -80), (190, 50), scene, font=30, bold=False, color=ink_on(tile))],
                  anchor="c", size=(200, 264)),
            group("Lock", [image("Shade", (0, 0), (200, 264), sprite="ui/button", color=[0.1, 0.1, 0.15, 0.8],
                                 sliced=True),
                           image("Icon", (0, 0), (100, 100), sprite="icons/lock")], active=False, anchor="c",
                  size=(200, 264)),
        ]}


def level_strip_page():
    p = LEVELS_PAGE
    lh = "LevelSelectionHandler"
    content = {"name": "Content", "scale": [STRIP_SCALE, STRIP_SCALE, 1], "components": [
        # Its origin at the strip's centre: scrolled by (u - 1) steps, level u stands there.
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 320]}],
        "children": [strip_button(n) for n in LEVEL_NUMBERS]}
    # As wide as the screen allows, 100 units in from each side; StripWindow shows the
    # tiles wholly inside it and keeps the strip from scrolling past either end.
    strip = {"name": "StripView", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 10], "sizeDelta": [-200, 340]},
        {"type": "Image", "sprite": "ui/white", "color": [0, 0, 0, 0.01], "raycastTarget": True},
        {"type": "ScrollRect", "content": ref(p + "/StripView/Strip/Content", "RectTransform"), "horizontal": True,
         "vertical": False, "clamped": False},
        {"type": "StripWindow"}], "children": [
        {"name": "Strip", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [0, 320]}], "children": [content]}]}
    return {"name": "LevelPage", "active": False, "components": [
        full_rect(),
        {"type": "MenuPopupAnimationEffect", "go_BGpanel": ref(p + "/BG"),
         "PouUpobjects": [ref(p + "/" + n) for n in ("Title", "StripView", "Play", "Home", "More")]},
        {"type": "LevelButtonhandler"},
        {"type": "LevelUnlockSystem", "Mylevels": [ref("%s/StripView/Strip/Content/Level%d" % (p, n)) for n in LEVEL_NUMBERS],
         "_ScrollViewContent": ref(p + "/StripView/Strip/Content")}],
        "children": [
            # The page fades its backdrop in from white: the picture itself carries the colour.
            image("BG", (0, 0), (4000, 3000), sprite="ui/backdrop"),
            title("Title", (0, -40), "Choose a level"),
            strip,
            button("Play", (0, 80), (420, 150), on_click(LS, lh, "Play"), text="PLAY", icon="icons/play",
                   color=GREEN, anchor="b", font=60),
            button("Home", (60, -40), (150, 120), on_click(LS, lh, "Home"), icon="icons/home", color=BLUE, anchor="tl"),
            button("More", (-60, 70), (170, 120), on_click(LS, lh, "More"), text="More", color=PURPLE, anchor="br",
                   font=40),
        ]}


def carousel_spec(i):
    name, _, _, length, _, _, tune = props.BUSES[i]
    return image("Spec%d" % (i + 1), (60, 0), (440, 260), sprite="ui/panel", color=PANEL, anchor="l", sliced=True,
                 active=(i == 0), children=[
                     label("Name", (0, 70), (420, 70), "%d. %s" % (i + 1, BUS_NAMES[i]), font=44, color=GOLD),
                     label("Top", (0, 0), (420, 50), "Top speed %d km/h" % tune["top"], font=32, bold=False),
                     label("Size", (0, -60), (420, 50), "%g m long" % length, font=32, bold=False)])


def reward_button(name, text, kind, purpose, method, caption=None):
    kids = [label("Caption", (0, 0), (400, 130), caption or text, font=34)]
    return button(name, (0, 80), (440, 150), [call(CARS_PAGE + "/" + name, "RewardRequest", "Ask")], color=BLUE,
                  anchor="b", active=False, children=kids,
                  extra=[{"type": "RewardRequest", "kind": kind, "purpose": purpose,
                          "onSuccess": [call(CARS_PAGE, "CarSelectionHandler", method)]}])


def car_carousel_page():
    p = CARS_PAGE
    lh = "LevelSelectionHandler"
    ch = "CarSelectionHandler"
    children = [
        title("Title", (0, -40), "Choose your bus"),
        group("Specs", [carousel_spec(i) for i in range(5)], anchor="l", pos=(0, 0), size=(560, 300)),
        button("Previous", (-420, -40), (130, 160), [call(p, ch, "Onbuttonclick", "Previous")], icon="icons/arrow_left",
               color=BLUE, active=False),
        button("Next", (420, -40), (130, 160), [call(p, ch, "Onbuttonclick", "Next")], icon="icons/arrow_right",
               color=BLUE),
        button("Play", (0, 80), (420, 150), [call(p, ch, "Onbuttonclick", "Play")], text="PLAY", icon="icons/play",
               color=GREEN, anchor="b", font=60),
        reward_button("Videos5", "", "Video", "bus 3", "watchSuccess", "Watch 5 Videos to\nUnlock the Car"),
        reward_button("Videos10", "", "Video", "bus 5", "watchSuccess_10", "Watch 10 Videos to\nUnlock the Car"),
        reward_button("Share2", "Share to unlock", "Share", "bus 2", "Car2UnlockShare"),
        reward_button("Share4", "Share to unlock", "Share", "bus 4", "Car4UnlockShare"),
        label("Display", (0, 250), (900, 60), "", font=36, anchor="b"),
        button("Back", (60, -40), (150, 120), on_click(LS, lh, "Back"), icon="icons/arrow_left", color=BLUE,
               anchor="tl"),
        button("Home", (230, -40), (150, 120), on_click(LS, lh, "Home"), icon="icons/home", color=BLUE, anchor="tl"),
        button("More", (-60, 70), (170, 120), on_click(LS, lh, "More"), text="More", color=PURPLE, anchor="br",
               font=40),
    ]
    return {"name": "CarPage", "active": False, "components": [
        full_rect(),
        {"type": "MenuPopupAnimationEffect",
         "PouUpobjects": [ref(p + "/" + n) for n in ("Title", "Specs", "Play", "Back", "Home", "More")]},
        {"type": ch,
         "Mycars": [ref("Cars/Slot%d" % (i + 1)) for i in range(5)],
         "MySpec": [ref(p + "/Specs/Spec%d" % (i + 1)) for i in range(5)],
         "_PlayButton": ref(p + "/Play"), "_PrevButton": ref(p + "/Previous"), "_Nextbutton": ref(p + "/Next"),
         "_goPreviousButton": ref(p + "/Previous"), "_goNextbutton": ref(p + "/Next"),
         "mg_Btn_5Videos": ref(p + "/Videos5"), "mg_Btn_10Videos": ref(p + "/Videos10"),
         "Car2_shareBtn": ref(p + "/Share2"), "Car4_shareBtn": ref(p + "/Share4"),
         "Text_5Video": ref(p + "/Videos5/Caption", "Text"), "Text_10Video": ref(p + "/Videos10/Caption", "Text"),
         "DisplayText": ref(p + "/Display", "Text")}],
        "children": children}


# The carousel's slots slide 7 units apart; the group is scaled up so that neighbouring
# buses stand clear of each other, and each model scaled back to its true size.
# 5 puts the neighbours (35 m away) wholly beyond even a 21:9 screen's edges, so no bus
# on show is ever cut in half by the screen.
CAROUSEL_SCALE = 5.0


def carousel():
    slots = []
    for i in range(5):
        model = bus_model(i, "Bus", spin=False)
        model["scale"] = [round(1 / CAROUSEL_SCALE, 4)] * 3
        slots.append(obj("Slot%d" % (i + 1), (0 if i == 0 else 7, 0, 0), rot=(0, 270, 0), children=[model]))
    return obj("Cars", scale=(CAROUSEL_SCALE,) * 3, active=False, children=slots)


def level_selection_scene():
    canvas = {"name": LS, "components": [
        {"type": "Canvas"},
        {"type": "LevelSelectionHandler", "City1": CITY1_LIST, "Village1": VILLAGE1_LIST,
         "_goLevelSelction": ref(LEVELS_PAGE), "_goCarSElection": ref(CARS_PAGE), "_gocar": ref("Cars")}],
        "children": [level_strip_page(), car_carousel_page()]}
    objects = stage("#9cc7e8") + [carousel(), canvas, {"prefab": "SoundManager"}]
    return {"objects": objects}


def main():
    write("Start", start_scene())
    write("Menu", menu_scene())
    write("MenuScene", menu_scene_state_driven())
    write("LevelSelection", level_selection_scene())


if __name__ == "__main__":
    main()
