#!/usr/bin/env bash
# Builds the game for the browser in build-web/ (the libraries first, once, into
# build-web-deps/, or SR_WEB_DEPS). Needs the packages of deps/web-packages.txt; web.sh
# installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
jobs=${SR_WEB_JOBS:-$(nproc)}
SR_WEB_JOBS=$jobs web/build-deps.sh
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF \
  -DSR_BUILD_BENCH=OFF -DSR_WEB_DEPS="${SR_WEB_DEPS:-$PWD/build-web-deps}" -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" >/dev/null
cmake --build build-web -j "$jobs" --target schoolrun
