#!/usr/bin/python3
"""Plays the browser build in headless Chromium, as a player would, and checks it:

  web/check_page.py [--build build-web] [--out build-web/page-check] [--port 0]

- the page opens and its first frame is not blank;
- touches on menu buttons act (the welcome gift is taken and saved, the menus open a
  level) and the level starts;
- the configuration downloaded from the loopback server reached the game;
- after a reload the progress is still there;
- a phone held sideways (2340x1080) plays by touch, and held upright (1080x2340) the
  page asks to turn it.
Screenshots go to --out; the figures (first frame, frames per second, sizes) are
printed and written to --out/figures.json. Exits non-zero, naming the check, on a fault.

Every wait is for something the page reports (a frame drawn, a scene open), bounded so a
fault ends the run instead of hanging it."""
import argparse
import base64
import json
import os
import pathlib
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

import websocket

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Generous: SwiftShader on a loaded two-core machine is slow; a fault still ends the run.
STEP_LIMIT_S = 120


class Fault(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        n = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def colours(png, step=7):
    """How many distinct colours a sample of the picture's pixels has."""
    w, h, ch, rows = png_pixels(png)
    seen = set()
    for y in range(0, h, step):
        row = rows[y]
        for x in range(0, w, step):
            seen.add(row[x * ch:x * ch + 3])
    return len(seen)


class Browser:
    def __init__(self, profile):
        exe = shutil.which("chromium-headless-shell") or "/usr/lib/chromium/chromium-headless-shell"
        self.proc = subprocess.Popen(
            [exe, "--headless", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={profile}", "--no-first-run", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--mute-audio",
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        port_file = pathlib.Path(profile) / "DevToolsActivePort"
        self.until(lambda: port_file.exists() and port_file.read_text().strip(), "the browser starts")
        port = int(port_file.read_text().split()[0])
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
        page = next(p for p in pages if p["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=STEP_LIMIT_S)
        self.next_id = 0
        self.console = []
        self.call("Runtime.enable")
        self.call("Page.enable")

    def close(self):
        try:
            self.ws.close()
        finally:
            os.killpg(self.proc.pid, signal.SIGTERM)
            self.proc.wait()

    def call(self, method, **params):
        self.next_id += 1
        my = self.next_id
        self.ws.send(json.dumps({"id": my, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", "")) for a in msg["params"]["args"]))
            elif msg.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + str(msg["params"]["exceptionDetails"].get("exception", {}).get("description", ""))[:1500])
            if msg.get("id") == my:
                if "error" in msg:
                    raise Fault(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def js(self, expr):
        r = self.call("Runtime.evaluate", expression=expr, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise Fault(f"{expr}: {r['exceptionDetails'].get('text')}")
        return r["result"].get("value")

    def until(self, test, what, limit=STEP_LIMIT_S):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            v = test()
            if v:
                return v
            time.sleep(0.05)
        raise Fault(f"timed out waiting until {what}")

    def state(self):
        text = self.js("typeof Module !== 'undefined' && Module.calledRun && Module._sr_page_state ? "
                       "Module.ccall('sr_page_state', 'string', [], []) : ''")
        return json.loads(text) if text else {}

    def locate(self, name):
        text = self.js(f"Module.ccall('sr_page_locate', 'string', ['string'], [{json.dumps(name)}])")
        return json.loads(text) if text else None

    def settled(self, name, limit=STEP_LIMIT_S):
        """Where the named element rests: a page still sliding or growing in is waited
        for, as a player waits before tapping."""
        def still():
            first = self.locate(name)
            if not first:
                return None
            self.frames(2)
            again = self.locate(name)
            # A pulsing button keeps its centre; one sliding in does not.
            return first if again and max(abs(a - b) for a, b in zip(first, again)) < 0.005 else None
        return self.until(still, f'"{name}" takes a press', limit)

    def touch(self, name, limit=STEP_LIMIT_S):
        """Taps the named element with a finger where the game shows it."""
        at = self.settled(name, limit)
        box = self.js("(function(){var r=Module.canvas.getBoundingClientRect();"
                      "return [r.left, r.top, r.width, r.height];})()")
        point = {"x": box[0] + at[0] * box[2], "y": box[1] + at[1] * box[3], "id": 1}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.frames(3)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.frames(3)

    def frames(self, n):
        start = self.state().get("frames", 0)
        self.until(lambda: self.state().get("frames", 0) >= start + n, f"{n} more frames")

    def shot(self, path):
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        pathlib.Path(path).write_bytes(data)
        return data

    def open(self, url, width, height, scale, mobile):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        if mobile:
            self.call("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")
        self.call("Page.navigate", url=url)
        self.until(lambda: self.js("typeof Module !== 'undefined' && Module.firstFrameAt"),
                   "the first frame is drawn")
        return self.js("Module.firstFrameAt")


# The way to level 1, as a player taps it; whatever covers the menus first (a sign-in
# box, an ad with its close button) is closed.
MENU_PATH = ["MenuCanvas/Pages/MainMenu/Play", "MenuCanvas/Pages/CarSelection/PlayButton",
             "MenuCanvas/Pages/LevelSelection/Set1/Level1"]


def walk_to_level(browser):
    end = time.monotonic() + STEP_LIMIT_S
    while time.monotonic() < end:
        st = browser.state()
        if st.get("scene") in ("City1", "Village1"):
            return st
        shown = st.get("ui", {}).get("buttons", [])
        closers = [b for b in shown if b.endswith(("/Ok", "/CloseBtn", "/SteerWithWheel"))]
        ahead = [b for b in reversed(MENU_PATH) if b in shown]
        # The first that a finger reaches: one under a box or an ad takes no press.
        target = next((b for b in closers + ahead if browser.locate(b)), None)
        try:
            if target:
                browser.touch(target, limit=5)  # an ad may come up over it meanwhile
            else:
                browser.frames(5)
        except Fault:
            pass
    raise Fault("timed out walking the menus into level 1")


def fps(browser, frames=60):
    t0, f0 = browser.js("performance.now()"), browser.state()["frames"]
    browser.frames(frames)
    t1, f1 = browser.js("performance.now()"), browser.state()["frames"]
    return round((f1 - f0) * 1000 / (t1 - t0), 1)


def clear_level_pages(browser):
    """Taps through the level's first pages (its task, the tutorial's notes) and what the
    kit puts over them: an interstitial counts down before its button shows, so while a
    service screen is up with nothing to tap, the player waits."""
    for _ in range(60):
        st = browser.state()
        shown = st.get("ui", {}).get("buttons", [])
        # The menu ad stays with the menu it was opened for, however late its picture came.
        if any(b.startswith("KitPages/MenuAdPage") for b in shown):
            raise Fault("the menu ad is up over the level's start")
        closers = [b for b in shown if b.endswith(("/Close", "/OK", "/Ok"))]
        target = next((b for b in closers if browser.locate(b)), None)
        if not target:
            if not st.get("kit", {}).get("screens"):
                return
            browser.frames(15)
            continue
        try:
            browser.touch(target, limit=5)
        except Fault:
            pass  # it went, or something came up over it: look again
    raise Fault("the level's pages did not let the bus go")


def hold(browser, name, frames, move=None, offset=(0.0, 0.0)):
    """A finger held on the named element (offset from its centre) for some frames,
    dragged by move after the first (both fractions of the canvas); returns the level's
    state while it is held."""
    at = browser.settled(name)
    box = browser.js("(function(){var r=Module.canvas.getBoundingClientRect();"
                     "return [r.left, r.top, r.width, r.height];})()")
    point = {"x": box[0] + (at[0] + offset[0]) * box[2], "y": box[1] + (at[1] + offset[1]) * box[3],
             "id": 2}
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
    browser.frames(2)
    if move:
        for step in range(1, 6):
            moved = dict(point, x=point["x"] + move[0] * box[2] * step / 5,
                         y=point["y"] + move[1] * box[3] * step / 5)
            browser.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[moved])
            browser.frames(1)
    browser.frames(frames)
    st = browser.state()
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    browser.frames(2)
    return st


def check(cond, what):
    if not cond:
        raise Fault(what)
    print(f"ok: {what}", flush=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=str(ROOT / "build-web"))
    p.add_argument("--out", default=str(ROOT / "build-web" / "page-check"))
    a = p.parse_args()
    build = pathlib.Path(a.build)
    out = pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    port = free_port()
    config_port = free_port()
    server = subprocess.Popen([sys.executable, str(ROOT / "web" / "serve.py"), "--port", str(port),
                               "--config-port", str(config_port), "--build", str(build)],
                              stdout=subprocess.PIPE, text=True, start_new_session=True)
    profile = tempfile.mkdtemp(prefix="schoolrun-page-")
    browser = None
    figures = {}
    try:
        server.stdout.readline()  # it prints its address once it listens
        base = f"http://127.0.0.1:{port}/schoolrun.html?config=http://127.0.0.1:{config_port}"
        browser = Browser(profile)

        # A desktop window, a fresh player.
        figures["firstFrameMs"] = round(browser.open(base, 1280, 720, 1, False))
        browser.frames(5)
        first = browser.shot(out / "first-frame.png")
        check(colours(first) > 8, "the first frame is not blank")
        st = browser.until(lambda: browser.state().get("scene") == "KitStart" and browser.state(),
                           "the first scene is open")
        check(st["prefs"].get("TotalMoney", 0) == 0, "a fresh player has no coins")
        browser.touch("KitPages/WelcomeGiftPage/PopUp/ClaimBtn")
        st = browser.until(lambda: (s := browser.state()).get("scene") == "Menu" and s,
                           "the menu opens after the gift")
        check(st["prefs"].get("TotalMoney", 0) > 0,
              f"a touch took the welcome gift ({st['prefs'].get('TotalMoney')} coins)")
        browser.shot(out / "menu.png")
        st = browser.until(lambda: (s := browser.state()).get("kit", {}).get("IsMenuLoaded") and s,
                           "the configuration arrives")
        check(st["kit"]["RateCoins"] == 200 and st["kit"]["AdDelay"] == 60,
              "the configuration downloaded from the loopback server reached the game")
        coins = st["prefs"].get("TotalMoney")
        browser.until(lambda: browser.js("Module.ccall('sr_web_saves_done','number',[],[])") > 0,
                      "the progress is copied to the browser's storage")

        # Kept across a reload.
        browser.open(base, 1280, 720, 1, False)
        st = browser.until(lambda: (s := browser.state()).get("prefs") and s, "the game runs again")
        check(st["prefs"].get("IsGotWelcomeGift") == "true" and st["prefs"].get("TotalMoney") == coins,
              "the progress is still there after a reload")

        # The desktop window: a level's frame rate.
        st = walk_to_level(browser)
        browser.frames(30)
        figures["levelFps1280x720"] = fps(browser)
        browser.shot(out / "desktop-level.png")

        # A phone held sideways: the menus by touch, into level 1, and the bus driven
        # with the pedal and the wheel.
        browser.open(base, 780, 360, 3, True)  # 2340x1080 device pixels
        st = walk_to_level(browser)
        check(True, f"touches on the menus started a level ({st['scene']})")
        w, h = browser.js("[Module.canvas.width, Module.canvas.height]")
        check((w, h) == (2340, 1080), f"the canvas is drawn at the phone's own pixels ({w}x{h})")
        browser.shot(out / "phone-landscape-level.png")
        speed = steer = 0.0
        for _ in range(10):  # the level's notes may come back up while the bus waits
            clear_level_pages(browser)
            if browser.locate("CarControls/Gas"):
                speed = hold(browser, "CarControls/Gas", 90)["level"]["bus"]["speedKmh"]
                break
        check(speed > 1.0, f"a finger on the pedal drives the bus ({speed:.1f} km/h)")
        for _ in range(10):
            clear_level_pages(browser)
            if browser.locate("CarControls/SteeringWheel/Wheel"):
                # From the wheel's top, round to its right, as a thumb turns it.
                st = hold(browser, "CarControls/SteeringWheel/Wheel", 10, move=(0.07, 0.1),
                          offset=(0.0, -0.1))
                steer = st["level"]["bus"]["steerAngle"]
                break
        check(abs(steer) > 1.0, f"a finger turning the wheel steers ({steer:.1f} degrees)")
        browser.shot(out / "phone-landscape-driving.png")
        figures["levelFps2340x1080"] = fps(browser)

        # Held upright, the page asks to turn the phone.
        browser.open(base, 360, 780, 3, True)
        browser.frames(5)
        shown = browser.js("getComputedStyle(document.getElementById('turn')).display")
        browser.shot(out / "phone-portrait.png")
        check(shown == "flex", "an upright phone is asked to turn sideways")

        sizes = {f: (build / f).stat().st_size for f in ("schoolrun.wasm", "schoolrun.data", "schoolrun.js")}
        packed = {f: len(zlib.compress((build / f).read_bytes(), 9)) for f in sizes}
        figures["bytes"] = sizes
        figures["compressedBytes"] = packed
        figures["wasmAndDataCompressedMB"] = round(
            (packed["schoolrun.wasm"] + packed["schoolrun.data"]) / 1e6, 2)
        (out / "figures.json").write_text(json.dumps(figures, indent=2) + "\n")
        print("figures: " + json.dumps(figures), flush=True)
        return 0
    except websocket.WebSocketTimeoutException:
        print("page check FAILED: the page stopped answering", file=sys.stderr)
        return 1
    except Fault as f:
        print(f"page check FAILED: {f}", file=sys.stderr)
        if browser:
            print("\n".join(browser.console[-30:]), file=sys.stderr)
            try:
                browser.shot(out / "failure.png")
            except Exception:
                pass
        return 1
    finally:
        if browser:
            browser.close()
        server.terminate()  # it stops the configuration server it started
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
