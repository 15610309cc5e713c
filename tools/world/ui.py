"""The in-level interface (HUD prefab), the camera rig and the sound manager."""
from common import obj, ref
from uiparts import BLUE, GREEN, INK, WHITE, ink_on, rect

PANEL = [0.12, 0.2, 0.35, 0.92]
BUTTON = [0.98, 0.7, 0.1, 1]
GOLD = [1.0, 0.8, 0.15, 1]


# Anchors: each element hangs from the corner or edge of the screen it belongs to, so
# the level screen fits any shape from 4:3 to 21:9 (the canvas keeps the 1920x1080
# reference's scale between the screen's width and height).
C, TL, TC, TR, BL, BR = (0.5, 0.5), (0, 1), (0.5, 1), (1, 1), (0, 0), (1, 0)


def stretch():
    """A rectangle that covers its parent whatever the screen's shape."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def image(name, pos, size, sprite=None, color=None, raycast=False, children=None, active=None, extra=None,
          sliced=False, tag=None, anchor=C):
    img = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    if color:
        img["color"] = color
    if sliced:
        img["imageType"] = "Sliced"
    comps = [stretch() if size is None else rect(pos, size, anchor), img] + (extra or [])
    o = {"name": name}
    if tag:
        o["tag"] = tag
    o["components"] = comps
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def text(name, pos, size, value, font=40, color=WHITE, bold=False, align="MiddleCenter", anchor=C, fit=False,
         min_font=None):
    t = {"type": "Text", "text": value, "fontSize": font, "color": color, "alignment": align}
    if bold:
        t["fontStyle"] = "Bold"
    if fit or min_font:
        # Shrinks a long line (a level's own task words) rather than spill out of its box.
        t["bestFit"] = True
        t["minFontSize"] = min_font or max(10, font * 2 // 3)
    return {"name": name, "components": [rect(pos, size, anchor), t]}


def button(name, pos, size, handler, method, arg=None, icon=None, label=None, color=None, target=".", anchor=C):
    call = {"target": ref(target), "component": handler, "method": method}
    if arg is not None:
        call["arg"] = arg
    children = []
    if icon:
        s = min(size) * 0.62
        children.append(image("Icon", (0, 0 if not label else 8), (s, s), sprite=icon, color=WHITE))
    if label:
        # A line of DejaVu needs 1.17 times its size in height.
        font = 30 if icon else 36
        box = (size[0] - 10, size[1] if not icon else 40)
        children.append(text("Label", (0, 0 if not icon else -size[1] * 0.36), box, label, font=font, bold=True,
                             fit=not icon, color=ink_on(color or BUTTON)))
    return image(name, pos, size, sprite="ui/button", color=color or BUTTON, raycast=True,
                 sliced=True, children=children, anchor=anchor,
                 extra=[{"type": "Button", "onClick": [call]}])


def hud_button(name, pos, size, arg, icon, color=None, label=None, anchor=C):
    return button(name, pos, size, "UI_handlerScript", "OnButtonclick", arg=arg, icon=icon, color=color,
                  label=label, anchor=anchor)


def gear_button(name, pos, icon, color, sprite, anchor=C):
    call = {"target": ref("."), "component": "UI_handlerScript", "method": "OnButtonclick", "arg": name}
    return image(name, pos, (130, 130), sprite=sprite, color=[1, 1, 1, 0.95], raycast=True, anchor=anchor,
                 children=[image("Icon", (0, 0), (80, 80), sprite=icon, color=color)],
                 extra=[{"type": "Button", "onClick": [call]}])


PAGE_Y = -70  # 640 units of page fit under the task line of a 21:9 screen (935 high)


def page(name, title, size, content, bg_color=WHITE, extra=None):
    """A popup page: a dark veil, a panel and its content, animated in by the page
    behaviour (panel first, then each element)."""
    objs = [image("Veil", None, None, color=[0, 0, 0, 0.15]),
            image("BG", (0, 0), size, sprite="ui/page", color=bg_color, sliced=True),
            text("Title", (0, size[1] / 2 - 70), (size[0] - 80, 90), title, font=64, color=GOLD, bold=True)]
    objs += content
    # Pages sit a little low, clear of the clock and the task line above them.
    for o in objs[1:]:
        o["components"][0]["anchoredPosition"][1] += PAGE_Y
    # Everything on the panel, words included, pops in once the panel is there: a title
    # drawn before its panel would stand bare over the world.
    pop = [ref(name + "/" + c["name"]) for c in objs[2:]]
    return {"name": name, "active": False,
            "components": [stretch(),
                           {"type": "PopUpAnimationEffects", "BG_panel": ref(name + "/BG"), "PopUpObjects": pop}]
            + (extra or []),
            "children": objs}


def hud_prefab():
    lc = "LevelCompletePage"
    stars = [image("Star%d" % i, (-170 + 170 * (i - 1), 90 + (25 if i == 2 else 0)), (140, 140),
                   sprite="icons/star", color=GOLD) for i in (1, 2, 3)]
    complete = page(lc, "Level Complete!", (1000, 640), stars + [
        text("ScoreLabel", (-150, -35), (300, 60), "Score", font=40),
        text("Score", (150, -35), (300, 60), "0", font=48, color=GOLD, bold=True),
        text("CoinsLabel", (-150, -100), (300, 60), "Coins", font=40),
        text("Coins", (150, -100), (300, 60), "0", font=48, color=GOLD, bold=True),
        image("CoinIcon", (330, -100), (60, 60), sprite="icons/coin", color=WHITE),
        hud_button("Home", (-260, -230), (200, 130), "Home", "icons/home", color=BLUE, label="Home"),
        hud_button("Retry", (0, -230), (200, 130), "Retry", "icons/retry", color=BLUE, label="Retry"),
        hud_button("Next", (260, -230), (200, 130), "Next", "icons/play", color=GREEN, label="Next"),
    ], extra=[{"type": "LevelStars", "stars": [ref("%s/Star%d" % (lc, i), "Image") for i in (1, 2, 3)],
               "earned": "icons/star", "empty": "icons/star_empty"}])
    failed = page("LevelFailedPage", "Level Failed", (900, 600), [
        text("Reason", (0, 50), (820, 130), "Mind the clock and the traffic, and try again.", font=38),
        hud_button("Home", (-240, -170), (200, 130), "Home", "icons/home", color=BLUE, label="Home"),
        hud_button("Retry", (0, -170), (200, 130), "Retry", "icons/retry", color=GREEN, label="Retry"),
        hud_button("More", (240, -170), (200, 130), "More", None, label="More", color=[0.45, 0.25, 0.7, 1]),
    ])
    pause = page("PausePage", "Paused", (900, 560), [
        hud_button("Resume", (0, 50), (360, 130), "Resume", "icons/play", color=GREEN, label="Resume"),
        hud_button("Retry", (-240, -140), (160, 130), "Retry", "icons/retry", color=BLUE, label="Retry"),
        hud_button("Home", (-80, -140), (160, 130), "Home", "icons/home", color=BLUE, label="Home"),
        hud_button("SoundOn", (80, -140), (160, 130), "SoundOn", "icons/sound_on", color=BLUE,
                   label="Sound"),
        hud_button("More", (240, -140), (160, 130), "More", None, label="More", color=[0.45, 0.25, 0.7, 1]),
    ])
    instruction = page("InstructionPage", "Your Task", (1150, 620), [
        text("Message", (0, 25), (1040, 330), "Drive the children safely.", font=40, min_font=24),
        button("Close", (0, -205), (320, 120), "UI_handlerScript", "OnButtonclick", arg="Close",
               label="Let's go!", color=GREEN),
    ])
    # The add-life popup looks like every other page: a veil, the page panel, a gold
    # title; it has no entry animation (it comes up while time stands still).
    addlife = {"name": "AddLifePopup", "active": False,
               "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 0.15], "raycastTarget": True}],
               "children": [
                   image("Panel", (0, PAGE_Y), (900, 520), sprite="ui/page", color=WHITE, sliced=True),
                   text("Title", (0, 190 + PAGE_Y), (820, 90), "Out of luck?", font=64, color=GOLD, bold=True),
                   text("Message", (0, 50 + PAGE_Y), (800, 120),
                        "Watch a video and get more time\nat the last safe spot.", font=40),
                   button("Close", (-200, -150 + PAGE_Y), (280, 120), "UI_handlerScript", "OnBtn_Click", arg="Close",
                          label="No thanks", color=BLUE),
                   button("Continue", (200, -150 + PAGE_Y), (280, 120), "UI_handlerScript", "OnBtn_Click",
                          arg="Continue", label="Continue", color=GREEN),
               ]}
    # Tutorial arrows point at: steering, accelerator, brake, gear slider, the control
    # switch, camera, clock, pause; each hangs from the corner of what it points at.
    arrow_at = [((250, 500), BL, "icons/arrow_down"), ((-140, 430), BR, "icons/arrow_down"),
                ((-330, 390), BR, "icons/arrow_down"),
                # Beside the slider: from above it would point at the gear buttons.
                ((-620, 190), BR, "icons/arrow_right"),
                ((90, 650), BL, "icons/arrow_down"), ((-95, -225), TR, "icons/arrow_up"),
                # Beside the clock: under it lies the task line.
                ((225, -75), TC, "icons/arrow_left"), ((95, -225), TL, "icons/arrow_up")]
    arrows = [image("Arrow%d" % i, p, (110, 110), sprite=sp, color=GOLD, active=(i == 0), anchor=a)
              for i, (p, a, sp) in enumerate(arrow_at)]
    tutorial = {"name": "TutorialPanel", "active": False,
                "components": [stretch(),
                               {"type": "TutorialScript", "Arrows": [ref("TutorialPanel/Arrow%d" % i) for i in range(8)],
                                "_Tutorialtext": ref("TutorialPanel/HintBox/Hint", "Text")},
                               {"type": "PopUpAnimationEffects", "PopUpObjects": []}],
                "children": arrows + [
                    # Left of the bus, which stands in the middle of the screen, a little
                    # above its middle: clear of the wheel and its arrow at 16:9 and 4:3 and
                    # of the bus at 4:3, where the bus is widest against the canvas. The OK
                    # button sits inside the box, under the words.
                    image("HintBox", (-400, 80), (480, 260), sprite="ui/panel", color=PANEL, sliced=True, children=[
                        text("Hint", (0, 50), (440, 130), " Steer to Move Around", font=40, bold=True, min_font=28)]),
                    button("OK", (-400, 80 - 70), (200, 90), "TutorialScript", "Onbuttonclick", arg="OK", label="OK",
                           color=GREEN, target="TutorialPanel"),
                ]}
    needle_bar = image("AIfollowBar", (0, -262), (640, 44), sprite="ui/bar_back", color=WHITE, sliced=True,
                       tag="NeedleBar", active=False, anchor=TC, children=[
                           image("Needle", (0, 0), (14, 66), color=[0.9, 0.15, 0.1, 1]),
                           image("Ideal", (0, 0), (120, 30), color=[0.2, 0.8, 0.3, 0.6]),
                           # Each word on a dark tab of its own: the village sky behind
                           # the bar is almost white.
                           image("NearTab", (-385, 0), (130, 48), sprite="ui/panel", color=PANEL, sliced=True,
                                 children=[text("Near", (0, 0), (120, 44), "Near", font=28, bold=True)]),
                           image("FarTab", (385, 0), (130, 48), sprite="ui/panel", color=PANEL, sliced=True,
                                 children=[text("Far", (0, 0), (120, 44), "Far", font=28, bold=True)])])
    # The traffic-light warning differs in shape as well as colour, and says what it means.
    red = image("RedSignal", (-262, -85), (110, 110), sprite="ui/octagon", color=[0.9, 0.12, 0.1, 1],
                active=False, anchor=TR, children=[
                    text("Word", (0, 0), (100, 50), "STOP", font=30, bold=True),
                    # On a dark tab: the label stands over the street.
                    image("LabelTab", (-150, 0), (190, 46), sprite="ui/panel", color=PANEL, sliced=True, children=[
                        text("Label", (0, 0), (170, 40), "Red light", font=26, bold=True, align="MiddleRight")])])
    green = image("Greensignal", (-262, -85), (100, 100), sprite="ui/circle", color=[0.15, 0.8, 0.3, 1],
                  active=False, anchor=TR, children=[
                      text("Word", (0, 2), (90, 50), "GO", font=32, bold=True, color=INK),
                      image("LabelTab", (-145, 0), (190, 46), sprite="ui/panel", color=PANEL, sliced=True, children=[
                          text("Label", (0, 0), (170, 40), "Green light", font=26, bold=True, align="MiddleRight")])])
    hud_children = [
        image("ClockBox", (0, -75), (300, 90), sprite="ui/panel", color=PANEL, sliced=True, anchor=TC),
        text("GameplayTimer", (0, -75), (300, 90), "00:00", font=60, color=GOLD, bold=True, anchor=TC),
        # The task line sits on its own backing so that it reads over a pale sky.
        image("GametaskBox", (0, -170), (1000, 72), sprite="ui/panel", color=PANEL, sliced=True, anchor=TC),
        text("Gametask", (0, -170), (970, 66), "", font=25, anchor=TC),
        {"name": "HUDbuttons", "components": [stretch()], "children": [
            hud_button("Pause", (95, -95), (130, 130), "Pause", "icons/pause", anchor=TL),
            hud_button("Instruction", (245, -95), (130, 130), "Instruction", None, label="?", anchor=TL),
            # The HUD swaps these two buttons' own pictures: a filled disc when the gear
            # is chosen, a ring when not; the letter on top keeps its colour. They sit
            # above the gear slider.
            gear_button("Drive", (-430, 425), "icons/drive", [0.15, 0.75, 0.3, 1], "ui/circle", anchor=BR),
            gear_button("Reverse", (-570, 425), "icons/reverse", [0.9, 0.3, 0.2, 1], "ui/ring", anchor=BR),
            button("Camera", (-95, -95), (130, 130), "CamaraSettings", "NextView", icon="icons/camera",
                   target="/CamaraParent", anchor=TR),
            red, green,
        ]},
        # The on-screen wheel or arrows, pedals and gear slider, with their own canvas.
        {"prefab": "CarControls"},
        needle_bar, instruction, tutorial, pause, failed, complete, addlife,
    ]
    handler = {
        "type": "UI_handlerScript",
        "GameplayTimer": ref("GameplayTimer", "Text"), "Gametask": ref("Gametask", "Text"),
        "go_HUDbuttons": ref("HUDbuttons"), "go_CarControls": ref("CarControls"),
        "go_instruction": ref("InstructionPage"), "go_tutorial": ref("TutorialPanel"),
        "go_AIfollowBar": ref("AIfollowBar"),
        "_goDrive": ref("HUDbuttons/Drive"), "_goReverce": ref("HUDbuttons/Reverse"),
        "SActivedrive": "ui/circle", "SActivereverse": "ui/circle",
        "SdisDrive": "ui/ring", "SdisReverse": "ui/ring",
        "RedSignal": ref("HUDbuttons/RedSignal"), "Greensignal": ref("HUDbuttons/Greensignal"),
        "_goPause": ref("PausePage"), "_SoundOn": ref("PausePage/SoundOn/Icon"),
        "soundButton": ["icons/sound_on", "icons/sound_off"], "sound": 1,
        "_goLevelfailed": ref("LevelFailedPage"), "mg_LifeObj": ref("AddLifePopup"),
        "go_Levelcompleted": ref(lc), "mtMyscore": ref(lc + "/Score", "Text"),
        "mtBestScore": ref(lc + "/Coins", "Text"),
        "_goStar1": ref(lc + "/Star1"), "_goStar2": ref(lc + "/Star2"), "_goStar3": ref(lc + "/Star3"),
        "_FailReason": ref("LevelFailedPage/Reason", "Text"),
    }
    return {"name": "HUD", "components": [{"type": "Canvas"}, handler], "children": hud_children}


def camera_rig(clear):
    seat = (-0.55, 2.15, 3.15)  # each bus's own driver's seat replaces it (CockpitSeat)
    return {"name": "CamaraParent", "tag": "CamaraParent",
            "components": [{"type": "CamaraSettings", "gPivot": ref("CamaraParent/Pivot"),
                            "gParentCAm": ref("CamaraParent"), "CockpitView": ref("CockpitCanvas/CockpitView", "Image"),
                            "go_Mirror": ref("CockpitCanvas/Mirror")},
                           {"type": "FollowCameraRig", "positionDamping": 12, "headingDamping": 5},
                           # Following a car: a higher chase view sees it over the roof.
                           {"type": "TailingChaseView", "chase": ref("CamaraParent/gTPS"),
                            "position": [0, 8.0, -15.5], "eulerAngles": [19, 0, 0]}],
            "children": [
                obj("Pivot", (0, 5.5, -15), rot=(14, 0, 0), comps=[
                    # Looking round from the driver's seat: only the cockpit view turns it on.
                    {"type": "CameraTouchMovementControl", "enabled": False, "targetPos": list(seat),
                     "yMinLimit": 2, "yMaxLimit": 35}], children=[
                    obj("Main Camera", tag="MainCamera", comps=[
                        {"type": "Camera", "fieldOfView": 58, "nearClipPlane": 0.1, "farClipPlane": 600,
                         "clearColor": clear},
                        {"type": "CameraRenderingScript"}, {"type": "AudioListener"}])]),
                obj("gTPS", (0, 5.5, -15), rot=(14, 0, 0), tag="gTPS"),
                obj("gFPS", seat, rot=(6, 0, 0), tag="gFPS"),
                obj("TopViewCamera", (0, 32, -4), rot=(80, 0, 0), tag="TopViewCamera"),
                obj("PPC", (9, 3.5, 8), rot=(12, 235, 0), tag="PPC", active=False),
                obj("RVC", (0, 5.0, 14), rot=(16, 180, 0), tag="RVC"),
                # The rear-view mirror's picture: the road behind the bus.
                obj("MirrorCamera", (0, 2.6, -7.5), rot=(4, 180, 0), comps=[
                    {"type": "Camera", "enabled": False, "fieldOfView": 35, "nearClipPlane": 0.5,
                     "farClipPlane": 250, "depth": 2, "clearColor": clear},
                    {"type": "ElementCamera", "element": ref("CockpitCanvas/Mirror/View")}]),
            ]}


def cockpit_canvas():
    # Under the car controls (which the cockpit view raises to 1), over the scene: the
    # speed in a small box between the wheel and the pedals (the bus's own dashboard is
    # the rest), and the mirror under the pause button.
    return {"name": "CockpitCanvas", "components": [
        {"type": "Canvas", "sortingOrder": 0},
        {"type": "Speedometer", "speedText": ref("CockpitCanvas/CockpitView/Speed", "Text"),
         "shownWith": ref("CockpitCanvas/CockpitView", "Image")}], "children": [
        {"name": "CockpitView", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
             "anchoredPosition": [0, 16], "sizeDelta": [320, 96]},
            {"type": "Image", "sprite": "ui/panel", "imageType": "Sliced", "color": [0.06, 0.07, 0.09, 0.85],
             "enabled": False, "raycastTarget": False}],
         "children": [text("Speed", (0, 0), (300, 80), "0 km/h", font=48, color=GOLD, bold=True)]},
        {"name": "Mirror", "tag": "gMirror", "active": False, "components": [
            rect((24 + 190, -(176 + 60)), (380, 120), anchor=TL),
            {"type": "Image", "sprite": "map/frame", "color": [0.2, 0.2, 0.22, 1], "imageType": "Sliced",
             "raycastTarget": False}],
         "children": [{"name": "View", "components": [rect((0, 0), (356, 96))]}]}]}


SOUNDS = [("audio_menu", "MenuMusic", "menu_music.wav", True, 0.7),
          ("audio_City", "CityMusic", "city_music.wav", True, 0.7),
          ("audio_Forest", "VillageMusic", "village_music.wav", True, 0.7),
          ("audio_loading", "LoadingMusic", "loading_music.wav", True, 0.7),
          ("audio_selectionPage", "SelectionPage", "selection_page.wav", False, 1.0),
          ("audio_levelSelection", "LevelSelection", "level_selection.wav", False, 1.0),
          ("audio_btn", "ButtonClick", "button_click.wav", False, 1.0),
          ("audio_levelWin", "LevelWin", "level_win.wav", False, 1.0),
          ("audio_levelFail", "LevelFail", "level_fail.wav", False, 1.0)]


def sound_manager():
    comp = {"type": "SoundManager"}
    children = []
    for field, name, clip, loop, vol in SOUNDS:
        comp[field] = ref("SoundManager/" + name)
        children.append({"name": name, "components": [
            {"type": "AudioSource", "clip": clip, "loop": loop, "volume": vol}]})
    return {"name": "SoundManager", "components": [comp], "children": children}


# ---------------------------------------------------------------- the minimap
MAP_SIZE = 280  # canvas units, square
MAP_ZOOM = 1.0  # map units per metre: the map shows 140 m each way
MAP_FOV = 90.0
MAP_HEIGHT = MAP_SIZE / 2 / MAP_ZOOM  # the map camera sees the same 140 m at 90 degrees
# What each kind of target looks like on the map: (sprite, tint, size in map units).
MARKERS = {
    "Slot": ("map/pin", [0.2, 0.55, 1.0, 1], 22),
    "Checkpoint": ("map/gate", [0.2, 0.9, 0.35, 1], 24),
    "Stop": ("map/pin", [1.0, 0.85, 0.1, 1], 22),
    "Drop": ("map/pin", [1.0, 0.5, 0.1, 1], 22),
    "StartLine": ("map/gate", [0.2, 0.9, 0.35, 1], 22),
    "FinishLine": ("map/pin", [0.95, 0.2, 0.2, 1], 24),
    "FollowAI": ("map/car", [0.75, 0.4, 0.95, 1], 22),
}


def map_targets(level_name, level):
    """(marker kind, path of the followed object) for every target of a level object:
    its bays, gates, stops and drop areas, start and finish lines and the car to follow.
    A marker shows while its object is in the world, so only the way still to go and
    only the level being played are drawn."""
    out = []
    for c in level["children"]:
        name = c["name"]
        base = "Levels/%s/%s" % (level_name, name)
        for kind in MARKERS:
            if name.startswith(kind) and not name.startswith("DropPoint"):
                sub = {"Stop": "/PickupArea", "Drop": "/DropArea", "FollowAI": "/AiCar"}.get(kind, "")
                out.append((kind, base + sub))
                break
    return out


def minimap(levels):
    """The heading-up minimap in the top-right corner, on its own canvas under the HUD's
    pages: the map camera's picture of the ground in a frame, the targets of every level
    and the bus's arrow in the middle. levels: [(scene name of the level object, level)]."""
    markers = []
    for lname, level in levels:
        for k, (kind, path) in enumerate(map_targets(lname, level)):
            sprite, tint, size = MARKERS[kind]
            markers.append({"name": "%s_%s%d" % (lname, kind, k), "components": [
                rect((0, 0), (size, size)),
                {"type": "Image", "sprite": sprite, "color": tint, "raycastTarget": False},
                {"type": "Blip", "mt_targetPosi": ref(path), "mb_lockRotation": kind != "FollowAI"}]})
    root = "MiniMapCanvas/MiniMap"
    return {"name": "MiniMapCanvas", "components": [{"type": "Canvas", "sortingOrder": -1}], "children": [
        {"name": "MiniMap", "components": [
            rect((-(24 + MAP_SIZE / 2), -(176 + MAP_SIZE / 2)), (MAP_SIZE, MAP_SIZE), anchor=(1, 1)),
            # The frame's rim reaches 12 units in and its opening has 20-unit corners
            # (map/frame at the canvas's scale): markers stay inside the opening.
            {"type": "MiniMap", "mf_zoomLevel": MAP_ZOOM, "mf_frameInset": 12, "mf_frameCorner": 20},
            {"type": "MapHandler", "_TargetPrefab": ref(root + "/Template"),
             "_PlayerUI": ref(root + "/Player"), "_BaseUI": ref(root + "/Base"),
             "_parentTransform": ref(root + "/Markers"),
             "_UIObjectsIndicatingEnemies": [ref(root + "/Markers/" + m["name"]) for m in markers]}],
         "children": [
             image("Base", (0, 0), (MAP_SIZE, MAP_SIZE), sprite="map/frame", color=WHITE, sliced=True),
             # The map's picture fills the frame's opening only: its square corners end
             # under the rim instead of poking out past the frame's rounded corners.
             {"name": "View", "components": [rect((0, 0), (MAP_SIZE - 24, MAP_SIZE - 24))]},
             {"name": "Markers", "components": [rect((0, 0), (0, 0))], "children": markers},
             {"name": "Player", "components": [
                 rect((0, 0), (30, 30)),
                 {"type": "Image", "sprite": "map/player", "color": [1.0, 0.82, 0.1, 1], "raycastTarget": False},
                 {"type": "Blip", "mb_lockScale": True}]},
             {"name": "Template", "active": False, "components": [
                 rect((0, 0), (22, 22)),
                 {"type": "Image", "sprite": "map/pin", "color": WHITE, "raycastTarget": False},
                 {"type": "Blip"}]},
         ]}]}


def map_camera():
    return {"name": "MapCamera", "position": [0, MAP_HEIGHT, 0], "rotation": [90, 0, 0], "components": [
        {"type": "Camera", "fieldOfView": MAP_FOV, "nearClipPlane": 1.0, "farClipPlane": MAP_HEIGHT + 20,
         "depth": 1, "clearColor": "#55606a"},
        {"type": "minimapcamara", "mfCamraHeight": MAP_HEIGHT, "_mfSpeed": 12,
         "_viewRect": ref("MiniMapCanvas/MiniMap/View")}]}
