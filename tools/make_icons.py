#!/usr/bin/env python3
"""Draws the game's desktop icon, a school bus on a road under a blue sky, into
packaging/icons/hicolor/NxN/apps/ at every size the desktop's icon theme looks for.

The picture is drawn once in a 512-unit square and sampled per size, so small icons
stay sharp instead of being shrunk from the large one. Standard library only."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genroot  # noqa: E402
from make_sprites import Canvas, circle, hexc, rbox, union, vgrad, write_png  # noqa: E402

APP_ID = "com.schoolrun.game"  # the applicationIdentifier of data/settings.json
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
UNIT = 512.0


def scaled(sdf, k):
    """The shape of `sdf` (drawn in 512 units) at k pixels per unit."""
    return lambda x, y: sdf(x / k, y / k) * k


def shaded(shade, k):
    return lambda x, y: shade(x / k, y / k)


def draw(size):
    k = size / UNIT
    c = Canvas(size, size)

    def paint(sdf, color, shade=None):
        c.paint(scaled(sdf, k), color, shaded(shade, k) if shade else None)

    sky = rbox(256, 256, 240, 240, 96)
    paint(sky, hexc("#4aa8ea"), vgrad(hexc("#7cc8f7"), hexc("#2f86d6"), 16, 496))
    road = rbox(256, 420, 240, 60, 20)
    paint(lambda x, y: max(road(x, y), sky(x, y)), hexc("#3d4450"))
    paint(rbox(256, 424, 200, 6, 3), hexc("#f4f4f4", 0.9))
    # The bus, side on, facing right: body, black belt line, windows, door, lamps.
    paint(rbox(250, 300, 196, 104, 34), hexc("#1a1a1a", 0.35))
    paint(rbox(244, 290, 196, 104, 34), hexc("#ffc61a"), vgrad(hexc("#ffd84a"), hexc("#f0a800"),
                                                             186, 394))
    paint(rbox(244, 330, 196, 9, 4), hexc("#1e1e1e"))
    windows = union(*[rbox(x, 246, 30, 30, 8) for x in (110, 184, 258, 332)])
    paint(windows, hexc("#d8f1ff"), vgrad(hexc("#eaf8ff"), hexc("#8fcdf2"), 216, 276))
    paint(rbox(406, 262, 26, 50, 8), hexc("#d8f1ff"), vgrad(hexc("#eaf8ff"), hexc("#8fcdf2"),
                                                          212, 312))
    paint(circle(428, 360, 12), hexc("#fff6c0"))
    paint(circle(62, 360, 10), hexc("#e53935"))
    for x in (132, 352):
        paint(circle(x, 394, 46), hexc("#202020"))
        paint(circle(x, 394, 20), hexc("#b8bec8"))
    return c


def main():
    for size in SIZES:
        c = draw(size)
        path = genroot.out_path("packaging", "icons", "hicolor", f"{size}x{size}", "apps",
                                APP_ID + ".png")
        write_png(path, size, size, c.px)
        print(path)


if __name__ == "__main__":
    main()
