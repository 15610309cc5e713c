#!/usr/bin/env bash
# Installs what this machine lacks, builds the game for the browser (build-web/, its
# libraries once into build-web-deps/) and serves the page on a loopback port with the
# configuration server beside it; the address is printed. Ctrl-C stops both.
#   ./web.sh [--port 8080]
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
./deps/install.sh deps/web-packages.txt
[ -f build-web/schoolrun.html ] || echo "Building the browser version for the first time: a few minutes (build-web/build.log)" >&2
mkdir -p build-web
if ! web/build.sh >build-web/build.log 2>&1; then
  tail -30 build-web/build.log >&2
  echo "The browser build failed; the whole log is build-web/build.log" >&2
  exit 1
fi
exec python3 web/serve.py "$@"
