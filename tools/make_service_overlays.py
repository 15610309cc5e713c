#!/usr/bin/env python3
"""Writes the prefabs of the outside services' screens: data/prefabs/ServiceOverlay.json
(an ad, a rewarded video, a sign-in prompt, a leaderboard, a web page: a title, a body,
a countdown and two buttons over a shade) and data/prefabs/ServiceToast.json."""
import json
import pathlib

import genroot  # noqa: E402
from uiparts import full, rect, text  # noqa: E402

ROOT = pathlib.Path(genroot.out_root())
# The game's prefabs, and the copies the test scenes load from their own data folders.
OUTS = [ROOT / "data" / "prefabs"] + [ROOT / "tests" / "fixtures" / f / "prefabs"
                                      for f in ("kit", "gameplay")]


def button(name, pos, colour, method):
    return {
        "name": name,
        "components": [
            rect(pos, (420, 130)),
            {"type": "Image", "raycastTarget": True, "sprite": "ui/button",
             "color": list(colour), "imageType": "Sliced"},
            {"type": "Button", "onClick": [{"target": {"ref": "."},
                                            "component": "ServiceOverlay", "method": method}]},
        ],
        "children": [text("Label", (0, 0), (400, 110), "", 46, (0.1, 0.1, 0.1, 1), True)],
    }


overlay = {
    "name": "ServiceOverlay",
    "components": [
        {"type": "Canvas", "sortingOrder": 1000},
        {"type": "ServiceOverlay",
         "Title": {"ref": "Box/Title", "component": "Text"},
         "Body": {"ref": "Box/Body", "component": "Text"},
         "Countdown": {"ref": "Box/Countdown", "component": "Text"},
         "Ok": {"ref": "Box/Ok"},
         "OkLabel": {"ref": "Box/Ok/Label", "component": "Text"},
         "Cancel": {"ref": "Box/Cancel"},
         "CancelLabel": {"ref": "Box/Cancel/Label", "component": "Text"}},
    ],
    "children": [
        {"name": "Shade", "components": [
            full(), {"type": "Image", "sprite": "ui/white", "color": [0, 0, 0, 0.8],
                     "raycastTarget": True}]},
        {"name": "Box", "components": [
            rect((0, 0), (1300, 760)),
            {"type": "Image", "sprite": "ui/button", "imageType": "Sliced",
             "color": [0.13, 0.2, 0.34, 1], "raycastTarget": True}],
         "children": [
            text("Title", (0, 290), (1200, 110), "", 68, (0.96, 0.71, 0.0, 1), True),
            text("Body", (0, 70), (1200, 300), "", 44),
            text("Countdown", (0, -130), (1200, 80), "", 40, (0.8, 0.85, 0.95, 1)),
            button("Cancel", (-260, -280), (0.75, 0.78, 0.82, 1), "CancelClick"),
            button("Ok", (260, -280), (0.98, 0.7, 0.1, 1), "OkClick"),
         ]},
    ],
}

toast = {
    "name": "ServiceToast",
    "components": [
        {"type": "Canvas", "sortingOrder": 1001},
        {"type": "ServiceToast", "Message": {"ref": "Box/Message", "component": "Text"}},
    ],
    "children": [
        {"name": "Box", "components": [
            rect((0, 140), (1200, 110), (0.5, 0)),
            {"type": "Image", "sprite": "ui/button", "imageType": "Sliced",
             "color": [0.1, 0.1, 0.1, 0.85], "raycastTarget": False}],
         "children": [text("Message", (0, 0), (1160, 100), "", 40)]},
    ],
}

for out in OUTS:
    out.mkdir(parents=True, exist_ok=True)
    for name, doc in (("ServiceOverlay", overlay), ("ServiceToast", toast)):
        (out / f"{name}.json").write_text(json.dumps(genroot.marked(doc, "make_service_overlays.py"), indent=1) + "\n")
