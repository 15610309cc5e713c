#!/usr/bin/env python3
"""Plays every level with every bus in both theme scenes with the autopilot, headless and
side by side, and prints what each run left: won or lost, the time left and the coins.

    tools/autopilot_grid.py [--binary build/schoolrun] [--jobs N] [--levels 1-25]
                            [--buses 1-10] [--scenes Village1,City1]

A run counts as won when it ends on the level-complete page with the level's reward
added to the coins. The exit status is 1 when any run was lost, so the script can gate
a change to the levels or the buses.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COINS_BEFORE = 1000
LEVEL_COMPLETE = 6


def span(text):
    lo, _, hi = text.partition("-")
    return list(range(int(lo), int(hi or lo) + 1))


def rewards(scene):
    with open(os.path.join(ROOT, "data", "scenes", scene + ".json")) as f:
        doc = json.load(f)
    stack = list(doc.get("objects", doc.get("roots", [])))
    while stack:
        o = stack.pop()
        for c in o.get("components", []):
            if c.get("type") == "LevelManagerScript":
                return c.get("LevelReward", [])
        stack.extend(o.get("children", []))
    return []


def play(binary, scene, level, bus, tmp):
    tag = "%s_%02d_%02d" % (scene, level, bus)
    prefs = os.path.join(tmp, tag + ".prefs")
    dump = os.path.join(tmp, tag + ".json")
    cmd = [binary, "--headless", "--scene", scene, "--prefs", prefs, "--dump", dump,
           "--set-pref", "SelectedLevel=%d" % level, "--set-pref", "SelectedCar=%d" % bus,
           "--set-pref", "Tutorial=1", "--set-pref", "TotalMoney=%d" % COINS_BEFORE,
           "--autopilot", "--dt", "0.0333", "--seconds", "600", "--log-level", "off"]
    t0 = time.monotonic()
    rc = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    wall = time.monotonic() - t0
    try:
        with open(dump) as f:
            d = json.load(f)
    except (OSError, ValueError):
        d = {}
    state = d.get("StaticVAriables", {}).get("mGameState", -1)
    coins = d.get("prefs", {}).get("TotalMoney", 0)
    last = [line for line in d.get("log", []) if "Autopilot: level" in line]
    return dict(scene=scene, level=level, bus=bus, rc=rc, state=state, coins=coins, wall=wall, end=last[-1] if last else "")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "schoolrun"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--levels", default="1-25")
    ap.add_argument("--buses", default="1-10")
    ap.add_argument("--scenes", default="Village1,City1")
    a = ap.parse_args()
    if not os.access(a.binary, os.X_OK):
        sys.exit("no game binary at %s (build it first: cmake --build build)" % a.binary)
    scenes = a.scenes.split(",")
    reward = {s: rewards(s) for s in scenes}
    cases = [(s, n, b) for s in scenes for n in span(a.levels) for b in span(a.buses)]
    t0 = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="autopilot-grid-") as tmp, \
            concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda c: play(a.binary, *c, tmp), cases))
    wall = time.monotonic() - t0
    lost = []
    for r in results:
        pay = reward[r["scene"]][r["level"] - 1] if r["level"] <= len(reward[r["scene"]]) else 0
        r["won"] = r["rc"] == 0 and r["state"] == LEVEL_COMPLETE and r["coins"] == COINS_BEFORE + pay
        if not r["won"]:
            lost.append(r)
    for s in scenes:
        print("%s: level x bus (+ won, - lost)" % s)
        print("      " + " ".join("%2d" % b for b in span(a.buses)))
        for n in span(a.levels):
            row = [r for r in results if r["scene"] == s and r["level"] == n]
            print("  %2d  " % n + " ".join(" +" if r["won"] else " -" for r in row))
    for r in lost:
        print("LOST %s level %d bus %d: rc %d, state %d, coins %d; %s" % (
            r["scene"], r["level"], r["bus"], r["rc"], r["state"], r["coins"], r["end"]))
    slowest = max(results, key=lambda r: r["wall"])
    print("%d runs, %d won, %d lost; %.1f s on %d workers (slowest run %.2f s: %s level %d bus %d)" % (
        len(results), len(results) - len(lost), len(lost), wall, a.jobs, slowest["wall"],
        slowest["scene"], slowest["level"], slowest["bus"]))
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
