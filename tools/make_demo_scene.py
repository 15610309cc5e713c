#!/usr/bin/env python3
"""Writes data/scenes/Demo.json: a street with buildings, trees, a school bus made of
boxes, a sun with shadows and fog. Run from anywhere; standard library only."""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "world"))
from common import mesh  # noqa: E402  (the scene generators' one material helper)

import genroot  # noqa: E402

DATA = os.path.join(genroot.out_root(), "data")
OUT = os.path.join(DATA, "scenes", "Demo.json")
PREFAB = os.path.join(DATA, "prefabs", "CarControls.json")
WITH_DRIVER = True


def obj(name, pos, scale=(1, 1, 1), rot=None, comps=None, children=None, layer=None):
    o = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in scale]}
    if rot:
        o["rotation"] = list(rot)
    if layer is not None:
        o["layer"] = layer
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def box(name, pos, scale, color, **kw):
    return obj(name, pos, scale, comps=[mesh("Box", color, **kw)])


def school_bus():
    """A school bus about 11 m long, 2.5 m wide, 3.2 m tall; its origin is on the road
    between the wheels, facing +Z."""
    yellow, black, glass = "#f4b400", "#1c1c1c", "#2c3e50"
    parts = []
    L, W = 11.0, 2.5
    parts.append(box("Body", (0, 1.75, 0), (W, 2.3, L), yellow))
    parts.append(box("Roof", (0, 3.0, -0.2), (W - 0.2, 0.2, L - 0.6), "#f7c948"))
    parts.append(box("Hood", (0, 1.25, L / 2 + 0.6), (W - 0.3, 1.1, 1.2), yellow))
    parts.append(box("Skirt", (0, 0.7, 0), (W + 0.02, 0.25, L + 0.02), black))
    for side, x in (("L", -W / 2 - 0.01), ("R", W / 2 + 0.01)):
        parts.append(box("Stripe" + side, (x, 1.55, 0), (0.03, 0.1, L), black))
        parts.append(box("Stripe2" + side, (x, 1.95, 0), (0.03, 0.08, L), black))
        for i in range(7):
            z = -L / 2 + 1.2 + i * 1.35
            parts.append(box("Window%s%d" % (side, i), (x, 2.45, z), (0.04, 0.75, 1.1), glass))
    parts.append(box("Windshield", (0, 2.4, L / 2 + 0.01), (W - 0.3, 0.95, 0.04), glass))
    parts.append(box("RearWindow", (0, 2.45, -L / 2 - 0.01), (W - 0.6, 0.7, 0.04), glass))
    # "SCHOOL BUS" plates above the windscreen and on the back, raised over the roof line.
    sign = "sprites/bus/school_bus_sign.png"
    parts.append(box("SignFront", (0, 3.22, L / 2 - 0.05), (2.0, 0.38, 0.06), "#ffffff", texture=sign))
    parts.append(box("SignBack", (0, 3.22, -L / 2 + 0.05), (2.0, 0.38, 0.06), "#ffffff", texture=sign))
    parts.append(box("Grille", (0, 1.2, L / 2 + 1.21), (1.4, 0.6, 0.04), "#333333"))
    parts.append(box("Bumper", (0, 0.75, L / 2 + 1.25), (W, 0.25, 0.2), black))
    parts.append(box("RearBumper", (0, 0.75, -L / 2 - 0.1), (W, 0.25, 0.2), black))
    for side, x in (("L", -0.85), ("R", 0.85)):
        parts.append(box("Headlight" + side, (x, 1.35, L / 2 + 1.22), (0.35, 0.25, 0.04), "#fffbe0",
                         emissive="#c8c090"))
        parts.append(box("Taillight" + side, (x, 1.2, -L / 2 - 0.02), (0.3, 0.3, 0.04), "#c0392b",
                         emissive="#601010"))
        parts.append(box("Warning" + side, (x, 2.95, L / 2 - 0.1), (0.25, 0.2, 0.06), "#e74c3c",
                         emissive="#802020"))
    parts.append(obj("StopSign", (-W / 2 - 0.35, 1.9, L / 2 - 2.2), (0.55, 0.04, 0.55), rot=(0, 0, 90),
                     comps=[mesh("Cylinder", "#c0392b")]))
    wheel_z = (L / 2 - 1.6, -L / 2 + 2.2)
    for i, z in enumerate(wheel_z):
        for side, x in (("L", -W / 2 + 0.15), ("R", W / 2 - 0.15)):
            parts.append(obj("Wheel%s%d" % (side, i), (x, 0.5, z), (1.0, 0.4, 1.0), rot=(0, 0, 90),
                             comps=[mesh("Cylinder", "#141414")],
                             children=[obj("Hub", (0, 0.02 if side == "R" else -0.02, 0), (0.5, 1.02, 0.5),
                                           comps=[mesh("Cylinder", "#9aa0a6")])]))
    bus = obj("SchoolBus", (2.2, 0, 0), children=parts, layer="Player")
    bus["tag"] = "Player"
    bus["components"] = [
        {"type": "Rigidbody", "mass": 4000, "centerOfMass": [0, 0.6, 0]},
        {"type": "BoxCollider", "center": [0, 1.75, 0.5], "size": [2.5, 2.3, 12.2]},
        {"type": "VehicleController", "topSpeed": 60, "reverseSpeed": 20, "motorForce": 14000,
         "brakeForce": 30000, "maxSteerAngle": 35, "wheelRadius": 0.5},
    ]
    return bus


def street(rng):
    objs = []
    objs.append(obj("Ground", (0, -0.05, 0), (600, 0.1, 600),
                    comps=[mesh("Box", "#6aa84f", shadows=False), {"type": "BoxCollider"}]))
    objs.append(box("Road", (0, 0.01, 60), (9, 0.02, 400), "#3d3d3d", shadows=False))
    objs.append(box("CrossRoad", (0, 0.011, 45), (400, 0.02, 9), "#3d3d3d", shadows=False))
    for i in range(40):
        z = -120 + i * 10
        if 38 < z < 52:
            continue
        objs.append(box("Dash%d" % i, (0, 0.03, z), (0.18, 0.02, 3.0), "#f0f0f0", shadows=False))
    for x in (-4.3, 4.3):
        objs.append(box("EdgeLine%+d" % x, (x, 0.03, 60), (0.12, 0.02, 400), "#e6d36b", shadows=False))
    # Pavements with kerbs on both sides.
    for side, x in (("L", -7.5), ("R", 7.5)):
        objs.append(box("Pavement" + side, (x, 0.1, 60), (6, 0.2, 400), "#9f9f98", shadows=False))
        objs.append(box("Kerb" + side, (x + (1 if x < 0 else -1) * 3, 0.12, 60), (0.25, 0.24, 400), "#8d8d87",
                        shadows=False))
    # Zebra crossing before the junction.
    for i in range(7):
        objs.append(box("Zebra%d" % i, (-3.6 + i * 1.2, 0.03, 36), (0.6, 0.02, 3.0), "#f5f5f5", shadows=False))
    # Buildings along both sides, with rows of windows on the street side.
    palette = ["#d9a066", "#c7b299", "#a9c2d8", "#e0c9a6", "#b5838d", "#9db4a0", "#e8e2d0", "#cf8f6b"]
    n = 0
    for side in (-1, 1):
        z = -40.0
        while z < 200:
            w = rng.uniform(10, 18)
            d = rng.uniform(10, 16)
            h = rng.choice([7, 9, 12, 15, 19, 24])
            if 30 < z + w / 2 and z - w / 2 < 60:
                z += w + 4
                continue
            x = side * (12 + d / 2)
            color = rng.choice(palette)
            children = []
            face = -side * (d / 2 + 0.03)
            floors = int(h // 3.2)
            cols = max(2, int(w // 3.0))
            for f in range(floors):
                for c in range(cols):
                    wz = -w / 2 + (c + 0.5) * (w / cols)
                    children.append(obj("W%d_%d" % (f, c), (face / 1.0, -h / 2 + 2.0 + f * 3.2, wz),
                                        (0.04, 1.5, min(1.6, w / cols - 0.8)),
                                        comps=[mesh("Box", "#34495e", shadows=False)]))
            b = obj("Building%d" % n, (x, h / 2, z + w / 2), (1, 1, 1), children=[
                obj("Block", (0, 0, 0), (d, h, w), comps=[mesh("Box", color), {"type": "BoxCollider"}]),
                obj("Roof", (0, h / 2 + 0.15, 0), (d + 0.4, 0.3, w + 0.4), comps=[mesh("Box", "#7f7f7f")]),
            ] + [dict(c, position=[c["position"][0], c["position"][1], c["position"][2]]) for c in children])
            objs.append(b)
            n += 1
            z += w + rng.uniform(3, 6)
    # Trees on the pavements.
    for side in (-1, 1):
        for i in range(14):
            z = -30 + i * 14 + (3 if side > 0 else 0)
            if 32 < z < 58:
                continue
            x = side * 9.2
            objs.append(obj("Tree%d_%d" % (side, i), (x, 0, z), children=[
                obj("Trunk", (0, 1.2, 0), (0.35, 2.4, 0.35), comps=[mesh("Cylinder", "#6d4c2f")]),
                obj("Crown", (0, 3.4, 0), (2.6, 2.8, 2.6), comps=[mesh("Sphere", "#3f7f3a")]),
            ]))
    # A street lamp and a bus stop sign near the bus.
    objs.append(obj("BusStop", (5.6, 0, 8), children=[
        obj("Pole", (0, 1.4, 0), (0.12, 2.8, 0.12), comps=[mesh("Cylinder", "#555555")]),
        obj("Sign", (0, 2.9, 0), (0.05, 0.6, 0.6), comps=[mesh("Box", "#2e86c1")]),
    ]))
    # Two parked cars.
    for i, (x, z, col) in enumerate(((-2.2, 22, "#c0392b"), (-2.2, -14, "#2980b9"))):
        objs.append(obj("Car%d" % i, (x, 0, z), children=[
            obj("Body", (0, 0.75, 0), (1.8, 0.8, 4.2), comps=[mesh("Box", col)]),
            obj("Cabin", (0, 1.45, -0.2), (1.6, 0.6, 2.2), comps=[mesh("Box", "#2c3e50")]),
        ] + [obj("Wheel%d" % k, (wx, 0.35, wz), (0.7, 0.25, 0.7), rot=(0, 0, 90),
                 comps=[mesh("Cylinder", "#151515")])
             for k, (wx, wz) in enumerate(((-0.85, 1.4), (0.85, 1.4), (-0.85, -1.4), (0.85, -1.4)))]))
    return objs


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite, color="#ffffff", **extra):
    c = {"type": "Image", "sprite": sprite, "color": color}
    c.update(extra)
    return c


def text(value, size, color="#ffffff", align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def ui(name, anchor, pos, size, comps, children=None):
    o = {"name": name, "components": [rect(anchor, pos, size)] + comps}
    if children:
        o["children"] = children
    return o


def round_button(name, anchor, pos, icon, tint, size=130):
    return ui(name, anchor, pos, (size, size), [image("ui/circle", tint), {"type": "Button"}],
              [ui("Icon", (0.5, 0.5), (0, 4), (size * 0.62, size * 0.62), [image("icons/" + icon)])])


def hud_button(name, anchor, pos, icon, size=130):
    """The level HUD's button: an orange rounded square with a white icon, so the demo
    street looks like a level."""
    return ui(name, anchor, pos, (size, size), [image("ui/button", "#fab31a", imageType="Sliced"), {"type": "Button"}],
              [ui("Icon", (0.5, 0.5), (0, 0), (size * 0.62, size * 0.62), [image("icons/" + icon)])])


def gear_button(name, anchor, pos, icon, tint, sprite):
    """The level HUD's gear button: a white disc (chosen) or ring with a coloured letter."""
    return ui(name, anchor, pos, (130, 130), [image(sprite, "#fffffff2"), {"type": "Button"}],
              [ui("Icon", (0.5, 0.5), (0, 0), (80, 80), [image("icons/" + icon, tint)])])


def hud():
    """The driving HUD, laid out on the 1920x1080 reference."""
    TL, TR, BL, BR, TC = (0, 1), (1, 1), (0, 0), (1, 0), (0.5, 1)
    top = [
        hud_button("Pause", TL, (95, -95), "pause"),
        hud_button("Sound", TL, (245, -95), "sound_on"),
        ui("Clock", TC, (0, -90), (380, 120), [image("ui/panel", imageType="Sliced")], [
            ui("Time", (0.5, 0.5), (0, 0), (360, 110), [text("01:45", 64, "#ffcc26", bold=True)]),
        ]),
        ui("Level", TC, (0, -185), (600, 60), [text("Level 3 - Pick up the children", 36, "#ffffff")]),
        ui("Coins", TR, (-190, -90), (300, 100), [image("ui/panel", imageType="Sliced")], [
            ui("CoinIcon", (0, 0.5), (55, 0), (80, 80), [image("icons/coin")]),
            ui("Amount", (0.5, 0.5), (40, 0), (180, 90), [text("1250", 52, "#ffe066", "MiddleLeft", True)]),
        ]),
        ui("Stars", TR, (-190, -185), (300, 80), [], [
            ui("Star%d" % i, (0.5, 0.5), (-85 + i * 85, 0), (80, 80),
               [image("icons/star" if i < 2 else "icons/star_empty")]) for i in range(3)]),
        hud_button("Camera", TR, (-95, -300), "camera"),
    ]
    def gear_calls(reverse):
        gear = {"ref": "CarControls/Gear"}
        return [{"target": gear, "component": "GearSlider", "method": "SetReverse", "arg": reverse},
                {"target": gear, "component": "GearSlider", "method": "ApplyGear"}]

    drive = gear_button("Drive", BR, (-670, 270), "drive", "#26bf4d", "ui/circle")
    drive["components"][-1]["onClick"] = gear_calls(False)
    reverse = gear_button("Reverse", BR, (-670, 130), "reverse", "#e64d33", "ui/ring")
    reverse["components"][-1]["onClick"] = gear_calls(True)
    top += [
        drive,
        reverse,
        ui("Gauge", TC, (0, -255), (520, 44), [image("ui/bar_back", imageType="Sliced")], [
            ui("Fill", (0.5, 0.5), (0, 0), (508, 32),
               [image("ui/bar_fill", "#40c057", imageType="Filled", fillMethod="Horizontal", fillAmount=0.65)]),
        ]),
        ui("Hint", TC, (0, -330), (900, 70), [text("Drive to the bus stop", 44, "#ffffff", bold=True)]),
    ]
    return [
        {"name": "HUD", "components": [{"type": "Canvas", "sortingOrder": 0}], "children": top},
        {"name": "CarControls", "prefab": "CarControls"},
    ]


def car_controls(with_driver=True):
    """The on-screen driving controls prefab: wheel or arrows, pedals, gear slider and the
    button that switches between wheel and arrows."""
    BL, BR = (0, 0), (1, 0)

    def drive_button(name, anchor, pos, size, role, comps):
        return ui(name, anchor, pos, size, comps + [{"type": "DriveButton", "role": role}])

    children = [
        ui("SteeringWheel", BL, (250, 250), (380, 380), [], [
            ui("Wheel", (0.5, 0.5), (0, 0), (380, 380),
               [image("controls/steering_wheel"), {"type": "SteeringWheelControl", "maxAngle": 200}]),
        ]),
        {"name": "Arrows", "active": False, "components": [rect(BL, (250, 200), (420, 200))], "children": [
            drive_button("Left", (0, 0.5), (90, 0), (170, 170), "SteerLeft",
                         [image("ui/circle", "#495057")]),
            drive_button("Right", (1, 0.5), (-90, 0), (170, 170), "SteerRight",
                         [image("ui/circle", "#495057")]),
        ]},
        drive_button("Brake", BR, (-330, 190), (150, 260), "Brake", [image("controls/pedal_brake")]),
        drive_button("Gas", BR, (-140, 210), (120, 300), "Gas", [image("controls/pedal_gas")]),
        ui("Gear", BR, (-500, 190), (90, 240), [image("controls/gear_track"),
                                                {"type": "GearSlider", "knob": {"ref": "Gear/Knob"}}], [
            ui("Knob", (0.5, 0.5), (0, 80), (96, 96), [image("controls/gear_knob", raycastTarget=False)]),
        ]),
    ]
    # Arrow icons sit on the round buttons.
    for b in children[1]["children"]:
        b["children"] = [ui("Icon", (0.5, 0.5), (0, 4), (100, 100),
                            [image("icons/arrow_" + b["name"].lower(), raycastTarget=False)])]
    change = round_button("ChangeControl", BL, (90, 520), "steering", "#1c7ed6", 110)
    comps = [{"type": "Canvas", "sortingOrder": 1}]
    if with_driver:
        change["components"][-1]["onClick"] = [
            {"target": {"ref": "."}, "component": "OnScreenDriveControls", "method": "ChangeControl"}]
        comps.append({"type": "OnScreenDriveControls", "wheel": {"ref": "SteeringWheel/Wheel"},
                      "gas": {"ref": "Gas"}, "brake": {"ref": "Brake"}, "left": {"ref": "Arrows/Left"},
                      "right": {"ref": "Arrows/Right"}, "gearSlider": {"ref": "Gear"},
                      "wheelGroup": {"ref": "SteeringWheel"}, "arrowGroup": {"ref": "Arrows"}})
    children.append(change)
    return {"name": "CarControls", "components": comps, "children": children}


def main():
    rng = random.Random(7)
    objects = [
        # The camera hangs behind the bus from a rig that follows it.
        obj("CamaraParent", (2.2, 0, 0), comps=[{"type": "FollowCameraRig"}], children=[
            obj("Main Camera", (-4.2, 4.4, -15.5), rot=(10, 14, 0), comps=[
                {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 700,
                 "clearColor": "#5d9bd5"}])]),
        obj("Sun", (0, 50, 0), rot=(48, -35, 0), comps=[
            {"type": "Light", "color": "#fff4e0", "intensity": 0.85, "shadows": "Soft",
             "shadowStrength": 0.7, "shadowDistance": 90}]),
        obj("Look", (0, 0, 0), comps=[
            {"type": "RenderSettings", "ambientSky": "#7d93ad", "ambientGround": "#4d4a42",
             "fog": True, "fogColor": "#c9dcec", "fogStart": 80, "fogEnd": 520,
             "skyGradient": True, "horizonColor": "#c9dcec"}]),
    ]
    objects[0]["tag"] = "CamaraParent"
    objects[0]["children"][0]["tag"] = "MainCamera"
    objects += street(rng)
    objects.append(school_bus())
    objects += hud()
    doc = {"objects": objects}
    with open(OUT, "w") as f:
        json.dump(genroot.marked(doc, "make_demo_scene.py"), f, indent=1)
        f.write("\n")
    with open(PREFAB, "w") as f:
        json.dump(genroot.marked(car_controls(WITH_DRIVER), "make_demo_scene.py"), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
