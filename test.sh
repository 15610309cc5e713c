#!/usr/bin/env bash
# Installs what this machine lacks, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-test/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh deps/debian-packages.txt
# The browser build's checks (web/test.sh) run unless SR_WEB_TESTS=0.
web_tests=${SR_WEB_TESTS:-1}
[ "$web_tests" = 0 ] || ./deps/install.sh deps/web-packages.txt
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSR_SANITIZE=ON -DSR_WERROR=ON -DSR_BUILD_BENCH=ON \
  -DSR_SHARED_LIBS=ON >/dev/null
cmake --build build-test -j "$jobs"
# Rendering tests need a display: start a private Xvfb when none is there. Xvfb picks a
# free display itself and writes its number once it takes connections, so two runs on one
# machine never share one server (the first to end would take it from the other).
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  if [ ! -s "$display_file" ]; then
    echo "test.sh: Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$display_file")"
fi
export ASAN_OPTIONS=abort_on_error=1
# Leaks are checked; tests/lsan.supp lists the libraries' own allocations (ctest passes
# the same options to each test; tests/CMakeLists.txt says why the TLS one).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:intercept_tls_get_addr=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fuzz targets (clang's libFuzzer, with the same sanitizers): a short run of each
# from its committed corpus; fuzz/README.md has the long runs.
if command -v clang++ >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DSR_SANITIZE=ON -DSR_WERROR=OFF -DSR_FUZZ=ON \
    -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs"
  for t in scene prefab script cli prefs settings programs config; do
    work="build-fuzz/corpus-$t"
    mkdir -p "$work"
    if ! "build-fuzz/fuzz/fuzz_$t" -runs=3000 -seed=1 -close_fd_mask=1 "$work" "fuzz/corpus/$t" \
      >"build-fuzz/fuzz_$t.log" 2>&1; then
      tail -40 "build-fuzz/fuzz_$t.log"
      exit 1
    fi
  done
fi
if [ "$web_tests" = 0 ]; then
  echo "web: skipped (SR_WEB_TESTS=0)"
else
  web/test.sh build-test/schoolrun
fi
cd build-test
ctest --output-on-failure -j "$jobs" --timeout 900
