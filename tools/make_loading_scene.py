#!/usr/bin/env python3
"""Writes data/scenes/LoadingScene.json: the scene every scene change passes through.
A full-screen page with the game's name, a progress bar and its percentage text, the
loading page behaviour that drives them, a camera and the sound manager (which plays
the loading music in this scene). Standard library only.

    python3 tools/make_loading_scene.py
"""
import json
import os

import genroot  # noqa: E402
from uiparts import NAVY, WHITE, YELLOW, full, rect  # noqa: E402

OUT = os.path.join(genroot.out_root(), "data", "scenes",
                   "LoadingScene.json")


def image(sprite, color, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def text(value, size, color=WHITE, style="Bold"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter",
            "fontStyle": style, "color": color}


def bus_picture():
    """A school bus drawn from a few rectangles, waiting above the bar."""
    glass = [0.55, 0.75, 0.9, 1]
    dark = [0.1, 0.1, 0.12, 1]
    parts = [
        ("Body", (0, 0), (560, 170), YELLOW, "ui/white", None),
        ("Bumper", (0, -92), (600, 18), dark, "ui/white", None),
        ("Door", (232, -10), (56, 120), [0.3, 0.4, 0.5, 1], "ui/white", None),
        ("Sign", (-40, 62), (220, 30), dark, "ui/white", None),
        ("WheelFront", (170, -95), (90, 90), dark, "ui/circle", None),
        ("WheelBack", (-170, -95), (90, 90), dark, "ui/circle", None),
    ]
    for i in range(5):
        parts.append((f"Window{i}", (-220 + i * 88, 10), (70, 58), glass, "ui/white", None))
    children = []
    for name, pos, size, color, sprite, kind in parts:
        extra = {"imageType": kind} if kind else {}
        children.append({"name": name, "components": [rect(pos, size), image(sprite, color,
                                                                              **extra)]})
    children.append({"name": "SignText", "components": [rect((-40, 62), (220, 30)),
                                                        text("SCHOOL BUS", 24, YELLOW)]})
    return {"name": "Bus", "components": [rect((0, -40), (600, 200))], "children": children}


def scene():
    page = {
        "name": "LoadingCanvas",
        "components": [
            {"type": "Canvas", "sortingOrder": 10},
            {"type": "LoadingPage",
             "_goProgressBar": {"ref": "LoadingCanvas/Bar/Fill", "component": "Image"},
             "_goLoadingText": {"ref": "LoadingCanvas/LoadingText", "component": "Text"}},
        ],
        "children": [
            {"name": "Background", "components": [full(), image("ui/white", NAVY)]},
            {"name": "Stripe", "components": [rect((0, 110), (1920, 24)),
                                              image("ui/white", YELLOW)]},
            {"name": "Title", "components": [rect((0, 300), (1400, 200)),
                                             text("SCHOOL RUN", 150, YELLOW)]},
            {"name": "Subtitle", "components": [rect((0, 190), (1400, 70)),
                                                text("Buckle up, the children are waiting",
                                                     44, WHITE, "Italic")]},
            bus_picture(),
            {"name": "Bar", "components": [rect((0, -260), (1200, 64)),
                                           image("ui/bar_back", [1, 1, 1, 0.9],
                                                 imageType="Sliced")],
             "children": [
                 {"name": "Fill", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                      "sizeDelta": [-16, -16]},
                     image("ui/bar_fill", YELLOW, imageType="Filled",
                           fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]},
             ]},
            # What the scene shows until the page's first frame puts its percentage there.
            {"name": "LoadingText", "components": [rect((0, -350), (900, 80)),
                                                   text("Loading...", 56)]},
        ],
    }
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
              "components": [{"type": "Camera", "clearColor": NAVY}]}
    return {"objects": [camera, page, {"prefab": "SoundManager"}]}


def main():
    with open(OUT, "w") as f:
        json.dump(genroot.marked(scene(), "make_loading_scene.py"), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
