#!/usr/bin/env python3
"""Writes src/platform/ui/FontAdvances.inc: the advance widths of the game's font (DejaVu
Sans and DejaVu Sans Bold, from fonts-dejavu-core) for the printable Latin-1 characters,
and its height. Runs without a window can then tell whether a label fits its box the way
the renderer will lay it out. Standard library only; run it again when the font changes:

    python3 tools/font_table.py [FONT_FOLDER]
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "platform", "ui", "FontAdvances.inc")
FIRST, LAST = 32, 255


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        out[tag.decode()] = data[off:off + length]
    return out


def glyph_of(cmap):
    """Character -> glyph index from the format 4 (BMP) subtable."""
    n = struct.unpack(">H", cmap[2:4])[0]
    for i in range(n):
        pid, eid, off = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if struct.unpack(">H", cmap[off:off + 2])[0] == 4 and (pid, eid) in ((3, 1), (0, 3)):
            sub = cmap[off:]
            segs = struct.unpack(">H", sub[6:8])[0] // 2
            ends = struct.unpack(">%dH" % segs, sub[14:14 + 2 * segs])
            base = 16 + 2 * segs
            starts = struct.unpack(">%dH" % segs, sub[base:base + 2 * segs])
            deltas = struct.unpack(">%dh" % segs, sub[base + 2 * segs:base + 4 * segs])
            ro_at = base + 4 * segs
            ros = struct.unpack(">%dH" % segs, sub[ro_at:ro_at + 2 * segs])

            def look(c):
                for s in range(segs):
                    if starts[s] <= c <= ends[s]:
                        if ros[s] == 0:
                            return (c + deltas[s]) & 0xFFFF
                        at = ro_at + 2 * s + ros[s] + 2 * (c - starts[s])
                        g = struct.unpack(">H", sub[at:at + 2])[0]
                        return (g + deltas[s]) & 0xFFFF if g else 0
                return 0
            return look
    raise SystemExit("no Unicode cmap")


def metrics(path):
    data = open(path, "rb").read()
    t = tables(data)
    upem = struct.unpack(">H", t["head"][18:20])[0]
    asc, desc, gap = struct.unpack(">hhh", t["hhea"][4:10])
    nhm = struct.unpack(">H", t["hhea"][34:36])[0]
    hmtx = t["hmtx"]
    look = glyph_of(t["cmap"])

    def adv(c):
        g = look(c)
        g = min(g, nhm - 1)
        return struct.unpack(">H", hmtx[4 * g:4 * g + 2])[0]
    return upem, asc, -desc, gap, [adv(c) for c in range(FIRST, LAST + 1)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu"
    reg = metrics(os.path.join(folder, "DejaVuSans.ttf"))
    bold = metrics(os.path.join(folder, "DejaVuSans-Bold.ttf"))
    lines = ["// Written by tools/font_table.py from DejaVu Sans and DejaVu Sans Bold: advance",
             "// widths in font units of characters %d to %d, then the units per em, ascent," % (FIRST, LAST),
             "// descent and line gap. Do not edit by hand."]
    for name, m in (("kRegular", reg), ("kBold", bold)):
        upem, asc, desc, gap, advs = m
        lines.append("inline constexpr FontTable %s{%d, %d, %d, %d, {" % (name, upem, asc, desc, gap))
        for i in range(0, len(advs), 12):
            lines.append("    " + ", ".join(str(a) for a in advs[i:i + 12]) + ",")
        lines.append("}};")
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
