#!/usr/bin/env python3
"""Compares two runs' dumps (--dump) of the same seed and script, one from the desktop
build and one from the browser build, and exits non-zero on a difference.

  web/compare_dumps.py DESKTOP.json BROWSER.json

Texts, counts, flags and saved values must be equal. Decimals may differ in their last
digits: the two compilers round some intermediate results differently, so positions
agree to a few millionths of a metre after a whole level, not bit for bit."""
import json
import math
import sys

TOLERANCE = 1e-3


def differences(a, b, path=""):
    if isinstance(a, dict) and isinstance(b, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                yield f"{path}/{k}: only in {'the browser' if k in b else 'the desktop'} run"
            else:
                yield from differences(a[k], b[k], f"{path}/{k}")
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield f"{path}: {len(a)} items against {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, f"{path}[{i}]")
    elif isinstance(a, float) or isinstance(b, float):
        if not (isinstance(a, (int, float)) and isinstance(b, (int, float))) or not math.isclose(
                a, b, rel_tol=TOLERANCE, abs_tol=TOLERANCE):
            yield f"{path}: {a!r} against {b!r}"
    elif a != b:
        yield f"{path}: {a!r} against {b!r}"


def main():
    desktop, browser = (json.load(open(f)) for f in sys.argv[1:3])
    found = list(differences(desktop, browser))
    for d in found[:40]:
        print(d)
    if found:
        print(f"the browser run differs from the desktop run in {len(found)} places")
        return 1
    print(f"the browser run matches the desktop run ({desktop.get('frames')} frames, "
          f"scene {desktop.get('scene')})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
