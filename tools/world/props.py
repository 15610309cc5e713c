"""Figures, buses, traffic cars, traffic lights and the level markers."""
import math
from common import (BLACK, CLOTHES, GLASS, SKIN, WHITE, YELLOW, box, mesh, obj, ref, shape, trigger)

CHILD_ANIMATOR = {"type": "Animator", "controller": "Child"}
SIGN = "sprites/bus/school_bus_sign.png"


HAIR = ["#3b2a1a", "#1a1a1a", "#b8883a", "#6b3a1a", "#2a1a10"]
SHOE = "#262626"


def child_figure(name, pos, look, comps=None, active=None, rot=None):
    """A child about 1.3 m tall with a school bag, facing +Z. Limbs hang from their joints
    along -Y so the animator's poses swing them; `look` picks skin, hair, clothes and bag
    from the palette. Rounded parts are capsules and spheres, which the renderer draws
    coarser when the child is small on screen."""
    skin = SKIN[look % len(SKIN)]
    shirt = CLOTHES[look % len(CLOTHES)]
    trousers = ["#2c3e70", "#4a4a4a", "#6d4c2f", "#1f2f4f"][look % 4]
    bag = CLOTHES[(look + 2) % len(CLOTHES)]
    hair = HAIR[look % len(HAIR)]

    def arm(side, x):
        return obj(side + "Arm", (x, 0.44, 0), children=[
            shape("Capsule", "Sleeve", (0, -0.12, 0), (0.1, 0.13, 0.1), shirt),
            shape("Capsule", "Forearm", (0, -0.33, 0), (0.085, 0.13, 0.085), skin)])

    def leg(side, x):
        return obj(side + "Leg", (x, 0, 0), children=[
            shape("Capsule", "Leg", (0, -0.28, 0), (0.13, 0.28, 0.13), trousers),
            shape("Box", "Shoe", (0, -0.58, 0.04), (0.13, 0.07, 0.22), SHOE, shadows=False)])

    parts = [
        obj("Hips", (0, 0.62, 0), children=[
            shape("Box", "Shorts", (0, 0.0, 0), (0.32, 0.16, 0.2), trousers),
            obj("Body", (0, 0.0, 0), children=[
                shape("Capsule", "Shirt", (0, 0.25, 0), (0.34, 0.25, 0.22), shirt),
                shape("Box", "Bag", (0, 0.27, -0.17), (0.28, 0.32, 0.13), bag),
                obj("Head", (0, 0.5, 0), children=[
                    shape("Sphere", "Face", (0, 0.14, 0), (0.26, 0.28, 0.26), skin),
                    shape("Sphere", "Hair", (0, 0.2, -0.025), (0.28, 0.2, 0.27), hair),
                    shape("Box", "EyeL", (-0.055, 0.16, 0.12), (0.035, 0.045, 0.01), "#1a1a1a", shadows=False),
                    shape("Box", "EyeR", (0.055, 0.16, 0.12), (0.035, 0.045, 0.01), "#1a1a1a", shadows=False)]),
                arm("Left", -0.22),
                arm("Right", 0.22),
            ]),
            leg("Left", -0.085),
            leg("Right", 0.085),
        ]),
    ]
    return obj(name, pos, rot=rot, comps=[dict(CHILD_ANIMATOR)] + (comps or []), children=parts,
               active=active)


# The ten buses: (name, body colour, stripe colour, length, width, height, wheelbase
# fraction, tuning). Tuning: top speed km/h, motor force N, brake force N, steer angle,
# mass kg.
BUSES = [
    ("Bus01", YELLOW, BLACK, 10.0, 2.45, 3.0, dict(top=55, motor=14000, brake=30000, steer=36, mass=4000)),
    ("Bus02", "#f7c02a", BLACK, 8.0, 2.3, 2.8, dict(top=62, motor=12000, brake=26000, steer=40, mass=3000)),
    ("Bus03", "#f0a500", BLACK, 12.0, 2.55, 3.2, dict(top=52, motor=17000, brake=34000, steer=33, mass=5200)),
    ("Bus04", YELLOW, "#1f3a93", 10.5, 2.5, 3.1, dict(top=58, motor=15000, brake=31000, steer=35, mass=4300)),
    ("Bus05", "#ffd23f", "#7b1e1e", 9.0, 2.4, 2.9, dict(top=60, motor=13500, brake=29000, steer=38, mass=3500)),
    ("Bus06", "#e8a317", BLACK, 11.0, 2.5, 3.3, dict(top=56, motor=16500, brake=33000, steer=34, mass=4800)),
    ("Bus07", "#f4b400", "#145a32", 9.5, 2.45, 3.0, dict(top=64, motor=15500, brake=30000, steer=37, mass=3800)),
    ("Bus08", "#fcd116", BLACK, 12.5, 2.6, 3.4, dict(top=54, motor=19000, brake=36000, steer=32, mass=5600)),
    ("Bus09", "#f5b82e", "#4a235a", 10.0, 2.5, 3.0, dict(top=66, motor=17500, brake=32000, steer=36, mass=4100)),
    ("Bus10", "#ffc107", "#b03a2e", 11.5, 2.55, 3.2, dict(top=68, motor=20000, brake=36000, steer=35, mass=4600)),
]


def kids_group(name, n, from_side, to_target, look0, target_spots=None):
    """A group of boarding (to_target = "Getpoint") or leaving children. Boarding kids
    stand on the kerb side; leaving ones start at the door and walk to spots."""
    kids = []
    for i in range(n):
        if target_spots is None:
            pos = (from_side + 1.2 * (i % 2), 0, 2.5 - 1.3 * i)
            kids.append(child_figure("Kid%d" % (i + 1), pos, look0 + i, rot=(0, -90, 0),
                                     comps=[{"type": "Children", "target": ref(to_target)}]))
        else:
            kids.append(child_figure("Kid%d" % (i + 1), from_side, look0 + i, rot=(0, 90, 0),
                                     comps=[{"type": "Children", "target": ref("%s/Spot%d" % (name, i + 1))}]))
    if target_spots:
        for i, p in enumerate(target_spots):
            kids.append(obj("Spot%d" % (i + 1), p))
    return obj(name, active=False, children=kids)


INTERIOR = "#5b6470"  # the cab's panels, as the driver sees them
TRIM = "#2a2a2c"  # rubber seals, pillars and brackets


def bus_body(body, stripe, L, W, H, wheel_r, front_axle, rear_axle, floor):
    """The bus's body, cab and fittings, in the bus's own frame (+Z forward). Each shell
    piece is a solid box seen from outside; from the driver's seat those shells face away
    and vanish, so the cab's own panels, pillars and dashboard are separate pieces that
    face the driver. No two faces of different colours share a plane: coplanar faces
    fight for the depth buffer and show as stripes on large screens."""
    half = L / 2
    zf, zr = half - 1.1, -half + 0.15  # the passenger box's front and rear faces
    eye = min(floor + 1.4, H - 0.9)  # the driver's eyes, so every bus has glass above them
    belt = eye - 0.55  # the windows' sills: the driver sees the bonnet through the windscreen
    win_top = H - 0.55
    # The side walls end and the rounded roof begins; the roof rises no more than the band
    # over the windows, so from the cab the band's underside hides the curve.
    eave = H - 0.27
    box_len = zf - zr
    zc = (zf + zr) / 2
    parts = []
    add = parts.append
    # The shell: the wall under the windows, one dark band of glass (seen from outside;
    # from inside it faces away, so the driver sees out), the band over the windows and
    # the roof's curve, a flattened cylinder whose lower half sits inside the walls.
    add(shape("Box", "Body", (0, (floor - 0.1 + belt) / 2, zc), (W, belt - floor + 0.1, box_len), body))
    add(shape("Box", "Glass", (0, (belt + win_top) / 2, zc), (W - 0.04, win_top - belt, box_len - 0.2), GLASS))
    add(shape("Box", "Eave", (0, (win_top + eave) / 2, zc), (W, eave - win_top, box_len), body))
    add(shape("Cylinder", "Roof", (0, eave, zc), (W - 0.04, box_len - 0.06, 2 * (H - eave)), body, rot=(90, 0, 0)))
    add(shape("Box", "RoofHatch", (0, H + 0.02, zc - 0.6), (0.8, 0.08, 0.9), "#d0d0d0", shadows=False))
    # The black skirt runs between the wheel wells: over a tyre its side would lie in the
    # tyre's own plane.
    well = wheel_r + 0.15
    cuts = [zr - 0.2, rear_axle - well, rear_axle + well, front_axle - well, front_axle + well, half - 0.05]
    for k, (z0, z1) in enumerate(zip(cuts[0::2], cuts[1::2])):
        add(shape("Box", "Skirt%d" % k, (0, floor, (z0 + z1) / 2), (W + 0.02, 0.28, z1 - z0), BLACK, shadows=False))
    # The bonnet in front of the windscreen, its grille, lamps and bumper.
    bonnet_top = belt - 0.06
    add(shape("Box", "Hood", (0, (floor - 0.1 + bonnet_top) / 2, (zf + half) / 2),
              (W - 0.3, bonnet_top - floor + 0.1, half - zf), body))
    add(shape("Box", "Grille", (0, (floor + bonnet_top) / 2, half + 0.01), (1.2, bonnet_top - floor - 0.3, 0.04),
              "#333333"))
    add(shape("Box", "Bumper", (0, floor - 0.05, half + 0.08), (W, 0.25, 0.18), BLACK))
    add(shape("Box", "RearBumper", (0, floor - 0.05, zr - 0.12), (W, 0.25, 0.18), BLACK))
    # Round wheel arches, dark, a little proud of the sides.
    for tag, z in (("Front", front_axle), ("Rear", rear_axle)):
        # Behind the tyres' outer faces, so the tyre stands in front of its dark well.
        for side, x in (("L", -W / 2 - 0.004), ("R", W / 2 + 0.004)):
            add(shape("Cylinder", "Arch%s%s" % (tag, side), (x, wheel_r, z), (wheel_r * 2 + 0.3, 0.006, wheel_r * 2 + 0.3),
                      TRIM, rot=(0, 0, 90), shadows=False))
    # Side windows: the pillars between panes, on each side; rub rails, the name.
    n_win = max(4, int((box_len - 1.8) / 1.2))
    pitch = (box_len - 1.6) / n_win
    # Each rub rail is one piece through the body, showing on both sides (under the
    # cab's floor, so the driver never sees it cross the cab).
    add(shape("Box", "RailLow", (0, floor + 0.2, zc), (W + 0.03, 0.1, box_len - 0.02), stripe, shadows=False))
    add(shape("Box", "Rail", (0, belt - 0.1, zc), (W + 0.03, 0.08, box_len - 0.02), stripe, shadows=False))
    for side, sx in (("L", -1), ("R", 1)):
        for i in range(n_win + 1):
            z = zr + 0.3 + i * pitch
            if sx > 0 and z > zf - 1.9:
                break  # the door takes the front of the kerb side
            add(shape("Box", "Post%s%d" % (side, i), (sx * (W / 2 - 0.05), (belt + win_top) / 2, z),
                      (0.1, win_top - belt, 0.16), body, shadows=False))
        add(shape("Box", "Name" + side, (sx * (W / 2 + 0.02), (floor + belt + 0.15) / 2, zc), (0.03, 0.24, 1.3),
                  "#ffffff",
                  texture=SIGN, shadows=False))
    # The windscreen and its frame, seen from the seat: two corner pillars, a middle bar
    # and a header. The pane is see-through.
    add(shape("Box", "Windshield", (0, (belt + win_top) / 2, zf + 0.02), (W - 0.2, win_top - belt, 0.04),
              GLASS + "60", shadows=False))
    # The glass wraps round the front corners; the corner pillars stand back along the
    # sides, close beside the driver, so that from the seat they lie beyond the screen's
    # edge at every shape up to 21:9 and never behind the on-screen wheel in the
    # bottom-left corner: every point of a pillar lies more than 1.45 times as far to
    # the side as ahead of the eye (21:9 shows 1.31), along the cockpit view's line of
    # sight, which dips 6 degrees (its lowest point is 0.55 under the eye).
    seat_x, seat_z = -0.55, zf - 1.0
    dip = math.radians(6)
    reach = ((W / 2 - 0.05 + seat_x) / 1.45 - 0.55 * math.sin(dip)) / math.cos(dip)
    for side, sx in (("L", -1), ("R", 1)):
        add(shape("Box", "Pillar" + side, (sx * (W / 2 - 0.025), (belt + win_top) / 2, seat_z + reach - 0.025),
                  (0.05, win_top - belt, 0.05), TRIM, shadows=False))
    add(shape("Box", "MidBar", (0, (belt + win_top) / 2, zf + 0.05), (0.06, win_top - belt, 0.02), TRIM,
              shadows=False))
    add(shape("Box", "Header", (0, win_top - 0.04, zf - 0.08), (W - 0.24, 0.08, 0.12), TRIM, shadows=False))
    # The kerb-side door: two glass leaves in a dark frame, ahead of the first pillar.
    door_z = half - 2.3
    door_low = 2 * wheel_r + 0.17  # clear of the front tyre's arch
    add(shape("Box", "Door", (W / 2 + 0.02, (door_low + win_top) / 2, door_z),
              (0.03, win_top - door_low, 0.9), GLASS, shadows=False))
    add(shape("Box", "DoorSplit", (W / 2 + 0.04, (door_low + win_top) / 2, door_z),
              (0.02, win_top - door_low - 0.02, 0.05), TRIM, shadows=False))
    # The rear: emergency door with its window, lamps, sign.
    add(shape("Box", "RearDoor", (0, (floor + win_top) / 2, zr - 0.02), (1.0, win_top - floor - 0.1, 0.03),
              "#e0a000", shadows=False))
    add(shape("Box", "RearDoorPane", (0, (belt + win_top) / 2, zr - 0.04), (0.8, win_top - belt - 0.15, 0.02),
              GLASS, shadows=False))
    add(shape("Box", "RearStripe", (0, floor + 0.2, zr - 0.03), (W, 0.1, 0.04), stripe, shadows=False))
    add(shape("Box", "RearSign", (0, H + 0.06, zr + 0.15), (2.0, 0.38, 0.06), "#ffffff", texture=SIGN, shadows=False))
    add(shape("Box", "SchoolSign", (0, H + 0.06, zf - 0.15), (2.0, 0.38, 0.06), "#ffffff", texture=SIGN,
              shadows=False))
    for side, sx in (("L", -1), ("R", 1)):
        add(shape("Box", "Headlight" + side, (sx * 0.8, floor + 0.45, half + 0.02), (0.32, 0.24, 0.04),
                  "#fffbe0", emissive="#c8c090", shadows=False))
        add(shape("Box", "Taillight" + side, (sx * 0.88, floor + 0.7, zr - 0.03), (0.3, 0.32, 0.04),
                  "#c0392b", emissive="#601010", shadows=False))
        add(shape("Box", "Warning" + side, (sx * 0.85, (win_top + eave) / 2, zf + 0.03), (0.26, 0.2, 0.06),
                  "#e74c3c", emissive="#902020", shadows=False))
        add(shape("Box", "RearWarning" + side, (sx * 0.85, (win_top + eave) / 2, zr - 0.03), (0.26, 0.2, 0.06),
                  "#e74c3c", emissive="#902020", shadows=False))
        # Mirrors on arms ahead of the front corners at the driver's eye height: seen at
        # the edge of a wide screen above the on-screen wheel, never behind it.
        mirror_top = eye + 0.19
        add(shape("Box", "MirrorArm" + side, (sx * (W / 2 + 0.155), win_top - 0.1, zf + 0.07), (0.35, 0.04, 0.14),
                  TRIM, shadows=False))
        add(shape("Box", "Mirror" + side, (sx * (W / 2 + 0.33), mirror_top - 0.17, zf + 0.2), (0.06, 0.34, 0.2),
                  BLACK, shadows=False))
        add(shape("Box", "MirrorStem" + side, (sx * (W / 2 + 0.33), (mirror_top + win_top - 0.12) / 2, zf + 0.12),
                  (0.03, win_top - 0.12 - mirror_top, 0.03), TRIM, shadows=False))
    # The cab as the driver sees it: dashboard under the windscreen (the speed shows on
    # the screen over it), side panels up to the sills, a floor and a ceiling, so the cab
    # is closed and only the glass shows the street.
    # Wall to wall, so no end of a side panel shows beside it.
    add(shape("Box", "Dashboard", (0, belt - 0.03, zf - 0.3), (W - 0.06, 0.3, 0.5), "#3c3c40", shadows=False))
    for side, sx in (("L", -1), ("R", 1)):
        add(shape("Box", "CabSide" + side, (sx * (W / 2 - 0.08), (floor + belt + 0.06) / 2, zf - 1.42),
                  (0.06, belt + 0.06 - floor, 2.7), INTERIOR, shadows=False))
    add(shape("Box", "CabFloor", (0, belt + 0.01, zf - 1.6), (W - 0.2, 0.02, 2.2), "#2e3238", shadows=False))
    add(shape("Box", "Ceiling", (0, win_top - 0.02, zf - 1.5), (W - 0.2, 0.02, 2.98), "#c8c4b8", shadows=False))
    # Where the driver's eyes are: the cockpit view sits here.
    add(obj("DriverSeat", (seat_x, eye, seat_z), comps=[{"type": "CockpitSeat"}]))
    # The stop sign folded against the driver's side: red disc in a white rim, the word
    # as a white bar, on a dark hinge.
    add(obj("StopArm", (-W / 2 - 0.06, belt - 0.2, zf - 1.6), children=[
        shape("Cylinder", "Rim", (0.02, 0, 0), (0.56, 0.02, 0.56), WHITE, rot=(0, 0, 90), shadows=False),
        shape("Cylinder", "Sign", (0, 0, 0), (0.5, 0.03, 0.5), "#c0392b", rot=(0, 0, 90)),
        shape("Box", "Letters", (-0.02, 0, 0), (0.01, 0.1, 0.34), WHITE, shadows=False),
        shape("Box", "Hinge", (0.02, 0, 0.32), (0.04, 0.12, 0.1), TRIM, shadows=False)]))
    return parts


def bus_prefab(spec, index):
    name, body, stripe, L, W, H, tune = spec
    half = L / 2
    wheel_r = 0.5 if L < 9 else 0.55
    front_axle = half - 1.5
    rear_axle = -half + (2.0 if L < 10 else 2.6)
    floor = 0.75
    parts = bus_body(body, stripe, L, W, H, wheel_r, front_axle, rear_axle, floor)
    wheels = []
    for tag, z, steer in (("Front", front_axle, True), ("Rear", rear_axle, False)):
        for side, x in (("Left", -W / 2 + 0.2), ("Right", W / 2 - 0.2)):
            wheels.append(obj(tag + side, (x, wheel_r, z), children=[
                # Turned a quarter about Z, the tyre's local +Y points to world -X: the hub
                # stands out on the side facing away from the bus.
                obj("Tyre", rot=(0, 0, 90), scale=(wheel_r * 2, 0.42, wheel_r * 2),
                    comps=[mesh("Cylinder", "#141414")], children=[
                        shape("Cylinder", "Hub", (0, -0.04 if x > 0 else 0.04, 0), (0.62, 1.0, 0.62), "#b4b9be",
                              shadows=False)])]))
    # Boarding children come from the kerb (+X) side to the door; leaving ones walk to
    # the kerb. Odd and even levels use their own groups with different faces.
    door = (W / 2 + 0.5, 0, half - 2.3)
    groups = [
        kids_group("StepinSet", 2, W / 2 + 4.0, "Getpoint", index),
        kids_group("StepOutSet", 2, door, None, index + 2,
                   target_spots=[(W / 2 + 6, 0, half - 1.0), (W / 2 + 6.5, 0, half - 3.5)]),
        kids_group("StepinSet1", 3, W / 2 + 4.5, "Getpoint", index + 4),
        kids_group("StepOutSet1", 3, door, None, index + 1,
                   target_spots=[(W / 2 + 5.5, 0, half), (W / 2 + 6.5, 0, half - 2.2), (W / 2 + 6, 0, half - 4.4)]),
    ]
    col_h = H - 0.45
    root = {
        "name": name, "tag": "Player", "layer": "Player",
        "components": [
            {"type": "Rigidbody", "mass": tune["mass"], "centerOfMass": [0, 0.6, 0]},
            {"type": "BoxCollider", "center": [0, 0.45 + col_h / 2, 0], "size": [W, col_h, L + 0.3]},
            {"type": "VehicleController", "topSpeed": tune["top"], "reverseSpeed": 20,
             "motorForce": tune["motor"], "brakeForce": tune["brake"], "maxSteerAngle": tune["steer"],
             "wheelRadius": wheel_r,
             "wheels": [
                 {"object": ref("Wheels/FrontLeft"), "steer": True},
                 {"object": ref("Wheels/FrontRight"), "steer": True},
                 {"object": ref("Wheels/RearLeft"), "drive": True, "handbrake": True},
                 {"object": ref("Wheels/RearRight"), "drive": True, "handbrake": True}]},
            {"type": "GAmeplayScript", "StepinSet": ref("StepinSet"), "StepOutSet": ref("StepOutSet"),
             "StepinSet1": ref("StepinSet1"), "StepOutSet1": ref("StepOutSet1")},
            {"type": "AI_Followrscript", "mfMaxDistance": 25},
            # A knock, or a touch of traffic, shakes the player's gamepad.
            {"type": "ImpactRumble", "triggerTags": ["AICARS"]},
        ],
        "children": [obj("Model", children=parts), obj("Wheels", children=wheels),
                     obj("Getpoint", door, tag="Getpoint")] + groups,
    }
    return root


def car_body(color, length=4.2):
    """A small car, origin on the road between its wheels."""
    parts = [
        shape("Box", "Shell", (0, 0.65, 0), (1.8, 0.7, length), color),
        shape("Box", "Cabin", (0, 1.25, -0.2), (1.6, 0.55, length * 0.52), GLASS),
        shape("Box", "Lights", (0, 0.7, length / 2 + 0.01), (1.5, 0.15, 0.04), "#fffbe0", emissive="#807850"),
    ]
    tyres = []
    for k, (x, z) in enumerate(((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35))):
        tyres.append(obj("Tyre%d" % k, (x, 0.35, z), tag="Tyre", children=[
            shape("Cylinder", "Wheel", (0, 0, 0), (0.7, 0.25, 0.7), "#151515", rot=(0, 0, 90))]))
    return parts, tyres


CAR_COLORS = ["#c0392b", "#2980b9", "#27ae60", "#7f8c8d", "#ecf0f1", "#8e44ad", "#d35400"]


def traffic_car(name, points, speed, color, base):
    """A traffic car on a closed loop of points. `base` is its path from the level root,
    for the references."""
    parts, tyres = car_body(color)
    return obj(name, points[0], tag="AICARS", layer="Traffic", comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "PathMover", "points": [list(p) for p in points], "speed": speed, "closed": True,
         "loopType": "loop", "orientToPath": True, "startAtFirstPoint": True},
        {"type": "AI_behaviourCar", "_origin": ref(base + "/Origin")},
        {"type": "TyreRotation"}],
        children=parts + tyres + [
            obj("Bodywork", (0, 0.8, 0), tag="AICARS", layer="Traffic",
                comps=[{"type": "BoxCollider", "size": [1.9, 1.2, 4.3]}]),
            obj("Touch", (0, 0.8, 0), tag="AICARS", layer="Traffic",
                comps=[{"type": "BoxCollider", "size": [2.3, 1.5, 4.7], "isTrigger": True}]),
            obj("Origin", (0, 0.7, 2.3))])


def traffic_light(name, pos, heading, mypos, timer, yellow=False, lane_width=7.0, base=""):
    """One approach of a junction: pole on the kerb, lamps facing the traffic, the stop
    line across the incoming lane, and the zone before it. `pos` is the stop line's
    centre on the lane; `heading` the traffic's direction."""
    lamps = obj("Pole", (lane_width / 2 + 1.5, 0, 0), children=[
        shape("Cylinder", "Post", (0, 2.0, 0), (0.18, 4.0, 0.18), "#4a4a4a"),
        shape("Box", "Head", (0, 4.3, 0), (0.45, 1.35, 0.35), BLACK),
        obj("Red", (0, 4.75, -0.19), active=(mypos == 1 and yellow),
            comps=[mesh("Sphere", "#ff3b30", emissive="#ff2010", shadows=False)], scale=(0.32, 0.32, 0.1)),
        obj("Yellow", (0, 4.3, -0.19), active=False,
            comps=[mesh("Sphere", "#ffcc00", emissive="#ffb000", shadows=False)], scale=(0.32, 0.32, 0.1)),
        obj("Green", (0, 3.85, -0.19), active=(mypos == 1 and not yellow),
            comps=[mesh("Sphere", "#34c759", emissive="#10c040", shadows=False)], scale=(0.32, 0.32, 0.1)),
    ])
    return obj(name, pos, rot=(0, heading, 0), comps=[{
        "type": "TrafficSignalController", "Mypos": mypos, "miLightTimer": timer,
        "eSignalTypeState": {"eSignalType": "Yellow" if yellow else "Red"},
        "_goRedLight": ref(base + name + "/Pole/Red"), "_goYellowLight": ref(base + name + "/Pole/Yellow"),
        "_goGreenLight": ref(base + name + "/Pole/Green"), "_goCrossLIne": ref(base + name + "/CrossLine")}],
        children=[
            lamps,
            obj("CrossLine", (0, 0.6, 0), layer="StopLine", active=False, comps=[
                {"type": "BoxCollider", "size": [lane_width - 0.4, 1.2, 0.3]}, {"type": "Crossline"}],
                children=[shape("Box", "Paint", (0, -0.58, 0), (lane_width - 0.4, 0.02, 0.5), "#e03030",
                                shadows=False)]),
            # Over the lane's edge line (its top is at 0.034), not a millimetre from it.
            shape("Box", "StopPaint", (0, 0.03, -0.5), (lane_width - 0.4, 0.02, 0.4), WHITE, shadows=False),
            trigger("Zone", (0, 1.0, -7.0), (lane_width - 0.4, 2.0, 12.0), tag="SignalTrigger"),
        ])


def checkpoint(name, pos, heading, width, base=""):
    """An arch over the road with a trigger across it; passing hides the whole arch."""
    half = width / 2
    return obj(name, pos, rot=(0, heading, 0), comps=[{"type": "CheckpointEffect"}], children=[
        shape("Cylinder", "PostL", (-half, 2.5, 0), (0.35, 5.0, 0.35), "#f39c12", emissive="#603000"),
        shape("Cylinder", "PostR", (half, 2.5, 0), (0.35, 5.0, 0.35), "#f39c12", emissive="#603000"),
        shape("Box", "Banner", (0, 5.2, 0), (width + 0.4, 0.9, 0.25), "#27ae60", emissive="#0c4020"),
        # Above the lane dashes (their tops are at 0.035), not in their plane.
        shape("Box", "Strip", (0, 0.032, 0), (width, 0.02, 1.2), "#2ecc71", emissive="#105020", shadows=False),
        obj("Arrow", (0, 6.8, 0), comps=[{"type": "ArrowMArk", "go_arrow": ref(base + name + "/Arrow/Cone"),
                                          "Delay": 0.4}],
            children=[shape("Cone", "Cone", (0, 0, 0), (1.0, 1.4, 1.0), "#2ecc71", rot=(180, 0, 0),
                            emissive="#186030")]),
        trigger("Gate", (0, 2.0, 0), (width, 4.0, 2.0), tag="Checkpoint"),
    ])


def parking_slot(name, pos, heading, length=14.0, width=4.0, base=""):
    """A painted bay. Its two sensors sit 2.5 m either side of the centre, so every bus
    from 8 m up covers both when it stands in the middle."""
    lines = []
    for x in (-width / 2, width / 2):
        lines.append(shape("Box", "Line%+d" % int(x * 10), (x, 0.03, 0), (0.15, 0.02, length), WHITE, shadows=False))
    lines.append(shape("Box", "EndLine", (0, 0.03, length / 2), (width, 0.02, 0.15), WHITE, shadows=False))
    lines.append(shape("Box", "Fill", (0, 0.022, 0), (width - 0.3, 0.02, length - 0.3), "#3a6ea580", shadows=False))
    lines.append(shape("Box", "P", (0, 0.035, length / 2 - 2.2), (1.2, 0.02, 1.6), "#f7e26b", shadows=False))
    arrow = obj("Marker", (0, 4.5, 0), comps=[{"type": "ArrowMArk", "go_arrow": ref(base + name + "/Marker/Cone"),
                                               "Delay": 0.35}],
                children=[shape("Cone", "Cone", (0, 0, 0), (1.2, 1.6, 1.2), "#f7e26b", rot=(180, 0, 0),
                                emissive="#605010")])
    # A tick above the bay, across it so it faces a bus backing or driving in.
    tick = obj("InPlace", (0, 6.8, 0), active=False, children=[
        shape("Box", "Short", (-0.45, -0.15, 0), (0.9, 0.3, 0.3), WHITE, rot=(0, 0, -45), emissive="#a0ffa0",
              shadows=False),
        shape("Box", "Long", (0.35, 0.25, 0), (1.8, 0.3, 0.3), WHITE, rot=(0, 0, 50), emissive="#a0ffa0",
              shadows=False)])
    # The paint turns green while the bus stands over both sensors, and the tick shows.
    paint = {"type": "ParkingBayPaint",
             "paint": [ref(base + name + "/" + l["name"], "MeshRenderer") for l in lines if l["name"] != "P"],
             "sensors": [ref(base + name + "/Front"), ref(base + name + "/Back")],
             "inPlaceMark": ref(base + name + "/InPlace")}
    return obj(name, pos, rot=(0, heading, 0), comps=[paint], children=lines + [
        arrow, tick,
        trigger("Front", (0, 1.0, 2.5), (1.6, 1.5, 1.0)),
        trigger("Back", (0, 1.0, -2.5), (1.6, 1.5, 1.0)),
    ])


def line_gate(name, pos, heading, width, tag, color):
    """A start or finish line: a chequered strip and a banner, with its trigger."""
    squares = []
    n = int(width / 1.0)
    for i in range(n):
        for j in range(2):
            c = BLACK if (i + j) % 2 else WHITE
            squares.append(shape("Box", "Sq%d_%d" % (i, j), (-width / 2 + 0.5 + i, 0.03, -0.5 + j),
                                 (1.0, 0.02, 1.0), c, shadows=False))
    return obj(name, pos, rot=(0, heading, 0), children=squares + [
        shape("Cylinder", "PostL", (-width / 2 - 0.3, 2.5, 0), (0.3, 5.0, 0.3), "#7f8c8d"),
        shape("Cylinder", "PostR", (width / 2 + 0.3, 2.5, 0), (0.3, 5.0, 0.3), "#7f8c8d"),
        shape("Box", "Banner", (0, 5.0, 0), (width + 0.6, 1.0, 0.2), color, emissive="#202020"),
        trigger("Line", (0, 1.5, 0), (width, 3.0, 1.0), tag=tag),
    ])


def bus_stop_sign(pos, heading):
    """A bus stop on the kerb: the flag on its pole, turned to face the buses coming along
    the road, and an open-fronted shelter with a bench, its back to the pavement."""
    glass = "#aed6f1"
    return obj("Sign", pos, rot=(0, heading, 0), children=[
        shape("Cylinder", "Pole", (0, 1.5, 0), (0.1, 3.0, 0.1), "#555555"),
        shape("Box", "Plate", (0, 3.1, 0), (0.62, 0.62, 0.05), "#ffffff", texture="sprites/world/bus_stop.png"),
        shape("Box", "Back", (1.6, 1.2, 2.0), (0.06, 2.2, 3.0), glass),
        shape("Box", "SideNear", (1.0, 1.2, 0.53), (1.2, 2.2, 0.06), glass),
        shape("Box", "SideFar", (1.0, 1.2, 3.47), (1.2, 2.2, 0.06), glass),
        shape("Box", "ShelterRoof", (1.0, 2.35, 2.0), (1.5, 0.1, 3.4), "#5d6d7e"),
        shape("Box", "Bench", (1.3, 0.5, 2.0), (0.45, 0.08, 2.4), "#8d6e63", shadows=False),
        shape("Box", "BenchLegNear", (1.3, 0.25, 1.0), (0.4, 0.42, 0.06), "#555555", shadows=False),
        shape("Box", "BenchLegFar", (1.3, 0.25, 3.0), (0.4, 0.42, 0.06), "#555555", shadows=False),
    ])
