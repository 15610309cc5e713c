#!/usr/bin/env python3
"""Draws the game's interface pictures into data/sprites/ as PNG files, and writes
data/sprites/sprites.json with the nine-slice borders of the stretchable ones.

Shapes are signed distance functions sampled once per pixel, so every edge is
anti-aliased at any size. Standard library only (zlib for PNG)."""
import json
import math
import os
import struct
import zlib

import genroot  # noqa: E402

ROOT = os.path.join(genroot.out_root(), "data", "sprites")


# ---------------------------------------------------------------- PNG output
def write_png(path, w, h, px):
    """px: flat list of (r, g, b, a) floats 0..1, rows top first."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        row = px[y * w:(y + 1) * w]
        for r, g, b, a in row:
            if a <= 0:
                raw += b"\0\0\0\0"
                continue
            raw += bytes((min(255, int(r * 255 + 0.5)), min(255, int(g * 255 + 0.5)),
                          min(255, int(b * 255 + 0.5)), min(255, int(a * 255 + 0.5))))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- distance functions
# Each shape maps a point (x, y) in pixels (y down) to a signed distance: < 0 inside.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def rbox(cx, cy, hw, hh, rad):
    def f(x, y):
        qx = abs(x - cx) - hw + rad
        qy = abs(y - cy) - hh + rad
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return f


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return f


def polyline(points, width):
    segs = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: min(s(x, y) for s in segs)


def arc_points(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def polygon(pts):
    n = len(pts)

    def f(x, y):
        d = float("inf")
        s = 1.0
        j = n - 1
        for i in range(n):
            ex, ey = pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]
            wx, wy = x - pts[i][0], y - pts[i][1]
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1 = y >= pts[i][1]
            c2 = y < pts[j][1]
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return f


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- painting
class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (w * h)

    def paint(self, sdf, color, shade=None, soft=1.0, offset=(0, 0)):
        """Composites a shape over the picture. color (r, g, b, a); shade(x, y) may
        return a colour per pixel (gradients); soft widens the edge (shadows)."""
        ox, oy = offset
        for y in range(self.h):
            fy = y + 0.5 - oy
            row = y * self.w
            for x in range(self.w):
                d = sdf(x + 0.5 - ox, fy)
                if d >= soft:
                    continue
                cov = min(1.0, max(0.0, 0.5 - d / (2 * soft) if soft > 1 else 0.5 - d))
                if cov <= 0:
                    continue
                r, g, b, a = shade(x + 0.5, y + 0.5) if shade else color
                a *= cov
                pr, pg, pb, pa = self.px[row + x]
                na = a + pa * (1 - a)
                if na <= 0:
                    continue
                self.px[row + x] = ((r * a + pr * pa * (1 - a)) / na, (g * a + pg * pa * (1 - a)) / na,
                                    (b * a + pb * pa * (1 - a)) / na, na)

    def save(self, name):
        write_png(os.path.join(ROOT, name + ".png"), self.w, self.h, self.px)


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


def vgrad(top, bottom, y0, y1):
    def f(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return f


WHITE = (1, 1, 1, 1)
SHADOW = (0, 0, 0, 0.45)
S = 128  # icon size


def glyph_icon(name, shape, size=S, color=WHITE):
    """A white glyph with a soft drop shadow, tinted by the game."""
    c = Canvas(size, size)
    c.paint(shape, SHADOW, soft=3.0, offset=(0, 3))
    c.paint(shape, color)
    c.save("icons/" + name)


# ---------------------------------------------------------------- the pictures
def interface_pieces(borders):
    # Stretchable button: white with a soft top-to-bottom shade, so a tint shows relief.
    c = Canvas(128, 128)
    c.paint(rbox(64, 67, 60, 58, 30), (0, 0, 0, 0.35), soft=2.5)
    c.paint(rbox(64, 62, 60, 58, 30), None, shade=vgrad((1, 1, 1, 1), (0.78, 0.78, 0.8, 1), 4, 120))
    c.paint(rbox(64, 40, 52, 26, 22), (1, 1, 1, 0.25))
    c.save("ui/button")
    borders["ui/button"] = [44, 44, 44, 44]
    # Panel: dark, slightly see-through, with a light rim.
    c = Canvas(128, 128)
    c.paint(rbox(64, 64, 62, 62, 26), (0.95, 0.95, 1, 0.9))
    c.paint(rbox(64, 64, 58, 58, 23), None, shade=vgrad((0.16, 0.22, 0.34, 0.94), (0.09, 0.12, 0.2, 0.94), 6, 122))
    c.save("ui/panel")
    borders["ui/panel"] = [40, 40, 40, 40]
    # Page: the panel's look, near enough opaque that white and gold words read over
    # any sky, road or bus behind the page.
    c = Canvas(128, 128)
    c.paint(rbox(64, 64, 62, 62, 26), (0.95, 0.95, 1, 0.95))
    c.paint(rbox(64, 64, 58, 58, 23), None, shade=vgrad((0.15, 0.21, 0.34, 0.97), (0.08, 0.11, 0.19, 0.97), 6, 122))
    c.save("ui/page")
    borders["ui/page"] = [40, 40, 40, 40]
    # Octagon (a stop sign's shape) for the red-light warning.
    c = Canvas(S, S)
    octa = polygon([(64 + 60 * math.cos(math.radians(22.5 + 45 * k)), 64 + 60 * math.sin(math.radians(22.5 + 45 * k)))
                    for k in range(8)])
    c.paint(octa, (0, 0, 0, 0.35), soft=2.5, offset=(0, 4))
    c.paint(octa, WHITE)
    c.save("ui/octagon")
    # Round button background and a plain ring.
    c = Canvas(S, S)
    c.paint(circle(64, 67, 60), (0, 0, 0, 0.35), soft=2.5)
    c.paint(circle(64, 62, 60), None, shade=vgrad((1, 1, 1, 1), (0.78, 0.78, 0.8, 1), 2, 122))
    c.save("ui/circle")
    c = Canvas(S, S)
    c.paint(ring(64, 64, 56, 8), WHITE)
    c.save("ui/ring")
    # Gauge track and fill (fill amount crops the fill).
    c = Canvas(128, 32)
    c.paint(rbox(64, 16, 62, 14, 14), (0.1, 0.1, 0.12, 0.8))
    c.save("ui/bar_back")
    borders["ui/bar_back"] = [16, 14, 16, 14]
    c = Canvas(128, 32)
    c.paint(rbox(64, 16, 60, 12, 12), None, shade=vgrad((1, 1, 1, 1), (0.75, 0.75, 0.75, 1), 4, 28))
    c.save("ui/bar_fill")
    borders["ui/bar_fill"] = [14, 12, 14, 12]
    c = Canvas(8, 8)
    c.paint(lambda x, y: -1, WHITE)
    c.save("ui/white")
    # A full-screen backdrop for menu pages that stand alone: an evening-blue wash,
    # lighter at the top, that any title or tile reads on.
    c = Canvas(8, 64)
    c.paint(lambda x, y: -1, None, shade=vgrad((0.2, 0.33, 0.55, 1), (0.05, 0.09, 0.2, 1), 0, 64))
    c.save("ui/backdrop")


def icons():
    glyph_icon("pause", union(rbox(46, 64, 11, 36, 4), rbox(82, 64, 11, 36, 4)))
    glyph_icon("play", polygon([(44, 28), (100, 64), (44, 100)]))
    speaker = union(rbox(30, 64, 12, 16, 3), polygon([(30, 52), (62, 28), (62, 100), (30, 76)]))
    waves = union(polyline(arc_points(62, 64, 22, -48, 48, 12), 8),
                  polyline(arc_points(62, 64, 40, -50, 50, 16), 8))
    glyph_icon("sound_on", union(speaker, waves))
    glyph_icon("sound_off", union(speaker, segment(74, 46, 108, 82, 9), segment(108, 46, 74, 82, 9)))
    note = union(circle(44, 92, 13), rbox(54, 58, 3.5, 34, 1), polygon([(51, 24), (92, 14), (92, 30), (51, 40)]),
                 rbox(88.5, 50, 3.5, 28, 1), circle(78, 80, 13))
    glyph_icon("music_on", note)
    glyph_icon("music_off", union(note, segment(24, 24, 104, 104, 9)))
    cam = subtract(union(rbox(64, 70, 46, 32, 8), rbox(64, 38, 16, 8, 3)), circle(64, 70, 19))
    glyph_icon("camera", union(cam, circle(64, 70, 11)))
    # Gear letters drawn as strokes.
    letter_d = union(segment(44, 32, 44, 96, 12),
                     polyline([(44, 32), (62, 32)] + arc_points(62, 64, 32, -90, 90) + [(62, 96), (44, 96)], 12))
    glyph_icon("drive", letter_d)
    letter_r = union(segment(44, 30, 44, 98, 12),
                     polyline([(44, 30), (66, 30)] + arc_points(66, 49, 19, -90, 90) + [(66, 68), (44, 68)], 12),
                     segment(64, 68, 88, 98, 12))
    glyph_icon("reverse", letter_r)
    glyph_icon("arrow_left", polygon([(22, 64), (70, 20), (70, 46), (106, 46), (106, 82), (70, 82), (70, 108)]))
    glyph_icon("arrow_right", polygon([(106, 64), (58, 108), (58, 82), (22, 82), (22, 46), (58, 46), (58, 20)]))
    glyph_icon("arrow_up", polygon([(64, 22), (108, 70), (82, 70), (82, 106), (46, 106), (46, 70), (20, 70)]))
    glyph_icon("arrow_down", polygon([(64, 106), (20, 58), (46, 58), (46, 22), (82, 22), (82, 58), (108, 58)]))
    glyph_icon("home", union(polygon([(64, 18), (112, 60), (98, 60), (98, 106), (30, 106), (30, 60), (16, 60)])))
    retry = polyline(arc_points(64, 68, 34, -60, 250, 32), 12)
    tip = arc_points(64, 68, 34, -60, -60, 1)[0]
    glyph_icon("retry", union(retry, polygon([(tip[0] - 4, tip[1] - 24), (tip[0] + 20, tip[1] + 6),
                                              (tip[0] - 14, tip[1] + 14)])))
    glyph_icon("close", union(segment(34, 34, 94, 94, 16), segment(94, 34, 34, 94, 16)))
    glyph_icon("steering", union(ring(64, 64, 42, 14), circle(64, 64, 12), segment(64, 64, 26, 58, 12),
                                 segment(64, 64, 102, 58, 12), segment(64, 64, 64, 104, 12)))
    glyph_icon("check", polyline([(28, 66), (54, 92), (100, 38)], 16))
    # A cog for the settings page: eight teeth round a wheel with a hole.
    teeth = [rbox(64 + 40 * math.cos(math.radians(a)), 64 + 40 * math.sin(math.radians(a)), 9, 9, 2)
             for a in range(0, 360, 45)]
    glyph_icon("settings", subtract(union(circle(64, 64, 36), *teeth), circle(64, 64, 15)))
    # Coloured pictures.
    c = Canvas(S, S)
    pts = star_points(64, 68, 58, 25)
    c.paint(polygon(pts), (0, 0, 0, 0.35), soft=2.5, offset=(0, 3))
    c.paint(polygon(pts), None, shade=vgrad(hexc("#ffe066"), hexc("#f59f00"), 12, 120))
    c.paint(polygon(star_points(64, 68, 40, 17)), (1, 1, 0.85, 0.35))
    c.save("icons/star")
    c = Canvas(S, S)
    c.paint(polygon(pts), (0, 0, 0, 0.35), soft=2.5, offset=(0, 3))
    c.paint(polygon(pts), hexc("#5c6370"))
    c.paint(polygon(star_points(64, 68, 46, 19)), hexc("#3b4048"))
    c.save("icons/star_empty")
    c = Canvas(S, S)
    body = rbox(64, 82, 38, 30, 8)
    shackle = intersect(ring(64, 50, 24, 11), lambda x, y: y - 56)
    c.paint(union(body, shackle), (0, 0, 0, 0.35), soft=2.5, offset=(0, 3))
    c.paint(shackle, hexc("#c9ced6"))
    c.paint(body, None, shade=vgrad(hexc("#ffd43b"), hexc("#e67700"), 52, 112))
    c.paint(union(circle(64, 78, 8), rbox(64, 90, 4, 10, 2)), hexc("#5c3d00"))
    c.save("icons/lock")
    c = Canvas(S, S)
    c.paint(circle(64, 67, 56), (0, 0, 0, 0.35), soft=2.5)
    c.paint(circle(64, 64, 56), None, shade=vgrad(hexc("#ffe066"), hexc("#e8890c"), 8, 120))
    c.paint(ring(64, 64, 44, 5), hexc("#fff3bf", 0.9))
    c.paint(circle(64, 64, 40), None, shade=vgrad(hexc("#fab005"), hexc("#f08c00"), 24, 104))
    dollar = union(polyline(arc_points(64, 52, 14, -20, -270, 16) + arc_points(64, 80, 14, -90, 160, 16)[1:], 8),
                   segment(64, 30, 64, 102, 6))
    c.paint(dollar, hexc("#fff9db"))
    c.save("icons/coin")


def controls():
    # Steering wheel: rim, three spokes, hub.
    c = Canvas(256, 256)
    wheel = union(ring(128, 128, 104, 26), circle(128, 128, 30),
                  segment(128, 128, 40, 116, 22), segment(128, 128, 216, 116, 22), segment(128, 128, 128, 220, 24))
    c.paint(wheel, (0, 0, 0, 0.4), soft=4, offset=(0, 5))
    c.paint(wheel, None, shade=vgrad(hexc("#4a4f57"), hexc("#1e2126"), 20, 236))
    c.paint(intersect(ring(128, 128, 110, 6), lambda x, y: y - 80), (1, 1, 1, 0.18))
    c.paint(circle(128, 128, 18), hexc("#f4b400"))
    for a in (-150, -30):
        x = 128 + 104 * math.cos(math.radians(a))
        y = 128 + 104 * math.sin(math.radians(a))
        c.paint(rbox(x, y, 14, 14, 6), hexc("#2b2f35"))
    c.save("controls/steering_wheel")

    def pedal(name, w, top, bottom):
        c = Canvas(128, 256)
        plate = rbox(64, 128, w, 118, 22)
        c.paint(plate, (0, 0, 0, 0.4), soft=4, offset=(0, 5))
        c.paint(plate, None, shade=vgrad(top, bottom, 10, 246))
        c.paint(subtract(rbox(64, 128, w - 6, 112, 18), rbox(64, 128, w - 12, 106, 14)), (1, 1, 1, 0.25))
        for i in range(6):
            y = 52 + i * 30
            c.paint(rbox(64, y, w - 22, 5, 5), (0, 0, 0, 0.45))
        c.save("controls/" + name)
    # Gear slider: a slot marked D at the top and R at the bottom, and its knob.
    c = Canvas(96, 256)
    track = rbox(48, 128, 26, 120, 26)
    c.paint(track, (0, 0, 0, 0.35), soft=3, offset=(0, 4))
    c.paint(track, hexc("#1e2126", 0.9))
    c.paint(rbox(48, 128, 6, 88, 6), hexc("#000000", 0.8))
    c.paint(circle(48, 26, 10), hexc("#40c057"))
    c.paint(circle(48, 230, 10), hexc("#fa5252"))
    c.save("controls/gear_track")
    c = Canvas(96, 96)
    knob = rbox(48, 48, 40, 26, 12)
    c.paint(knob, (0, 0, 0, 0.4), soft=3, offset=(0, 4))
    c.paint(knob, None, shade=vgrad(hexc("#f1f3f5"), hexc("#adb5bd"), 22, 74))
    for dy in (-8, 0, 8):
        c.paint(rbox(48, 48 + dy, 24, 2, 1), (0, 0, 0, 0.35))
    c.save("controls/gear_knob")
    pedal("pedal_gas", 40, hexc("#d0d4da"), hexc("#7d848e"))
    pedal("pedal_brake", 54, hexc("#d0d4da"), hexc("#7d848e"))


def letter(ch, x0, y0, w=40, h=64, width=10):
    """A capital drawn with strokes in a w x h box at (x0, y0)."""
    r = w / 2
    cx = x0 + r
    top, bot = y0 + width / 2, y0 + h - width / 2
    left, right = x0 + width / 2, x0 + w - width / 2
    mid = (top + bot) / 2
    q = (bot - top) / 4
    if ch == "S":
        return polyline(arc_points(cx, top + q, q, -10, -270, 16) + arc_points(cx, bot - q, q, -90, 170, 16)[1:], width)
    if ch == "C":
        return polyline(arc_points(cx, mid, (bot - top) / 2, -50, -310, 24), width)
    if ch == "H":
        return union(segment(left, top, left, bot, width), segment(right, top, right, bot, width),
                     segment(left, mid, right, mid, width))
    if ch == "O":
        return ring(cx, mid, (bot - top) / 2, width) if False else polyline(
            arc_points(cx, top + r - width / 2, r - width / 2, 180, 360, 12) +
            arc_points(cx, bot - r + width / 2, r - width / 2, 0, 180, 12) +
            [(left, top + r - width / 2)], width)
    if ch == "L":
        return polyline([(left, top), (left, bot), (right, bot)], width)
    if ch == "B":
        return union(segment(left, top, left, bot, width),
                     polyline([(left, top), (cx, top)] + arc_points(cx, top + q, q, -90, 90, 10) + [(left, mid)], width),
                     polyline([(left, mid), (cx, mid)] + arc_points(cx, bot - q, q, -90, 90, 10) + [(left, bot)], width))
    if ch == "U":
        return polyline([(left, top), (left, bot - r + width / 2)] +
                        arc_points(cx, bot - r + width / 2, r - width / 2, 180, 0, 12) + [(right, top)], width)
    return lambda x, y: 1e9


def bus_sign():
    """The "SCHOOL BUS" sign on the bus: black capitals on yellow."""
    c = Canvas(512, 96)
    c.paint(rbox(256, 48, 254, 46, 8), hexc("#111111"))
    c.paint(rbox(256, 48, 248, 40, 6), hexc("#f4b400"))
    x = 39
    for ch in "SCHOOL BUS":
        if ch != " ":
            c.paint(letter(ch, x, 16), hexc("#111111"))
        x += 46 if ch != " " else 26
    c.save("bus/school_bus_sign")


def world_signs():
    """Signs in the world: "SCHOOL" over the school's door, and the bus-stop flag (a bus
    over the word "BUS") that drivers see as they come along the road."""
    c = Canvas(512, 96)
    c.paint(rbox(256, 48, 254, 46, 8), hexc("#f0f0f0"))
    c.paint(rbox(256, 48, 246, 38, 6), hexc("#1f3a93"))
    x = 256 - (6 * 46 - 6) / 2
    for ch in "SCHOOL":
        c.paint(letter(ch, x, 16), hexc("#f7e26b"))
        x += 46
    c.save("world/school_sign")
    c = Canvas(256, 256)
    c.paint(rbox(128, 128, 126, 126, 28), hexc("#f0f0f0"))
    c.paint(rbox(128, 128, 116, 116, 22), hexc("#1f6fb5"))
    c.paint(rbox(128, 84, 70, 40, 12), hexc("#f0f0f0"))
    c.paint(rbox(112, 76, 42, 16, 4), hexc("#1f6fb5"))
    c.paint(rbox(176, 76, 14, 16, 4), hexc("#1f6fb5"))
    for wx in (90, 166):
        c.paint(circle(wx, 126, 14), hexc("#f0f0f0"))
        c.paint(circle(wx, 126, 6), hexc("#1f6fb5"))
    x = 128 - (3 * 46 - 6) / 2
    for ch in "BUS":
        c.paint(letter(ch, x, 160), hexc("#f0f0f0"))
        x += 46
    c.save("world/bus_stop")


def map_pieces(borders):
    # The minimap's frame: a rim round a see-through middle, where the map camera's
    # picture of the ground shows.
    c = Canvas(128, 128)
    c.paint(subtract(rbox(64, 64, 62, 62, 28), rbox(64, 64, 52, 52, 20)), (0.05, 0.07, 0.12, 0.9))
    c.paint(subtract(rbox(64, 64, 58, 58, 25), rbox(64, 64, 53, 53, 21)), (0.98, 0.84, 0.25, 1))
    c.save("map/frame")
    borders["map/frame"] = [40, 40, 40, 40]
    # The bus: an arrow pointing the way it drives, always up.
    arrow = polygon([(32, 4), (58, 58), (32, 44), (6, 58)])
    c = Canvas(64, 64)
    c.paint(arrow, (0, 0, 0, 0.6), soft=3.0)
    c.paint(arrow, WHITE)
    c.save("map/player")
    # Targets: a dot with a white rim (stops, bays, lines), a diamond (gates) and a small
    # car (the car to follow); the game tints them.
    c = Canvas(64, 64)
    c.paint(circle(32, 32, 28), (0, 0, 0, 0.55), soft=2.5)
    c.paint(circle(32, 32, 26), (1, 1, 1, 1))
    c.paint(circle(32, 32, 19), (0.82, 0.82, 0.82, 1))
    c.save("map/pin")
    diamond = polygon([(32, 3), (61, 32), (32, 61), (3, 32)])
    c = Canvas(64, 64)
    c.paint(diamond, (0, 0, 0, 0.55), soft=2.5)
    c.paint(polygon([(32, 7), (57, 32), (32, 57), (7, 32)]), WHITE)
    c.save("map/gate")
    c = Canvas(64, 64)
    c.paint(rbox(32, 32, 17, 28, 8), (0, 0, 0, 0.55), soft=2.5)
    c.paint(rbox(32, 32, 15, 26, 7), WHITE)
    c.paint(rbox(32, 22, 11, 7, 3), (0.55, 0.55, 0.6, 1))
    c.save("map/car")


def main():
    borders = {}
    bus_sign()
    world_signs()
    interface_pieces(borders)
    map_pieces(borders)
    icons()
    controls()
    meta = {name: {"border": b} for name, b in sorted(borders.items())}
    with open(os.path.join(ROOT, "sprites.json"), "w") as f:
        json.dump(genroot.marked(meta, "make_sprites.py"), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
