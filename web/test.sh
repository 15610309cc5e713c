#!/usr/bin/env bash
# The browser build's checks, run by ./test.sh after the desktop build's (NATIVE is its
# binary): builds the browser version (the libraries only when build-web-deps/ lacks
# them), plays level 1 from the first scene headless under Node and compares the dump
# with the desktop build's for the same seed, then plays the page in headless Chromium
# (web/check_page.py; screenshots and figures in build-web/page-check/).
#   web/test.sh NATIVE
set -euo pipefail
cd "$(dirname "$0")/.."
native=$1
export NODE_PATH=/usr/share/nodejs
start=$(date +%s)
mkdir -p build-web
if ! web/build.sh >build-web/build.log 2>&1; then
  tail -40 build-web/build.log
  echo "web: the browser build failed (build-web/build.log)"
  exit 1
fi
echo "web: browser build ready in $(($(date +%s) - start)) s"
out=build-web/node-check
mkdir -p "$out"
run=(--headless --autopilot --autopilot-levels 1 --seed 7 --prefs :memory: --offline --seconds 300)
"$native" "${run[@]}" --dump "$out/desktop.json" 2>"$out/desktop.txt"
(cd build-web && node --no-experimental-fetch schoolrun.js "${run[@]}" --dump - >"node-check/browser.json" \
  2>"node-check/browser.txt")
python3 web/compare_dumps.py "$out/desktop.json" "$out/browser.json"
python3 - "$out/browser.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["prefs"].get("LevelsUnlocked") == 2, "the browser build's autopilot did not win level 1"
print("web: under Node the autopilot won level 1 from the first scene")
PY
/usr/bin/python3 web/check_page.py
