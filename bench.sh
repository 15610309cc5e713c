#!/usr/bin/env bash
# Installs what this machine lacks, builds the benchmarks (Release) in build-bench/ and
# runs them; arguments go to every benchmark (e.g. --benchmark_filter=Tween).
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/bench_*; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
