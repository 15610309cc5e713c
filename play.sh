#!/usr/bin/env bash
# Installs what this machine lacks, builds a Release build in build/ and starts the game.
# Extra arguments go to the game (see ./build/schoolrun --help).
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"
if [ $# -gt 0 ]; then
  exec ./build/schoolrun "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: playing the first scene headless for 3 seconds instead."
  exec ./build/schoolrun --headless --seconds 3 --dump -
fi
exec ./build/schoolrun
