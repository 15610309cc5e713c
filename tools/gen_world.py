#!/usr/bin/env python3
"""Writes the game's world from the tables in tools/world/: the theme scenes City1 and
Village1, the level table data/levels.json and the 25 level prefabs, the ten bus prefabs, the HUD, the child animator and
docs/levels.md. Standard library only; run from anywhere. The output is committed."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "world"))

import dressing  # noqa: E402
import levels  # noqa: E402
import props  # noqa: E402
import ui  # noqa: E402
from common import obj, ref  # noqa: E402

import genroot  # noqa: E402

ROOT = genroot.out_root()
DATA = os.path.join(ROOT, "data")

CHILD_CONTROLLER = {
    "parameters": [{"name": "IdleType", "type": "Int"}, {"name": "Idle", "type": "Trigger"},
                   {"name": "WalkState", "type": "Trigger"}],
    "states": [{"name": "Walking", "pose": "Walk"}, {"name": "Stand", "pose": "Idle"},
               {"name": "Look", "pose": "Idle2"}, {"name": "Stretch", "pose": "Idle3"}],
    "defaultState": "Walking",
    "transitions": [
        {"from": "Any", "to": "Stand", "conditions": [{"parameter": "Idle", "mode": "If"},
                                                      {"parameter": "IdleType", "mode": "Equals", "threshold": 0}]},
        {"from": "Any", "to": "Look", "conditions": [{"parameter": "Idle", "mode": "If"},
                                                     {"parameter": "IdleType", "mode": "Equals", "threshold": 1}]},
        {"from": "Any", "to": "Stretch", "conditions": [{"parameter": "Idle", "mode": "If"},
                                                        {"parameter": "IdleType", "mode": "Equals", "threshold": 2}]},
        {"from": "Any", "to": "Walking", "canTransitionToSelf": False,
         "conditions": [{"parameter": "WalkState", "mode": "If"}]}],
}

THEMES = {
    "City1": dict(theme="City", clear="#8fb8de", ground="#777a73", sky="#7d93ad", fog="#c9dcec", sun="#fff4e0",
                  music="CityMusic"),
    "Village1": dict(theme="Village", clear="#9cc7e8", ground="#6aa84f", sky="#88a7c4", fog="#d5e6c9",
                     sun="#fff0d0", music="VillageMusic"),
}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(genroot.marked(doc, "gen_world.py"), f, indent=1, separators=(",", ": "))
        f.write("\n")


def scene(name, level_names, level_objects):
    t = THEMES[name]
    rng = dressing.seeded(11 if t["theme"] == "City" else 23)
    theme = dressing.city(rng) if t["theme"] == "City" else dressing.village(rng)
    if t["theme"] == "City":
        theme["children"].append(dressing.outskirts_city(rng))
    objects = [
        obj("Sun", (0, 80, 0), rot=(50, -35, 0), comps=[
            {"type": "Light", "color": t["sun"], "intensity": 0.85, "shadows": "Soft", "shadowStrength": 0.65,
             "shadowDistance": 110}]),
        obj("Look", comps=[{"type": "RenderSettings", "ambientSky": t["sky"], "ambientGround": "#4d4a42",
                            "fog": True, "fogColor": t["fog"], "fogStart": 90, "fogEnd": 560,
                            "skyGradient": True, "horizonColor": t["fog"]}]),
        # Far wider than the fog reaches, so no edge of the ground ever shows.
        obj("Ground", (0, -0.5, 0), (2400, 1, 2400), layer="Road",
            comps=[{"type": "MeshRenderer", "mesh": "Box", "material": {"color": t["ground"]},
                    "castShadows": False},
                   {"type": "BoxCollider"}]),
        obj("Themes", children=[theme]),
        # Only the level played is built: the others stay stand-ins, their files unread.
        obj("Levels", children=[dict({"prefab": ln, "name": ln.replace("Level0", "Level"), "active": False,
                                      "deferred": True})
                                for ln in level_names]),
        {"name": "LevelManager", "components": [{
            "type": "LevelManagerScript",
            "LevelReward": [L["reward"] for L in levels.LEVELS],
            "_goLevelData": [ref("Levels/Level%d" % L["n"]) for L in levels.LEVELS],
            "_goCars": [{"prefab": b[0]} for b in props.BUSES],
            "Themes": [ref("Themes/" + t["theme"])]}]},
        {"name": "GameManager", "components": [{"type": "GameManagerScript"}]},
        {"prefab": "Hud"},
        ui.camera_rig(t["clear"]),
        ui.cockpit_canvas(),
        ui.minimap([(ln.replace("Level0", "Level"), lv) for ln, lv in zip(level_names, level_objects)]),
        ui.map_camera(),
        ui.sound_manager(),
        {"name": "ListenerCheck", "components": [{"type": "AudioListenerCheck"}]},
    ]
    return {"objects": objects}


def spans(numbers):
    """1, 2, 3, 5 as "1 to 3, 5"."""
    out, run = [], []
    for n in numbers + [None]:
        if run and n == run[-1] + 1:
            run.append(n)
            continue
        if run:
            out.append("%d to %d" % (run[0], run[-1]) if len(run) > 1 else "%d" % run[0])
        run = [n]
    return ", ".join(out)


def levels_doc(summaries):
    lines = ["# The %d levels" % len(levels.LEVELS), "",
             "Written by `tools/gen_world.py` from its level table (`tools/world/levels.py`); both theme",
             "scenes place the same level objects on the same road grid. Time is the level clock (the",
             "first objective); a level finished within a third of it earns three stars, within half",
             "two. Extra deadlines are the other objectives' times, counted from the start. Reward is",
             "the score and the coins paid.", "",
             "| Level | Kind(s) | Idea | Time (s) | Extra deadlines (s) | Reward | Route (m) | Extra time |",
             "|---|---|---|---|---|---|---|---|"]
    for s in summaries:
        kinds = " + ".join(dict.fromkeys(s["kinds"]))
        if len(s["kinds"]) > 1 and len(set(s["kinds"])) == 1:
            kinds += " (%d objectives)" % len(s["kinds"])
        extra = ", ".join("%g" % e for e in s["extra"]) or "-"
        lines.append("| %d | %s | %s | %g | %s | %d | %d | %s |" % (
            s["n"], kinds, s["idea"], s["time"], extra, s["reward"], s["length"], "yes" if s["respawn"] else "no"))
    boarding = [L["n"] for L in levels.LEVELS if levels.boards(L)]
    alone = [L["n"] for L in levels.LEVELS if not levels.boards(L)]
    lines += ["", "Levels %s start with children boarding the bus and end with them getting off; on" % spans(boarding),
              "levels %s the driver is alone and gets the wheel as soon as the panel closes." % spans(alone),
              "\"Extra time\" levels offer a rewarded video and a respawn point when the clock runs out",
              "or the bus touches a car; the others fail at once.", "",
              "## The map", "",
              "Both scenes share one road grid: four avenues (x = -150, -50, 50, 150) and four streets",
              "(z the same), 14 m wide, two lanes, traffic on the right (lane centres 3.5 m from the",
              "middle). The nine blocks between them hold buildings (City1) or fields, farms and",
              "houses (Village1); the middle block is the school with its yard and bays, entered from",
              "the street in front of it. City1 has four-way lights at the four inner junctions",
              "(north-south starts red, east-west green, 12 s phases); Village1 has one at the",
              "south-west inner junction and a flashing one at the north-east. A light's stop line",
              "holds traffic cars but lets the bus through (layer StopLine does not collide with",
              "Player). Traffic cars loop round whole blocks clockwise on the inner lanes.", "",
              "## Level objects", "",
              "Each level is a prefab (data/prefabs/LevelNN.json) placed inactive by both scenes under",
              "Levels/LevelN, deferred: the scene holds a stand-in and the level manager builds the one",
              "played. It carries LevelData (objectives, start point, checkpoint chain),",
              "LevelSetup (respawn point, hand-over on levels %s, view back after a drop, the" % spans(alone),
              "instruction text) and AutopilotRoute (one leg per completion step: world waypoints with",
              "Drive, Stop with a hold, Park with a heading, or Follow the lead car). Markers: Slot*/",
              "Front and Back, Checkpoint*/Gate (tag Checkpoint), Stop*/PickupArea with its Kid,",
              "Drop*/DropArea and DropPoint*, StartLine/Line (tag Start), FinishLine/Line (tag End),",
              "FollowAI/AiCar, Traffic/Car*, RespawnPoint.", ""]
    return "\n".join(lines)


def main():
    write(os.path.join(DATA, "animators", "Child.json"), CHILD_CONTROLLER)
    for i, spec in enumerate(props.BUSES):
        write(os.path.join(DATA, "prefabs", spec[0] + ".json"), props.bus_prefab(spec, i))
    write(os.path.join(DATA, "prefabs", "Hud.json"), ui.hud_prefab())
    write(os.path.join(DATA, "levels.json"), levels.table())
    names, summaries, built = [], [], []
    for L in levels.LEVELS:
        level, summary = levels.build_level(L)
        pname = "Level%02d" % L["n"]
        write(os.path.join(DATA, "prefabs", pname + ".json"), level)
        names.append(pname)
        built.append(level)
        summaries.append(summary)
    for sname in THEMES:
        write(os.path.join(DATA, "scenes", sname + ".json"), scene(sname, names, built))
    with open(os.path.join(ROOT, "docs", "levels.md"), "w") as f:
        f.write("<!-- %s -->\n" % genroot.note("gen_world.py"))
        f.write(levels_doc(summaries))


if __name__ == "__main__":
    main()
