#!/usr/bin/env python3
"""Writes the small sound clips and pictures that the gameplay fixture scenes use
(tests/fixtures/gameplay/audio and sprites), and the game's level table beside them (the
fixture scenes follow the game's level rules). Silent clips are enough: the tests read
what the recording audio backend was asked to play, never the samples."""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "world"))

import genroot  # noqa: E402
import levels  # noqa: E402

ROOT = os.path.join(genroot.out_root(), "tests", "fixtures",
                    "gameplay")

CLIPS = {
    "menu_music.wav": 1.0,
    "city_music.wav": 1.0,
    "village_music.wav": 1.0,
    "loading_music.wav": 1.0,
    "selection_page.wav": 0.25,
    "level_selection.wav": 0.25,
    "button_click.wav": 0.1,
    "level_win.wav": 0.5,
    "level_fail.wav": 0.5,
}


def wav(seconds, rate=8000):
    data = b"\0\0" * int(seconds * rate)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def png(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y counted from the top row."""
    raw = b""
    for y in range(height):
        raw += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, payload):
        c = kind + payload
        return struct.pack(">I", len(payload)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def masked(x, y):
    # 16 x 16, opaque but for a fully transparent 4 x 4 block in each corner.
    corner = (x < 4 or x >= 12) and (y < 4 or y >= 12)
    return (255, 255, 255, 0 if corner else 255)


def main():
    os.makedirs(os.path.join(ROOT, "audio"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "sprites"), exist_ok=True)
    for name, seconds in CLIPS.items():
        with open(os.path.join(ROOT, "audio", name), "wb") as f:
            f.write(wav(seconds))
    pictures = {
        "masked_button.png": png(16, 16, masked),
        # 25/255 is just under the hit threshold of 0.1, 26/255 just over it.
        "faint25.png": png(2, 2, lambda x, y: (255, 255, 255, 25)),
        "faint26.png": png(2, 2, lambda x, y: (255, 255, 255, 26)),
        "broken.png": b"\x89PNG\r\n\x1a\nnot really a picture",
    }
    for name, data in pictures.items():
        with open(os.path.join(ROOT, "sprites", name), "wb") as f:
            f.write(data)
    with open(os.path.join(ROOT, "levels.json"), "w") as f:
        json.dump(genroot.marked(levels.table(), "make_test_fixture_assets.py"), f, indent=1,
                  separators=(",", ": "))
        f.write("\n")


if __name__ == "__main__":
    main()
