"""Roads and theme scenery. The road surface is shared by both scenes; each theme object
(the level manager's first Themes entry) adds its buildings or fields, and its lights."""
import random

from common import (ASPHALT, BUILDING, FIELD, GRASS, KERB, LEAF, PAVEMENT, ROOF, TRUNK, WHITE, WINDOW, box,
                    obj, shape)
from network import EXTENT, LANE, LINES, ROAD_W
from props import traffic_light

SCHOOL_BLOCK = (1, 1)  # the block between the middle roads holds the school and its yard


def roads(dashes=True, edge="#e6d36b", surface=ASPHALT):
    objs = []
    length = 2 * EXTENT
    for v in LINES:
        objs.append(box("Avenue%+d" % v, (v, 0.01, 0), (ROAD_W, 0.02, length), surface, shadows=False))
        objs.append(box("Street%+d" % v, (0, 0.011, v), (length, 0.02, ROAD_W), surface, shadows=False))
    if dashes:
        n = 0
        for v in LINES:
            s = -EXTENT + 4
            while s < EXTENT - 4:
                if all(abs(s - c) > ROAD_W / 2 + 3 for c in LINES):
                    objs.append(box("DashA%d" % n, (v, 0.025, s), (0.18, 0.02, 3.0), WHITE, shadows=False))
                    objs.append(box("DashS%d" % n, (s, 0.026, v), (3.0, 0.02, 0.18), WHITE, shadows=False))
                    n += 1
                s += 8
        # Edge lines stop where a crossing road begins and start again after it.
        # They also stop short of the road's far ends, whose end faces they would share.
        cuts = [-EXTENT + 0.1] + [e for c in LINES for e in (c - ROAD_W / 2, c + ROAD_W / 2)] + [EXTENT - 0.1]
        spans = [(a, b) for a, b in zip(cuts[0::2], cuts[1::2]) if b - a > 0.5]
        for v in LINES:
            for side in (-1, 1):
                for k, (a, b) in enumerate(spans):
                    mid, ln = (a + b) / 2, b - a
                    objs.append(box("EdgeA%+d%+d_%d" % (v, side, k), (v + side * (ROAD_W / 2 - 0.4), 0.024, mid),
                                    (0.12, 0.02, ln), edge, shadows=False))
                    objs.append(box("EdgeS%+d%+d_%d" % (v, side, k), (mid, 0.024, v + side * (ROAD_W / 2 - 0.4)),
                                    (ln, 0.02, 0.12), edge, shadows=False))
    return obj("Roads", children=objs)


def blocks():
    """(bi, bj, centre x, centre z, size) of the nine inner blocks."""
    out = []
    for bi in range(3):
        for bj in range(3):
            x0, x1 = LINES[bi] + ROAD_W / 2, LINES[bi + 1] - ROAD_W / 2
            z0, z1 = LINES[bj] + ROAD_W / 2, LINES[bj + 1] - ROAD_W / 2
            out.append((bi, bj, (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0))
    return out


def school(cx, cz, wall, yard, roof, village):
    """The school: a long building at the back of the block, a yard with bays in front."""
    parts = [
        box("Yard", (cx, 0.06, cz - 12), (80, 0.02, 50), yard, shadows=False),
        obj("Building", (cx, 0, cz + 27), children=[
            box("Block", (0, 5, 0), (70, 10, 18), wall, solid=True),
            box("Roof", (0, 10.3, 0), (72, 0.6, 20), roof),
            box("Entrance", (0, 2.2, -9.05), (6, 4.4, 0.2), "#5d4037"),
            box("Sign", (0, 8.3, -9.15), (14, 2.6, 0.2), "#ffffff", texture="sprites/world/school_sign.png"),
            # Double doors with glass, a canopy and steps up to them.
            box("DoorL", (-1.45, 1.6, -9.2), (2.7, 3.2, 0.1), "#2c3e50"),
            box("DoorR", (1.45, 1.6, -9.2), (2.7, 3.2, 0.1), "#2c3e50"),
            box("Canopy", (0, 4.6, -10.2), (8, 0.3, 2.4), "#7f8c8d"),
            box("Step", (0, 0.12, -9.8), (8, 0.24, 1.4), "#bdc3c7"),
            obj("Clock", (0, 12.0, -8), children=[box("Tower", (0, 0, 0), (5, 5, 5), wall),
                                                  shape("Cylinder", "Face", (0, 0.6, -2.55), (3, 0.1, 3), WHITE,
                                                        rot=(90, 0, 0))]),
        ] + [box("Win%d_%d" % (f, c), (-31 + c * 4.4, 3 + f * 3.6, -9.05), (2.4, 1.8, 0.1), WINDOW)
             for f in range(2) for c in range(15) if abs(-31 + c * 4.4) > 4]),
        shape("Cylinder", "FlagPole", (cx - 30, 5, cz + 12), (0.2, 10, 0.2), "#bdc3c7"),
        box("Flag", (cx - 29, 9.2, cz + 12), (2.2, 1.3, 0.05), "#c0392b"),
    ]
    if village:
        parts.append(box("Fence", (cx, 0.6, cz - 37.5), (80, 1.2, 0.2), "#8d6e63"))
    return obj("School", children=parts)


def city(rng):
    objs = [roads()]
    n = 0
    for bi, bj, cx, cz, size in blocks():
        # Pavement ring and kerb around each block.
        if (bi, bj) == SCHOOL_BLOCK:
            objs.append(box("Pavement%d%d" % (bi, bj), (cx, 0.01, cz), (size, 0.02, size), PAVEMENT, shadows=False))
            objs.append(school(cx, cz, "#c0504d", "#555555", "#7b241c", False))
            continue
        objs.append(box("Pavement%d%d" % (bi, bj), (cx, 0.06, cz), (size, 0.12, size), PAVEMENT, shadows=False))
        inner = size - 10
        # Buildings around the edge of the block facing the streets.
        for side in range(4):
            pos = -inner / 2
            while pos < inner / 2 - 8:
                w = rng.choice([12, 14, 16, 18])
                w = min(w, inner / 2 - pos)
                h = rng.choice([9, 12, 15, 18, 24, 30])
                d = 14
                color = rng.choice(BUILDING)
                along = pos + w / 2
                if side == 0:
                    p, sc = (cx + along, h / 2, cz - inner / 2 + d / 2), (w - 1, h, d)
                elif side == 1:
                    p, sc = (cx + inner / 2 - d / 2, h / 2, cz + along), (d, h, w - 1)
                elif side == 2:
                    p, sc = (cx - along, h / 2, cz + inner / 2 - d / 2), (w - 1, h, d)
                else:
                    p, sc = (cx - inner / 2 + d / 2, h / 2, cz - along), (d, h, w - 1)
                floors = int((h - 3) // 3)
                kids = [box("Block", (0, 0, 0), sc, color, solid=True),
                        box("Roof", (0, h / 2 + 0.2, 0), (sc[0] + 0.3, 0.4, sc[2] + 0.3), ROOF)]
                # One band of glass round each floor: far fewer boxes than one per window.
                for f in range(floors):
                    kids.append(box("Glass%d" % f, (0, -h / 2 + 4.4 + f * 3, 0),
                                    (sc[0] + 0.08, 1.1, sc[2] + 0.08), "#5b7690"))
                kids += street_front(side, sc, color)
                objs.append(obj("Building%d" % n, p, children=kids))
                n += 1
                pos += w
        # Trees along the kerb.
        for k in range(6):
            t = -size / 2 + 6 + k * (size - 12) / 5
            for (tx, tz) in ((cx + t, cz - size / 2 + 2.2), (cx + t, cz + size / 2 - 2.2)):
                objs.append(tree("Tree%d" % n, (tx, 0, tz), rng, small=True))
                n += 1
    objs.append(border_ring(rng, False))
    objs.append(obj("Lights", children=junction_lights([(1, 1), (1, 2), (2, 1), (2, 2)], "Themes/City/Lights/")))
    objs.append(street_lamps(rng))
    return obj("City", active=False, children=objs)


def street_front(side, sc, color):
    """The side of a city building that faces its street: piers that cut the bands of
    glass into windows, and on the ground floor a door under a canopy. `side` is the
    block edge the building stands on (0: -Z, 1: +X, 2: +Z, 3: -X). Few pieces: a city
    has over a hundred buildings, and each piece is an object to cull and draw."""
    w, h, d = (sc[0], sc[1], sc[2]) if side in (0, 2) else (sc[2], sc[1], sc[0])
    out_dir = (-1, 1, 1, -1)[side]
    along_x = side in (0, 2)

    def part(name, t, y, st, sy, sn, n_off, colour):
        off = out_dir * (d / 2 + n_off)
        pos, scale = ((t, y, off), (st, sy, sn)) if along_x else ((off, y, t), (sn, sy, st))
        return box(name, pos, scale, colour, shadows=False)

    parts = []
    k, t = 0, -w / 2 + 2.2
    while t < w / 2 - 1.5:
        parts.append(part("Pier%d" % k, t, 1.7, 0.5, h - 4.0, 0.2, 0.0, color))
        k, t = k + 1, t + 4.4
    parts.append(part("Door", 0.0, -h / 2 + 1.25, 1.6, 2.5, 0.16, 0.0, "#4a3628"))
    parts.append(part("Canopy", 0.0, -h / 2 + 2.85, 2.6, 0.12, 1.2, 0.6, "#5d6d7e"))
    return parts


def tree(name, pos, rng, small=False):
    h = rng.uniform(2.0, 3.0) if small else rng.uniform(2.5, 4.5)
    crown = rng.uniform(2.2, 3.0) if small else rng.uniform(3.0, 5.0)
    return obj(name, pos, children=[
        shape("Cylinder", "Trunk", (0, h / 2, 0), (0.35, h, 0.35), TRUNK),
        shape("Sphere", "Crown", (0, h + crown * 0.4, 0), (crown, crown * 1.1, crown), rng.choice(LEAF))])


def house(name, pos, rng, facing):
    wall = rng.choice(["#f5e6c8", "#e8d5b7", "#f2f2f2", "#d7ccc8", "#ffe0b2"])
    roof = rng.choice(["#a0522d", "#8b3a3a", "#6d4c41"])
    return obj(name, pos, rot=(0, facing, 0), children=[
        box("Walls", (0, 2.2, 0), (9, 4.4, 7), wall, solid=True),
        obj("RoofL", (0, 5.2, -1.8), rot=(-35, 0, 0), scale=(9.6, 0.3, 4.6), comps=[
            {"type": "MeshRenderer", "mesh": "Box", "material": {"color": roof}}]),
        obj("RoofR", (0, 5.2, 1.8), rot=(35, 0, 0), scale=(9.6, 0.3, 4.6), comps=[
            {"type": "MeshRenderer", "mesh": "Box", "material": {"color": roof}}]),
        box("Door", (0, 1.1, -3.52), (1.1, 2.2, 0.06), "#5d4037"),
        box("WinL", (-2.6, 2.6, -3.52), (1.4, 1.2, 0.06), WINDOW),
        box("WinR", (2.6, 2.6, -3.52), (1.4, 1.2, 0.06), WINDOW),
        box("Chimney", (2.8, 6.0, 1.0), (0.7, 1.8, 0.7), "#8d6e63"),
        # The gable ends under the two roof slopes, each half a ramp rising to the ridge.
        obj("GableFront", (0, 5.325, -1.32), scale=(8.9, 1.85, 2.64), comps=[
            {"type": "MeshRenderer", "mesh": "Wedge", "material": {"color": wall}}]),
        obj("GableBack", (0, 5.325, 1.32), rot=(0, 180, 0), scale=(8.9, 1.85, 2.64), comps=[
            {"type": "MeshRenderer", "mesh": "Wedge", "material": {"color": wall}}]),
    ])


def village(rng):
    objs = [roads(dashes=True, edge="#d8d8d8", surface="#4a4a48")]
    n = 0
    for bi, bj, cx, cz, size in blocks():
        if (bi, bj) == SCHOOL_BLOCK:
            objs.append(box("Green%d%d" % (bi, bj), (cx, 0.03, cz), (size, 0.04, size), GRASS, shadows=False))
            objs.append(school(cx, cz, "#e8d5b7", "#8d8d80", "#8b3a3a", True))
            continue
        # Fields in strips, a farmhouse or two, hedges of trees on the edges.
        strips = 4
        for k in range(strips):
            w = size / strips
            objs.append(box("Field%d_%d" % (n, k), (cx - size / 2 + w * (k + 0.5), 0.03, cz), (w - 0.6, 0.04, size - 8),
                            FIELD[(k + bi + bj) % len(FIELD)], shadows=False))
        placed = []
        for h in range(rng.choice([1, 2, 2, 3])):
            hx = cx + rng.uniform(-size / 2 + 12, size / 2 - 12)
            hz = cz + rng.choice([-1, 1]) * (size / 2 - 10)
            home = house("House%d_%d" % (n, h), (hx, 0, hz), rng, 0 if hz < cz else 180)
            # Two farmhouses drawn on one spot would show each other's walls through
            # their own; the second is left out (after its draws, so the rest of the
            # village stays where it was).
            if all(abs(hx - px) > 10 or hz != pz for px, pz in placed):
                objs.append(home)
                placed.append((hx, hz))
        for k in range(9):
            t = -size / 2 + 4 + k * (size - 8) / 8
            for (tx, tz) in ((cx + t, cz - size / 2 + 1.5), (cx - size / 2 + 1.5, cz + t)):
                if rng.random() < 0.7:
                    objs.append(tree("Tree%d_%d" % (n, k), (tx, 0, tz), rng))
        # Hay bales and a barn in some fields.
        if rng.random() < 0.5:
            objs.append(obj("Barn%d" % n, (cx + rng.uniform(-15, 15), 0, cz + rng.uniform(-15, 15)), children=[
                box("Walls", (0, 3, 0), (10, 6, 14), "#a93226", solid=True),
                box("Roof", (0, 6.3, 0), (10.6, 0.6, 14.6), "#5d6d7e")]))
        for k in range(rng.randint(2, 5)):
            objs.append(obj("Bale%d_%d" % (n, k), (cx + rng.uniform(-25, 25), 0.7, cz + rng.uniform(-25, 25)),
                            rot=(0, 0, 90), scale=(1.4, 1.2, 1.4),
                            comps=[{"type": "MeshRenderer", "mesh": "Cylinder", "material": {"color": "#d4ac0d"}}]))
        n += 1
    # Forest beyond the roads.
    for k in range(140):
        side = k % 4
        t = rng.uniform(-EXTENT - 20, EXTENT + 20)
        d = rng.uniform(EXTENT + 8, EXTENT + 60)
        x, z = [(t, -d), (d, t), (t, d), (-d, t)][side]
        objs.append(tree("Forest%d" % k, (x, 0, z), rng))
    objs.append(border_ring(rng, True))
    objs.append(obj("Lights", children=junction_lights([(1, 1)], "Themes/Village/Lights/") +
                    junction_lights([(2, 2)], "Themes/Village/Lights/", yellow=True)))
    return obj("Village", active=False, children=objs)


def junction_lights(js, base, yellow=False, timer=12):
    """Four approaches per junction. North-south traffic starts red, east-west green, so
    crossing streams never both have green."""
    out = []
    for (i, j) in js:
        x, z = LINES[i], LINES[j]
        stop = ROAD_W / 2 + 2.0
        for heading, mypos in ((0, 0), (180, 0), (90, 1), (270, 1)):
            # The stop line sits on the incoming lane before the junction.
            if heading == 0:
                p = (x + LANE, 0, z - stop)
            elif heading == 180:
                p = (x - LANE, 0, z + stop)
            elif heading == 90:
                p = (x - stop, 0, z - LANE)
            else:
                p = (x + stop, 0, z + LANE)
            name = "Light_%d%d_%d" % (i, j, heading)
            # A flashing light never turns red, so its phase must not tell the bus's
            # indicator that it is red.
            phase = 0 if yellow else mypos
            out.append(traffic_light(name, p, heading, phase, timer, yellow=yellow, base=base))
    return out


def street_lamps(rng):
    lamps = []
    k = 0
    for v in LINES:
        s = -EXTENT + 20
        while s < EXTENT:
            if all(abs(s - c) > 15 for c in LINES):
                lamps.append(obj("Lamp%d" % k, (v + ROAD_W / 2 + 1.2, 0, s), children=[
                    shape("Cylinder", "Post", (0, 3.5, 0), (0.15, 7, 0.15), "#555555"),
                    box("Arm", (-0.9, 7.0, 0), (1.8, 0.12, 0.12), "#555555"),
                    box("Lamp", (-1.7, 6.9, 0), (0.6, 0.15, 0.35), "#fff8dc", emissive="#807860")]))
                k += 1
            s += 40
    return obj("StreetLamps", children=lamps)


def outskirts_city(rng):
    """Tall buildings beyond the outer roads, so the city has a skyline."""
    objs = []
    for k in range(60):
        side = k % 4
        t = -EXTENT + (k // 4) * (2 * EXTENT / 15) + 10
        d = EXTENT + rng.uniform(20, 45)
        w, h = rng.uniform(16, 26), rng.choice([20, 30, 40, 55])
        x, z = [(t, -d), (d, t), (t, d), (-d, t)][side]
        # A little taller than any border block, and each a little taller than the
        # next, so no two roofs share a height.
        h += 0.4 + 0.05 * (k % 5)
        objs.append(box("Tower%d" % k, (x, h / 2, z), (w, h, w), rng.choice(BUILDING)))
    return obj("Skyline", children=objs)


def border_ring(rng, village):
    """What closes the world at the map's border, just past the ends of the roads: a
    solid row of tall buildings round the city, a stone wall with a dense hedge round the
    village. Both stop the bus and hide the world's edge."""
    d = EXTENT + 14
    objs = []
    step = 20.0
    k = 0
    for side in range(4):
        t = -d
        while t < d:
            w = min(step, d - t)
            mid = t + w / 2
            # Neighbours overlap a little so no gap shows; every other one is a few
            # centimetres deeper and taller, so where they overlap their faces are not in
            # one plane.
            grow = 0.06 * (k % 2)
            if village:
                h = 1.4
                parts = [box("Wall", (0, h / 2, 0), (w + 0.5, h, 1.2), "#8d8a80", solid=True),
                         box("Hedge", (0, 2.6 + grow / 2, 2.2), (w + 0.5, 5.2 + grow, 3.0 + grow), rng.choice(LEAF))]
                depth = 0
            else:
                h = rng.choice([16, 20, 26, 32]) + grow
                parts = [box("Block", (0, h / 2, 0), (w + 0.5, h, 12 + grow), rng.choice(BUILDING), solid=True),
                         box("Glass", (0, h / 2, 0), (w + 0.6, 1.2, 12.1 + grow), "#5b7690")]
                depth = 6
            pos, rot = [((mid, 0, -d - depth), 0), ((d + depth, 0, mid), 90), ((mid, 0, d + depth), 180),
                        ((-d - depth, 0, mid), 270)][side]
            objs.append(obj("Border%d" % k, pos, rot=(0, rot, 0), children=parts))
            k += 1
            t += w
    return obj("Border", children=objs)


def seeded(seed):
    return random.Random(seed)


def kerbs():
    return KERB
