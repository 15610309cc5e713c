#!/usr/bin/env python3
"""Writes data/prefabs/KitPages.json: the kit's popup pages on one canvas that lives for
the whole run (the first scene places it once): the rate and share prompts, the welcome
gift, the coins-added and pre-fail pages, the menu ad, the more-games strip, the social
strip, the web-view bridge, the exit prompt and the first-run full-screen switch.
Standard library only.

    python3 tools/make_kit_pages.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genroot  # noqa: E402
from uiparts import WHITE, YELLOW, full, rect, text  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "world"))
from common import ref  # noqa: E402

# The kit's pages are a lighter navy than the game's.
NAVY = [0.13, 0.2, 0.34, 1]
GREEN = [0.3, 0.75, 0.35, 1]
GREY = [0.75, 0.78, 0.82, 1]
DARK = [0.1, 0.1, 0.12, 1]
SHADE = [0, 0, 0, 0.7]
# Follow buttons in their platforms' colours.
SOCIAL = [("Facebook", "LIKE US", [0.23, 0.35, 0.6, 1]),
          ("Youtube", "SUBSCRIBE", [0.8, 0.1, 0.1, 1]),
          ("Twitter", "FOLLOW US", [0.11, 0.63, 0.95, 1]),
          ("Instagram", "FOLLOW US", [0.76, 0.21, 0.52, 1])]
# Coins each follow pays.
SOCIAL_REWARD = 100
MORE_GAMES_TILES = 3


# The page objects under the canvas, by behaviour: references are paths from the root.
PAGE_PATH = {"RatePage": "RatePage", "SharePage": "SharePage",
             "WelcomeGiftPage": "WelcomeGiftPage", "CoinsAddedPopUp": "CoinsAddedPopUp",
             "PreLFPage": "PreLFPage", "MenuAdPage": "MenuAdPage", "LCMoreGames": "LCMoreGames",
             "SocialBtnsController": "SocialBtns", "ExitPopUp": "ExitPopUp"}


def call(page, method, arg=None):
    c = {"target": {"ref": PAGE_PATH[page]}, "component": page, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, pos, label, colour, calls, size=(440, 130), font=48, active=True,
           anchor=(0.5, 0.5)):
    b = {"name": name,
         "components": [
             rect(pos, size, anchor),
             {"type": "Image", "raycastTarget": True, "sprite": "ui/button",
              "color": list(colour), "imageType": "Sliced"},
             {"type": "Button", "onClick": calls},
             {"type": "ButtonClickAnimation"}],
         "children": [text("Label", (0, 0), (size[0] - 20, size[1] - 20), label, font, DARK,
                           True)]}
    if not active:
        b["active"] = False
    return b


def close_button(page, pos=(450, 270), method="Close"):
    """A round close button in the panel's corner."""
    return {"name": "CloseBtn",
            "components": [
                rect(pos, (120, 120)),
                {"type": "Image", "raycastTarget": True, "sprite": "ui/circle",
                 "color": [0.85, 0.2, 0.2, 1]},
                {"type": "Button", "onClick": [call(page, method)]},
                {"type": "ButtonClickAnimation"}],
            "children": [{"name": "Icon", "components": [
                rect((0, 0), (70, 70)),
                {"type": "Image", "sprite": "icons/close", "color": WHITE,
                 "raycastTarget": False}]}]}


def panel(children, size=(1100, 680)):
    return {"name": "PopUp",
            "components": [rect((0, 0), size),
                           {"type": "Image", "sprite": "ui/button", "imageType": "Sliced",
                            "color": NAVY, "raycastTarget": True}],
            "children": children}


def shade():
    # Takes every touch the panel does not, so nothing under the page can be pressed.
    return {"name": "Shade", "components": [
        full(), {"type": "Image", "sprite": "ui/white", "color": SHADE,
                 "raycastTarget": True}]}


def page(name, behaviour, fields, children):
    comp = {"type": behaviour}
    comp.update(fields)
    return {"name": name, "components": [full(), comp], "children": [shade()] + children}


def rate_page():
    stars = []
    for i in range(5):
        x = -340 + i * 170
        stars.append({"name": f"Star{i + 1}",
                      "components": [
                          rect((x, 20), (150, 150)),
                          {"type": "Image", "sprite": "icons/star_empty", "color": WHITE,
                           "raycastTarget": True},
                          {"type": "Button", "onClick": [call("RatePage", "StarClick", i + 1)]}],
                      "children": [{"name": "Fill", "components": [
                          full(), {"type": "Image", "sprite": "icons/star", "color": YELLOW,
                                   "raycastTarget": False}]}]})
    return page("RatePage", "RatePage", {
        "PopUp": ref("RatePage/PopUp"),
        "FillStars": [ref(f"RatePage/PopUp/Star{i + 1}/Fill") for i in range(5)],
        "RateBtn": ref("RatePage/PopUp/RateBtn"),
        "ThankYouBtn": ref("RatePage/PopUp/ThankYouBtn"),
        "Desc": ref("RatePage/PopUp/Desc", "Text"),
    }, [panel([
        text("Title", (0, 250), (900, 100), "RATE US", 72, YELLOW, True),
        text("Desc", (0, 150), (1000, 100),
             "Enjoying the ride? Give it a few stars!", 44),
        *stars,
        button("RateBtn", (0, -220), "RATE NOW", GREEN, [call("RatePage", "RateClick")],
               active=False),
        button("ThankYouBtn", (0, -220), "THANK YOU", YELLOW,
               [call("RatePage", "ThankYouClick")], active=False),
        close_button("RatePage"),
    ])])


def share_page():
    return page("SharePage", "SharePage", {
        "PopUp": ref("SharePage/PopUp"), "CloseBtn": ref("SharePage/PopUp/CloseBtn"),
        "Desc": ref("SharePage/PopUp/Desc", "Text"),
    }, [panel([
        text("Title", (0, 230), (900, 100), "SHARE", 72, YELLOW, True),
        text("Desc", (0, 60), (1000, 200),
             "Tell your friends about School Run\nand earn coins for your next bus!", 44),
        button("ShareBtn", (0, -200), "SHARE", GREEN, [call("SharePage", "ShareClick")]),
        close_button("SharePage"),
    ])])


def welcome_gift_page():
    return page("WelcomeGiftPage", "WelcomeGiftPage", {
        "PopUp": ref("WelcomeGiftPage/PopUp"), "ClaimBtn": ref("WelcomeGiftPage/PopUp/ClaimBtn"),
        "Desc": ref("WelcomeGiftPage/PopUp/Desc", "Text"),
    }, [panel([
        text("Title", (0, 230), (900, 100), "WELCOME!", 80, YELLOW, True),
        {"name": "Coin", "components": [
            rect((0, 90), (140, 140)),
            {"type": "Image", "sprite": "icons/coin", "color": WHITE, "raycastTarget": False}]},
        text("Desc", (0, -50), (1000, 120),
             "The children are waiting at the stop.\nHere is a gift of coins for the road.", 40),
        button("ClaimBtn", (0, -220), "CLAIM", GREEN, [call("WelcomeGiftPage", "claimBtnClick")]),
        close_button("WelcomeGiftPage"),
    ])])


def coins_added_popup():
    return page("CoinsAddedPopUp", "CoinsAddedPopUp", {
        "PopUp": ref("CoinsAddedPopUp/PopUp"), "CloseBtn": ref("CoinsAddedPopUp/PopUp/CloseBtn"),
        "Desc": ref("CoinsAddedPopUp/PopUp/Desc", "Text"), "RewardDesc": ref("CoinsAddedPopUp/PopUp/RewardDesc", "Text"),
    }, [panel([
        text("Title", (0, 230), (900, 100), "COINS ADDED", 72, YELLOW, True),
        text("Desc", (0, 110), (1000, 80), "", 48),
        text("RewardDesc", (0, 10), (1000, 80), "", 52, YELLOW, True),
        button("WatchVideoBtn", (0, -200), "WATCH FOR MORE", GREEN,
               [call("CoinsAddedPopUp", "WatchVideoClick")], size=(560, 130)),
        close_button("CoinsAddedPopUp"),
    ])])


def pre_fail_page():
    return page("PreLFPage", "PreLFPage", {
        "PopUp": ref("PreLFPage/PopUp"), "CloseBtn": ref("PreLFPage/PopUp/CloseBtn"),
        "Desc": ref("PreLFPage/PopUp/Desc", "Text"),
        "WatchToContinueBtn": ref("PreLFPage/PopUp/WatchToContinueBtn"),
        "ContinueBtn": ref("PreLFPage/PopUp/ContinueBtn"),
    }, [panel([
        text("Title", (0, 230), (900, 100), "OOPS!", 80, YELLOW, True),
        text("Desc", (0, 70), (1000, 120), "", 64, WHITE, True),
        button("WatchToContinueBtn", (0, -200), "WATCH TO CONTINUE", GREEN,
               [call("PreLFPage", "WatchVideoBtnClick")], size=(720, 130)),
        button("ContinueBtn", (0, -200), "CONTINUE", YELLOW,
               [call("PreLFPage", "ContinueBtnClick")], active=False),
        close_button("PreLFPage"),
    ])])


def menu_ad_page():
    return {"name": "MenuAdPage",
            "components": [full(), {"type": "MenuAdPage",
                                    "MenuAdImg": ref("MenuAdPage/MenuAdImg", "Image"),
                                    "CloseBtn": ref("MenuAdPage/CloseBtn")}],
            "children": [
                {"name": "Shade", "components": [
                    full(), {"type": "Image", "sprite": "ui/white", "color": [0, 0, 0, 1],
                             "raycastTarget": True}]},
                {"name": "MenuAdImg", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                     "sizeDelta": [-80, -80]},
                    {"type": "Image", "sprite": None, "color": [1, 1, 1, 0],
                     "preserveAspect": True, "raycastTarget": True},
                    {"type": "Button", "onClick": [call("MenuAdPage", "MenuAdClick")]}]},
                close_button("MenuAdPage", pos=(-90, -90)) | {"components": [
                    rect((-90, -90), (120, 120), (1, 1)),
                    {"type": "Image", "raycastTarget": True, "sprite": "ui/circle",
                     "color": [0.85, 0.2, 0.2, 1]},
                    {"type": "Button", "onClick": [call("MenuAdPage", "Close")]},
                    {"type": "ButtonClickAnimation"}]},
            ]}


def more_games_strip():
    tiles = []
    for i in range(MORE_GAMES_TILES):
        tiles.append({"name": f"Tile{i}",
                      "components": [
                          rect((0, -25), (360, 220)),
                          {"type": "Image", "sprite": None, "color": WHITE,
                           "preserveAspect": True, "raycastTarget": True},
                          {"type": "Button", "onClick": [call("LCMoreGames", "MGBtnClick", i)]}]})
    return {"name": "LCMoreGames",
            # Beside the level-complete page, clear of its buttons.
            "components": [rect((-230, 20), (400, 380), (1, 0.5)),
                           {"type": "Image", "sprite": "ui/button", "imageType": "Sliced",
                            "color": NAVY, "raycastTarget": True},
                           {"type": "LCMoreGames",
                            "MGList": [ref(f"LCMoreGames/Tile{i}") for i in range(MORE_GAMES_TILES)]}],
            "children": [text("Title", (0, 135), (300, 60), "MORE GAMES", 40, YELLOW, True),
                         *tiles,
                         close_button("LCMoreGames", pos=(180, 170))]}


def social_strip():
    buttons = []
    fields = {}
    for name, label, colour in SOCIAL:
        short = "FB" if name == "Facebook" else name
        b = button(f"{name}Btn", (0, 0), label, colour,
                   [call("SocialBtnsController", f"{name}BtnClick")], size=(540, 130), font=42,
                   active=False)
        b["children"][0]["components"][1]["color"] = WHITE
        b["children"][0]["components"][0] = rect((-80, 0), (340, 110))
        b["children"].append({"name": "Coin", "components": [
            rect((130, 0), (56, 56)),
            {"type": "Image", "sprite": "icons/coin", "color": WHITE, "raycastTarget": False}]})
        b["children"].append(text("Coins", (205, 0), (90, 60), "", 36, YELLOW, True))
        buttons.append(b)
        fields[f"{name}Btn"] = ref(f"SocialBtns/{name}Btn")
        fields[f"{short}CoinsTxt"] = ref(f"SocialBtns/{name}Btn/Coins", "Text")
        fields[f"{short}RewardCoins"] = SOCIAL_REWARD
    # Shown only when the kit asks for it, so the strip waits switched off.
    strip = {"name": "SocialBtns",
             # Left of the main menus' middle, where neither menu has a button.
             "components": [rect((300, -40), (540, 130), (0, 0.5)),
                            {"type": "SocialBtnsController", "enabled": False, **fields}],
             "children": buttons}
    return strip


def exit_prompt():
    return {"name": "ExitPopUp",
            "components": [full(), {"type": "ExitPopUp", "ExitInNoNet": ref("ExitPopUp/ExitInNoNet"),
                                    "PopUp": ref("ExitPopUp/ExitInNoNet/PopUp"),
                                    "YesBtn": ref("ExitPopUp/ExitInNoNet/PopUp/YesBtn"),
                                    "NoBtn": ref("ExitPopUp/ExitInNoNet/PopUp/NoBtn")}],
            "children": [{"name": "ExitInNoNet", "components": [full()], "children": [
                shade(),
                panel([
                    text("Title", (0, 170), (900, 100), "EXIT", 72, YELLOW, True),
                    text("Question", (0, 40), (1000, 100), "Do you really want to quit?", 48),
                    button("YesBtn", (-230, -150), "YES", GREY, [call("ExitPopUp", "YesClick")],
                           size=(380, 130)),
                    button("NoBtn", (230, -150), "NO", GREEN, [call("ExitPopUp", "NoClick")],
                           size=(380, 130)),
                ], size=(1000, 520)),
            ]}]}


def prefab():
    return {
        "name": "KitPages",
        "components": [{"type": "Canvas", "sortingOrder": 950},
                       {"type": "KeepAcrossScenes"},
                       {"type": "FullScreenController"}],
        "children": [
            {"name": "WebViewController", "components": [{"type": "WebViewController"}]},
            social_strip(),
            more_games_strip(),
            menu_ad_page(),
            rate_page(),
            share_page(),
            coins_added_popup(),
            pre_fail_page(),
            welcome_gift_page(),
            exit_prompt(),
        ],
    }


def main():
    with open(genroot.out_path("data", "prefabs", "KitPages.json"), "w") as f:
        f.write(json.dumps(genroot.marked(prefab(), "make_kit_pages.py"), indent=1) + "\n")


if __name__ == "__main__":
    main()
