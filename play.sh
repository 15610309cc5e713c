#!/usr/bin/env bash
# Installs what this machine lacks, builds the game (Release) in build/ and starts it.
# Extra arguments go to the game (see ./build/schoolrun --help). Benchmarks: ./bench.sh.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target schoolrun
if [ $# -gt 0 ]; then
  exec ./build/schoolrun "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display for the game window; watch a level headless: ./play.sh --headless --scene City1 --autopilot --log-level info" >&2
  exit 1
fi
exec ./build/schoolrun
