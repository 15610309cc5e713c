#!/usr/bin/env python3
"""Writes the sample remote configuration that tools/config_server.py serves:
data/config/ads2018/allcomman.xml (the common document), one category document per game
category under data/config/catergoryxmls/, and their pictures under data/config/pictures/.
"{BASE}" in a document stands for the server's own address; the server fills it in."""
import pathlib
import struct
import zlib

import genroot  # noqa: E402

ROOT = pathlib.Path(genroot.out_root())
OUT = ROOT / "data" / "config"

COMMON = """<?xml version="1.0" encoding="utf-8"?>
<GameData>
  <PopUpLvls RateInLvls="3_8_15" ShareInLvls="5_12_20"/>
  <Coins RateCoins="200" ShareCoins="150"/>
  <AdType RotationType="1_2_3" RotationRewardType="1_2_3"/>
  <Desc RateDesc="Enjoying the school run? Rate us five stars!"
        ShareDesc="Share the school run with your friends and earn coins!"/>
  <Addelay lcaddelay="1.0" lfaddelay="1.0" prelfdelay="0.5" upldelay="0.5" Addelay="60"/>
  <shareLink urlFB="https://lanternfield.example.org/schoolrun"/>
  <AdIn pages="1_2_3_4_5_6"/>
  <moregames mgImgLink1="{BASE}/pictures/moregames1.png" mgImgLink2="{BASE}/pictures/moregames2.png"
             mgImgLink3="{BASE}/pictures/moregames3.png"
             mgLinkto1="market://details?id=com.lanternfield.tractor"
             mgLinkto2="market://details?id=com.lanternfield.ferry"
             mgLinkto3="https://lanternfield.example.org/games"/>
</GameData>
"""

CATEGORY = """<?xml version="1.0" encoding="utf-8"?>
<games>
  <com.schoolrun.game mimg="{{BASE}}/pictures/menuad.png"
                      linkto="market://details?id=com.lanternfield.{slug}"
                      MgLink="https://lanternfield.example.org/more"
                      exitLink="https://lanternfield.example.org/bye"/>
  <common mimg="{{BASE}}/pictures/menuad.png"
          linkto="https://lanternfield.example.org/{slug}"
          MgLink="https://lanternfield.example.org/more"
          exitLink="https://lanternfield.example.org/bye"/>
</games>
"""

CATEGORIES = ["Driving", "Simulation", "Action", "Racing", "Casual", "Tapping", "Match3",
              "Innovative"]


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def menu_ad(x, y):
    # A yellow bus on a blue sky over a grey road.
    if y > 300:
        return (70, 74, 82, 255) if (x // 40 + y // 200) % 2 else (60, 64, 70, 255)
    if 220 < x < 800 and 120 < y < 280:
        if 150 < y < 210 and (x - 240) % 90 < 60:
            return (170, 210, 240, 255)
        return (245, 180, 0, 255)
    if (x - 300) ** 2 + (y - 285) ** 2 < 900 or (x - 700) ** 2 + (y - 285) ** 2 < 900:
        return (30, 30, 30, 255)
    return (90, 150, 220, 255)


def tile(colour):
    def pixel(x, y):
        edge = x < 8 or y < 8 or x > 247 or y > 247
        return (255, 255, 255, 255) if edge else colour
    return pixel


def main():
    for d in ("ads2018", "catergoryxmls", "pictures"):
        (OUT / d).mkdir(parents=True, exist_ok=True)
    (OUT / "ads2018" / "allcomman.xml").write_text(COMMON)
    for name in CATEGORIES:
        (OUT / "catergoryxmls" / f"{name}.xml").write_text(CATEGORY.format(slug=name.lower()))
    (OUT / "pictures" / "menuad.png").write_bytes(png(1024, 400, menu_ad))
    for i, colour in enumerate([(200, 60, 40, 255), (40, 140, 70, 255), (60, 80, 190, 255)], 1):
        (OUT / "pictures" / f"moregames{i}.png").write_bytes(png(256, 256, tile(colour)))


if __name__ == "__main__":
    main()
