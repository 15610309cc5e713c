#!/usr/bin/env bash
# Installs what this machine lacks, builds the game (Release) in build/ and starts it.
# Extra arguments go to the game (see ./build/schoolrun --help). Benchmarks: ./bench.sh.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=OFF >/dev/null
# The build speaks only when it fails: a player's terminal is for the game's warnings.
[ -x build/schoolrun ] || echo "Building the game for the first time: a few minutes (build/build.log)" >&2
if ! cmake --build build -j "$(nproc)" --target schoolrun >build/build.log 2>&1; then
  tail -30 build/build.log >&2
  echo "The build failed; the whole log is build/build.log" >&2
  exit 1
fi
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display for the game window; watch a level headless: ./play.sh --headless --scene City1 --autopilot --log-level info" >&2
  exit 1
fi
# The configuration server the game reads at start (data/config/ on a loopback port),
# running for the game's run only. Without it the game keeps its built-in settings.
config_port="${SCHOOLRUN_CONFIG_PORT:-8765}"
python3 tools/config_server.py --port "$config_port" >/dev/null 2>&1 &
config_pid=$!
trap 'kill "$config_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do  # up to 5 s for it to listen
  (exec 3<>"/dev/tcp/127.0.0.1/$config_port") 2>/dev/null && break
  sleep 0.1
done
config=(--config-url "http://127.0.0.1:$config_port")
./build/schoolrun "${config[@]}" "$@"
