"""The 25 levels: a compact table, and the level objects built from it. Every marker is
placed on the route's lane, so the markers, the traffic and the autopilot's route all
agree with the road network."""
import math

from common import obj, offset, r3, ref, shape
from network import LANE, LINES, Path, block_loop, loop_from, route_polyline
from props import (CAR_COLORS, bus_stop_sign, car_body, checkpoint, child_figure, line_gate, parking_slot,
                   traffic_car)

X = LINES

# Station kinds: cp (checkpoint), bay (kerb-side bay), lot (a school-yard bay, x of the
# bay; always last), pick / drop (a stop and its drop area, paired in order), school
# (the drop area at the school gate), start / end (lines).
# objectives: (kind, count, share of the level time); the first is the level clock.
LEVELS = [
    dict(n=1, idea="First day: turn into the school yard and park in the marked bay.",
         route=[(3, 1), (2, 1), (1, 1)], past=40, before=30, stations=[("lot", 18)],
         objectives=[("Parking", 1, 1.0)], traffic=[], reward=100),
    dict(n=2, idea="Learn the streets: three gates around the school block.",
         route=[(1, 0), (1, 1), (2, 1), (2, 0)], past=30, before=30,
         stations=[("cp", -46.5, -90), ("cp", 0, -53.5), ("cp", 46.5, -100)],
         objectives=[("CheckPoint", 3, 1.0)], traffic=[(0, 0, 1)], reward=150),
    dict(n=3, idea="Mia waits at the corner stop: bring her to the school gate.",
         route=[(2, 0), (2, 1), (1, 1)], past=30, before=25,
         stations=[("pick", 53.5, -95), ("school",)],
         objectives=[("Target_Based", 1, 1.0)], traffic=[(2, 0, 1)], reward=200),
    dict(n=4, idea="Morning rush: from the start line to the finish before the bell.",
         route=[(0, 0), (0, 1), (0, 2)], past=15, before=30,
         stations=[("start", -146.5, -125), ("end", -146.5, 15)],
         objectives=[("Time_Based", 1, 1.0)], traffic=[(0, 1, 1)], reward=250),
    dict(n=5, idea="Two drop-off bays on the high street; the first within the first half.",
         route=[(0, 2), (1, 2), (2, 2)], past=20, before=30,
         stations=[("bay", -100, 46.5), ("bay", 10, 46.5)],
         objectives=[("Parking", 2, 1.0), ("Parking", 1, 0.55)], traffic=[(1, 2, 1)], reward=300),
    dict(n=6, idea="The long loop: five gates around two blocks.",
         route=[(0, 1), (0, 2), (1, 2), (2, 2), (2, 1), (1, 1)], past=20, before=30,
         stations=[("cp", -153.5, 0), ("cp", -100, 53.5), ("cp", 0, 53.5), ("cp", 53.5, 0), ("cp", 10, -46.5)],
         objectives=[("CheckPoint", 5, 1.0)], traffic=[(0, 1, 1), (2, 1, 1)], reward=350),
    dict(n=7, idea="Two children, two stops, one school: round the block twice.",
         route=[(2, 0), (2, 1), (1, 1), (1, 0), (2, 0), (2, 1), (1, 1)], past=30, before=25,
         stations=[("pick", 53.5, -100), ("school",), ("pick", 0, -146.5), ("school",)],
         objectives=[("Target_Based", 2, 1.0)], traffic=[(0, 0, 1)], reward=400),
    dict(n=8, idea="Follow the headmaster's car to the sports ground; not too close, not too far.",
         route=[(1, 0), (1, 1), (1, 2), (1, 3)], past=20, before=20,
         stations=[("start",), ("end",)], tail=True,
         objectives=[("Tailing", 1, 1.0)], traffic=[], reward=450),
    dict(n=9, idea="Late bus: race round the park, through two sets of lights.",
         route=[(3, 0), (3, 1), (2, 1), (2, 2), (1, 2), (1, 3)], past=20, before=30,
         stations=[("start", 146.5, -130), ("end", -53.5, 110)],
         objectives=[("Time_Based", 1, 1.0)], traffic=[(2, 1, 1), (1, 2, 1)], reward=500, respawn=True),
    dict(n=10, idea="Farm gates: stop in three bays along the lanes, the first quickly.",
         route=[(0, 0), (1, 0), (2, 0), (2, 1), (3, 1)], past=20, before=30,
         stations=[("bay", -110, -153.5), ("bay", 0, -153.5), ("bay", 53.5, -100)],
         objectives=[("Parking", 3, 1.0), ("Parking", 1, 0.4), ("Parking", 2, 0.7)], traffic=[(1, 0, 1)],
         reward=550),
    dict(n=11, idea="Six gates across town; traffic on every street.",
         route=[(3, 3), (2, 3), (2, 2), (1, 2), (1, 1), (0, 1), (0, 0)], past=20, before=30,
         stations=[("cp", 100, 146.5), ("cp", 46.5, 100), ("cp", 0, 46.5), ("cp", -46.5, 0), ("cp", -100, -46.5),
                   ("cp", -146.5, -100)],
         objectives=[("CheckPoint", 6, 1.0)], traffic=[(2, 2, 1), (0, 1, 1), (1, 1, 1)], reward=600,
         respawn=True),
    dict(n=12, idea="Twins at two farms: pick each up and drop them at the village hall and the school.",
         route=[(0, 3), (0, 2), (1, 2), (2, 2), (2, 1), (1, 1)], past=25, before=25,
         stations=[("pick", -153.5, 110), ("drop", 0, 53.5), ("pick", 53.5, 20), ("school",)],
         objectives=[("Target_Based", 2, 1.0)], traffic=[(0, 2, 1), (2, 1, 1)], reward=650),
    dict(n=13, idea="Follow the car through town and beat the clock at the finish.",
         route=[(3, 0), (3, 1), (2, 1), (2, 2), (2, 3)], past=20, before=20,
         stations=[("start",), ("end",)], tail=True,
         objectives=[("Tailing", 1, 1.0), ("Time_Based", 1, 0.85)], traffic=[(0, 0, 1)], reward=700,
         respawn=True),
    dict(n=14, idea="Three stops for the bus: two bays in town, then the school yard.",
         route=[(0, 0), (0, 1), (1, 1), (1, 0), (2, 0), (2, 1), (1, 1)], past=20, before=30,
         stations=[("bay", -146.5, -110), ("bay", -46.5, -100), ("lot", -6)],
         objectives=[("Parking", 3, 1.0), ("Parking", 2, 0.7)], traffic=[(0, 1, 1)], reward=750),
    dict(n=15, idea="City tour: eight gates, every junction with lights.",
         route=[(1, 0), (1, 1), (2, 1), (2, 2), (1, 2), (1, 3), (2, 3), (3, 3)], past=20, before=20,
         stations=[("cp", -46.5, -100), ("cp", -20, -53.5), ("cp", 30, -53.5), ("cp", 46.5, 0), ("cp", 0, 53.5),
                   ("cp", -53.5, 100), ("cp", 0, 146.5), ("cp", 100, 146.5)],
         objectives=[("CheckPoint", 8, 1.0)], traffic=[(1, 0, 1), (2, 1, 1), (1, 2, 1)], reward=800,
         respawn=True),
    dict(n=16, idea="Cross-country sprint on the outer roads.",
         route=[(0, 0), (0, 3), (3, 3), (3, 0)], past=20, before=30,
         stations=[("start", -146.5, -120), ("end", 153.5, 20)],
         objectives=[("Time_Based", 1, 1.0)], traffic=[(0, 2, 1), (2, 2, 1)], reward=850),
    dict(n=17, idea="Three children from three corners to three stops.",
         route=[(3, 3), (3, 2), (3, 1), (2, 1), (2, 0), (1, 0), (1, 1)], past=25, before=25,
         stations=[("pick", 146.5, 110), ("drop", 146.5, 0), ("pick", 146.5, -30), ("drop", 80, -53.5),
                   ("pick", 53.5, -110), ("drop", -20, -146.5)],
         objectives=[("Target_Based", 3, 1.0)], traffic=[(2, 2, 1), (2, 0, 1)], reward=900,
         respawn=True),
    dict(n=18, idea="Follow the milk truck down the country lanes.",
         route=[(0, 1), (1, 1), (2, 1), (3, 1), (3, 2)], past=20, before=20,
         stations=[("start",), ("end",)], tail=True,
         objectives=[("Tailing", 1, 1.0)], traffic=[], reward=950),
    dict(n=19, idea="Four bays in a row, each with its own deadline.",
         route=[(3, 3), (2, 3), (1, 3), (1, 2), (2, 2), (2, 1), (1, 1)], past=20, before=30,
         stations=[("bay", 100, 153.5), ("bay", -10, 153.5), ("bay", -46.5, 100), ("lot", -18)],
         objectives=[("Parking", 4, 1.0), ("Parking", 1, 0.35), ("Parking", 2, 0.55), ("Parking", 3, 0.8)],
         traffic=[(1, 2, 1), (2, 2, 1)], reward=1000, respawn=True),
    dict(n=20, idea="Ten gates at rush hour.",
         route=[(0, 0), (0, 1), (1, 1), (1, 2), (0, 2), (0, 3), (1, 3), (2, 3), (2, 2), (3, 2), (3, 1)],
         past=15, before=20,
         stations=[("cp", -146.5, -100), ("cp", -100, -46.5), ("cp", -46.5, 0), ("cp", -100, 53.5),
                   ("cp", -146.5, 100), ("cp", -100, 146.5), ("cp", 0, 146.5), ("cp", 53.5, 100),
                   ("cp", 100, 46.5), ("cp", 146.5, 0)],
         objectives=[("CheckPoint", 10, 1.0)], traffic=[(0, 0, 1), (1, 1, 1), (1, 2, 1), (2, 1, 1)],
         reward=1100, respawn=True),
    dict(n=21, alone=True, idea="After school: take three children home, no helpers on board.",
         route=[(1, 1), (2, 1), (2, 0), (3, 0), (3, 1), (3, 2)], past=25, before=20,
         stations=[("pick", 10, -46.5), ("drop", 46.5, -110), ("pick", 112, -146.5), ("drop", 146.5, -90),
                   ("pick", 153.5, -20), ("drop", 146.5, 20)],
         objectives=[("Target_Based", 3, 1.0)], traffic=[(2, 0, 1), (2, 1, 1)], reward=1200,
         respawn=True),
    dict(n=22, alone=True, idea="The long chase: follow the car across the map, and be quick about it.",
         route=[(0, 0), (0, 1), (1, 1), (1, 2), (2, 2), (2, 3), (3, 3)], past=20, before=20,
         stations=[("start",), ("end",)], tail=True,
         objectives=[("Tailing", 1, 1.0), ("Time_Based", 1, 0.9)], traffic=[], reward=1300, respawn=True),
    dict(n=23, alone=True, idea="Grand tour: twelve gates round the whole map.",
         route=[(0, 0), (0, 3), (1, 3), (1, 0), (2, 0), (2, 3), (3, 3), (3, 0)], past=15, before=20,
         stations=[("cp", -146.5, -80), ("cp", -146.5, 20), ("cp", -146.5, 110), ("cp", -100, 146.5),
                   ("cp", -53.5, 100), ("cp", -53.5, 0), ("cp", -53.5, -100), ("cp", 0, -146.5),
                   ("cp", 53.5, -80), ("cp", 53.5, 60), ("cp", 100, 146.5), ("cp", 146.5, 40)],
         objectives=[("CheckPoint", 12, 1.0)], traffic=[(0, 1, 1), (1, 1, 1), (2, 1, 1)], reward=1400,
         respawn=True),
    dict(n=24, alone=True, idea="Depot shuffle: four bays with tight deadlines.",
         route=[(3, 0), (2, 0), (1, 0), (0, 0), (0, 1), (0, 2), (1, 2), (2, 2), (2, 1), (1, 1)], past=20,
         before=30,
         stations=[("bay", 100, -146.5), ("bay", -10, -146.5), ("bay", -146.5, -100), ("lot", -30)],
         objectives=[("Parking", 4, 1.0), ("Parking", 1, 0.3), ("Parking", 2, 0.5), ("Parking", 3, 0.75)],
         traffic=[(1, 0, 1), (0, 1, 1)], reward=1450),
    dict(n=25, alone=True, idea="Last day of term: four children from all over town to the school.",
         route=[(0, 3), (0, 2), (1, 2), (1, 3), (2, 3), (2, 2), (3, 2), (3, 1), (2, 1), (1, 1)], past=20,
         before=25,
         stations=[("pick", -153.5, 100), ("drop", -85, 53.5), ("pick", -53.5, 100), ("drop", 0, 153.5),
                   ("pick", 46.5, 100), ("drop", 100, 46.5), ("pick", 146.5, 20), ("school",)],
         objectives=[("Target_Based", 4, 1.0)], traffic=[(0, 2, 1), (2, 2, 1), (2, 0, 1)], reward=1500,
         respawn=True),
]

# The state-driven level page's two lists, named after the theme each level was drawn for:
# a City1 level is played in the Village1 scene, a Village1 level in the City1 scene.
CITY1 = [1, 2, 3, 7, 8, 9, 13, 14, 15, 19, 20, 21, 25]
# The page-list level page shows the levels in two groups; the second opens with this one.
SECOND_GROUP_FROM = 10


def boards(L):
    """Children walk on board when the level starts and off at its end, unless the driver
    is alone (and then gets the wheel as soon as the instruction panel closes)."""
    return not L.get("alone", False)


def child_group(L):
    """Which of the bus's two groups of children rides a boarding level: 1 (StepinSet /
    StepOutSet) on odd levels, 2 (StepinSet1 / StepOutSet1) on even ones."""
    return 1 if L["n"] % 2 else 2


def table():
    """The level facts the game and the menu generator read (data/levels.json): one entry
    per level, in play order."""
    return {"levels": [{"number": L["n"], "list": "City1" if L["n"] in CITY1 else "Village1",
                        "boardsChildren": boards(L), "childGroup": child_group(L), "reward": L["reward"]}
                       for L in LEVELS],
            "secondGroupFrom": SECOND_GROUP_FROM}


FAST = 11.0  # m/s: a quick, clean drive (40 km/h) is what three stars ask for
LEAD_SPEED = 7.0  # m/s of the car to follow
FOLLOW = 25.0  # the gauge's ideal distance (the buses' mfMaxDistance)

TEXTS = {
    "Parking": "Park the bus in every marked bay. Stand still between the lines until it turns green.",
    "CheckPoint": "Drive through every green gate in order. The next gate appears when you pass one.",
    "Target_Based": "Stop at the bus stop and wait while the child gets on, then drop them off where they are "
                    "waiting for them.",
    "Time_Based": "Cross the start line, then reach the finish line before the clock runs out.",
    "Tailing": "Follow the car at a steady distance: keep the needle inside the bar.",
}


def project(path, x, z, after=0.0):
    """Distance along the route of the first pass near (x, z) after `after`: a route
    that goes by a place twice must reach its stations in order, at the pass that comes
    next, not wherever the road happens to run closest."""
    best, best_s = 1e9, None
    steps = int(path.length) * 2
    for k in range(steps + 1):
        s = path.length * k / steps
        if s <= after:
            continue
        p, _ = path.at(s)
        d = math.hypot(p[0] - x, p[2] - z)
        if d < best:
            best, best_s = d, s
        elif best_s is not None and best <= 9.0 and d > 9.0:
            break  # the nearest point of this pass is behind us
    if best_s is None or best > 9.0:
        raise SystemExit("station (%g, %g) is %.1f m off its route" % (x, z, best))
    return best_s


def wp(p, action="Drive", speed=0, radius=0, hold=0, heading=None, reverse=False):
    w = {"position": r3((p[0], 0.0, p[2]))}
    if action != "Drive":
        w["action"] = action
    if speed:
        w["speed"] = speed
    if radius:
        w["radius"] = radius
    if hold:
        w["hold"] = hold
    if heading is not None:
        w["heading"] = round(heading % 360, 1)
    if reverse:
        w["reverse"] = True
    return w


def lot_points(xs, frm):
    """From the westbound lane in front of the school into bay xs of the yard."""
    z_lane = frm[1]
    pts = []
    R = 10.5
    cxz = (xs + R, z_lane + R)
    pts.append(wp((xs + R + 14, 0, z_lane), speed=18))
    pts.append(wp((xs + R + 2, 0, z_lane), speed=12))
    for t in (0.25, 0.5, 0.75, 1.0):
        a = math.radians(90 * t)
        pts.append(wp((cxz[0] - R * math.sin(a), 0, cxz[1] - R * math.cos(a)), speed=10))
    pts.append(wp((xs, 0, -31), speed=7))
    return pts


def build_level(L):
    n = L["n"]
    root_name = "Level%d" % n
    path = Path(route_polyline(L["route"], L["past"], L["before"]))
    start_p, start_h = path.pts[0]
    children = [obj("StartPos", (start_p[0], 0.05, start_p[2]), rot=(0, start_h, 0))]
    legs = []
    checkpoints = []
    picks, drops = [], []
    holds = 0.0
    s_prev = 0.0
    kinds = [k for k, _, _ in L["objectives"]]
    tail = L.get("tail", False)
    n_cp = sum(1 for s in L["stations"] if s[0] == "cp")
    n_bay = 0
    cp_i = 0
    st_i = 0
    for st in L["stations"]:
        kind = st[0]
        if kind == "lot":
            xs = st[1]
            # Leave the route on the westbound lane in front of the school.
            s = project(path, xs + 30, -46.5)
            pts = [wp(p) for p in path.between(s_prev, s)]
            pts += lot_points(xs, (0, -46.5))
            pts.append(wp((xs, 0, -22), "Park", speed=5, radius=2.0, heading=0))
            n_bay += 1
            slot = parking_slot("Slot%d" % n_bay, (xs, 0.05, -22), 0)
            children.append(slot)
            legs.append({"label": "Park in the school yard", "points": pts})
            holds += 6
            s_prev = s
            continue
        if kind == "school":
            s = project(path, 0, -46.5, s_prev)
        elif kind in ("start", "end") and len(st) == 1:
            s = 14.0 if kind == "start" else path.length - 8.0
        else:
            s = project(path, st[1], st[2], s_prev)
        p, h = path.at(s)
        pts = [wp(q) for q in path.between(s_prev, s)]
        if kind == "cp":
            cp_i += 1
            name = "Checkpoint%d" % cp_i
            children.append(checkpoint(name, offset(p, h, right=-LANE), h, 13.0))
            checkpoints.append(ref(name))
            pts.append(wp(p))
            legs.append({"label": "Checkpoint %d of %d" % (cp_i, n_cp), "points": pts})
        elif kind == "bay":
            n_bay += 1
            bay = offset(p, h, right=1.3)
            pa, _ = path.at(s - 16)
            pb = offset(path.at(s - 6)[0], h, right=1.0)
            pts = [wp(q) for q in path.between(s_prev, s - 20)]
            pts.append(wp(pa, speed=15))
            pts.append(wp(pb, speed=8))
            pts.append(wp(bay, "Park", speed=5, radius=2.0, heading=h))
            children.append(parking_slot("Slot%d" % n_bay, (bay[0], 0.0, bay[2]), h))
            legs.append({"label": "Park in bay %d" % n_bay, "points": pts})
            holds += 5
        elif kind == "pick":
            picks.append((p, h, s))
            k = len(picks)
            pts.append(wp(p, "Stop", speed=8, radius=3.0, hold=8))
            legs.append({"label": "Pick up child %d" % k, "points": pts})
            holds += 8
        elif kind in ("drop", "school"):
            drops.append((p, h, s, kind == "school"))
            k = len(drops)
            pts.append(wp(p, "Stop", speed=8, radius=3.0, hold=5))
            legs.append({"label": "Drop child %d at %s" % (k, "the school" if kind == "school" else "the stop"),
                         "points": pts})
            holds += 5
        elif kind == "start":
            children.append(line_gate("StartLine", offset(p, h, right=-LANE), h, 13.0, "Start", "#27ae60"))
            pts.append(wp(p))
            legs.append({"label": "Cross the start line", "points": pts})
        elif kind == "end":
            children.append(line_gate("FinishLine", offset(p, h, right=-LANE), h, 13.0, "End", "#c0392b"))
            past = offset(p, h, fwd=10)
            action = "Follow" if tail else "Drive"
            pts = [dict(q, action="Follow") if tail else q for q in pts]
            pts.append(wp(p, action, speed=0 if tail else 45))
            pts.append(wp(past, action))
            legs.append({"label": "Follow the car to the finish" if tail else "Reach the finish line",
                         "points": pts})
        st_i += 1
        s_prev = s
    # Stops: each pick-up stop walks its child to the drop area it pairs with.
    for k, (pp, ph, ps) in enumerate(picks):
        dp, dh, ds, school = drops[k]
        name = "Stop%d" % (k + 1)
        drop_point = (0.0, 0.0, -36.0) if school else offset(dp, dh, fwd=3, right=10)
        stop = obj(name, (pp[0], 0, pp[2]), rot=(0, ph, 0), comps=[{
            "type": "PassengerScript", "PickPoint": ref(name + "/Kid"), "PickArea": ref(name + "/PickupArea"),
            "DropArea": ref("Drop%d/DropArea" % (k + 1)), "DropPOint": ref("DropPoint%d" % (k + 1)),
            "_goPassenger": ref(name + "/Kid")}], children=[
            obj("PickupArea", (0.8, 1.0, 0), layer="Trigger",
                comps=[{"type": "BoxCollider", "size": [6.5, 2.0, 14.0], "isTrigger": True}],
                children=[shape("Box", "Paint", (0, -0.97, 0), (5.5, 0.02, 13.0), "#f1c40f", shadows=False,
                                emissive="#302800")]),
            child_figure("Kid", (7.0, 0.12, 0.0), n + k, rot=(0, -90, 0),
                         comps=[{"type": "AnimationHandler", "anim_Char": ref(name + "/Kid", "Animator")}]),
            bus_stop_sign((8.2, 0.12, 3.5), 0),
        ])
        children.append(stop)
        # The trigger must be named exactly "DropArea"; each sits under its own group.
        children.append(obj("Drop%d" % (k + 1), (dp[0], 0.0, dp[2]), rot=(0, dh, 0), children=[
            obj("DropArea", (0, 1.0, 0), layer="Trigger",
                comps=[{"type": "BoxCollider", "size": [6.5, 2.0, 14.0], "isTrigger": True}],
                children=[shape("Box", "Paint", (0.8, -0.97, 0), (5.5, 0.02, 13.0), "#e67e22",
                                shadows=False, emissive="#301800")])]))
        children.append(obj("DropPoint%d" % (k + 1), (drop_point[0], 0.12, drop_point[2])))
    if len(picks) != len(drops):
        raise SystemExit("level %d: %d stops but %d drop areas" % (n, len(picks), len(drops)))
    # The car to follow, from a little ahead of the bus to past the finish line.
    route_len = path.length
    if tail:
        pts = [path.at(s)[0] for s in range(int(FOLLOW) + 5, int(route_len), 6)]
        pts.append(offset(path.pts[-1][0], path.pts[-1][1], fwd=40))
        pts = [(p[0], 0.0, p[2]) for p in pts]
        parts, tyres = car_body("#8e44ad", 4.6)
        mover = {"type": "PathMover", "points": [r3(p) for p in pts], "speed": LEAD_SPEED,
                 "orientToPath": True, "startAtFirstPoint": True}
        if boards(L):
            mover["delay"] = 4.6  # the children board first
        children.append(obj("FollowAI", children=[
            obj("AiCar", pts[0], comps=[mover, {"type": "TyreRotation"}], children=parts + tyres + [
                shape("Box", "RoofSign", (0, 1.65, 0), (1.0, 0.3, 0.5), "#f1c40f", emissive="#403000")])]))
    # Traffic: cars around whole blocks, spread over each loop.
    cars = []
    k = 0
    for bi, bj, count in L["traffic"]:
        corners = block_loop(bi, bj)
        for c in range(count):
            k += 1
            name = "Car%d" % k
            pts = loop_from(corners, (c * 2 + bi + bj) % 4, 0.5)
            cars.append(traffic_car(name, pts, 6.5, CAR_COLORS[(k + n) % len(CAR_COLORS)], "Traffic/" + name))
    if cars:
        children.append(obj("Traffic", children=cars))
    respawn = None
    if L.get("respawn"):
        p, h = path.at(route_len * 0.45)
        children.append(obj("RespawnPoint", (p[0], 0.05, p[2]), rot=(0, h, 0)))
        respawn = ref("RespawnPoint")
    # Times: three stars ask for a third of the level time, so the clock is set from a
    # quick clean drive of the route.
    if tail:
        quick = route_len / LEAD_SPEED + 4
    else:
        quick = route_len / FAST + holds + 4
    total = max(45, int(math.ceil(quick * 3.3 / 5.0)) * 5)
    objectives = []
    for kind, count, share in L["objectives"]:
        objectives.append({"_LevelType": kind, "_iTargetCount": count,
                           "_iTimeforLevel": float(max(30, int(round(total * share / 5.0)) * 5))})
    targets = {"_levelObjects": objectives, "_StartPOS": ref("StartPos")}
    if checkpoints:
        targets["_TargetsOnMap"] = checkpoints
    route = {"type": "AutopilotRoute", "legs": legs, "cruiseSpeed": 30}
    if tail:
        route["follow"] = ref("FollowAI/AiCar")
        route["followDistance"] = FOLLOW
    setup = {"type": "LevelSetup", "respawnPoint": respawn,
             "instruction": "Level %d\n%s\n\n%s" % (n, L["idea"], TEXTS[kinds[0]]),
             "instructionText": ref("/HUD/InstructionPage/Message", "Text")}
    if respawn is None:
        del setup["respawnPoint"]
    level = {"name": root_name, "components": [
        {"type": "LevelData", "_LevelTargets": targets}, route, setup], "children": children}
    summary = dict(n=n, kinds=kinds, idea=L["idea"], time=objectives[0]["_iTimeforLevel"],
                   extra=[o["_iTimeforLevel"] for o in objectives[1:]], reward=L["reward"],
                   length=round(route_len), respawn=bool(respawn))
    return level, summary
