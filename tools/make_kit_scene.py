#!/usr/bin/env python3
"""Writes data/scenes/KitStart.json: the game's first scene. It holds the ad-and-reward
kit's object (scheduler, adapter, configuration reader, rewards, games service, social
client), which lives through every later scene load, and the loading overlay shown
while the menu is awaited. Standard library only.

    python3 tools/make_kit_scene.py
"""
import json
import os

import genroot  # noqa: E402
from uiparts import NAVY, WHITE, YELLOW, rect  # noqa: E402

OUT = os.path.join(genroot.out_root(), "data", "scenes",
                   "KitStart.json")


def text(name, pos, size, value, font, colour, style="Bold"):
    return {"name": name, "components": [
        rect(pos, size),
        {"type": "Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
         "fontStyle": style, "color": colour}]}


loading = {
    "name": "Loading",
    "active": False,
    "components": [{"type": "Canvas", "sortingOrder": 900}],
    "children": [
        {"name": "Background", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [0, 0]},
            {"type": "Image", "sprite": "ui/white", "color": NAVY, "raycastTarget": True}]},
        text("Title", (0, 120), (1400, 200), "SCHOOL RUN", 150, YELLOW),
        text("Message", (0, -80), (1400, 90), "Loading...", 60, WHITE, "Italic"),
        # How far the wait for the menu has gone, so a slow server's wait is seen to move.
        {"name": "Bar", "components": [
            rect((0, -200), (1000, 48)),
            {"type": "Image", "sprite": "ui/bar_back", "color": [1, 1, 1, 0.9],
             "imageType": "Sliced", "raycastTarget": False}],
         "children": [{"name": "Fill", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [-12, -12]},
             {"type": "Image", "sprite": "ui/bar_fill", "color": YELLOW, "imageType": "Filled",
              "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0,
              "raycastTarget": False}]}]},
    ],
}

scene = {
    "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
         "components": [{"type": "Camera", "clearColor": NAVY}]},
        {
            "name": "Kit",
            "components": [
                {"type": "KeepAcrossScenes"},
                {"type": "AdManager", "Loading": {"ref": "Kit/Loading"},
                 "LoadingBar": {"ref": "Kit/Loading/Bar/Fill", "component": "Image"},
                 "Game_Category": "Driving", "WelcomeGiftReward": 250,
                 "RewardToWatchAnotherVideo": 50, "VideoRewardCoins": 50,
                 "VideoRewardType": "Coins"},
                {"type": "AdController"},
                {"type": "XMLReader"},
                {"type": "CallbacksController"},
                {"type": "PlayServicesController",
                 "UnlockAchievementsInLvls": [1, 5, 10, 15, 20, 25]},
                {"type": "FacebookController"},
                {"type": "AdManger_Int"},
            ],
            "children": [loading],
        },
        # The kit's popup pages (tools/make_kit_pages.py), kept across scenes with it.
        {"prefab": "KitPages"},
    ]
}

with open(OUT, "w") as f:
    json.dump(genroot.marked(scene, "make_kit_scene.py"), f, indent=1)
    f.write("\n")
