#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, once, into a
# cache folder (default build-web-deps/, outside git): emscripten's own ports are
# downloads from elsewhere, so each library is built here with emcmake/emconfigure,
# static, with nothing but what the game uses. A library whose stamp exists is skipped,
# so a warm cache costs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${SR_WEB_DEPS:-$here/build-web-deps}
jobs=${SR_WEB_JOBS:-6}
prefix=$cache/prefix
src=$cache/src
export NODE_PATH=/usr/share/nodejs
# Node 20's own fetch makes emscripten's size checks in CMake's try-runs exit early.
emulator="/usr/bin/node;--no-experimental-fetch"
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$src" "$cache/stamps"

# apt-get source with a private sources list: the machines carry no deb-src lines, so
# the machine's own Debian archive (from its apt sources, one-line or deb822) is asked
# for sources instead of packages.
apt_dir=$cache/apt
if [ ! -f "$apt_dir/updated" ]; then
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list >>"$apt_dir/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q debian-archive-keyring "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
  done
  if [ ! -s "$apt_dir/sources.list" ] && [ -z "$(ls -A "$apt_dir/parts")" ]; then
    echo "web: no Debian archive in this machine's apt sources to fetch sources from" >&2
    exit 1
  fi
  cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
CONF
  APT_CONFIG=$apt_dir/apt.conf apt-get update -qq
  touch "$apt_dir/updated"
fi

# fetch PACKAGE: unpacks Debian's source (its patches applied) and prints the folder.
fetch() {
  local dir
  dir=$(find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$src" && APT_CONFIG=$apt_dir/apt.conf apt-get source -qq "$1" >/dev/null 2>&1)
    dir=$(find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1)
  fi
  [ -n "$dir" ] || { echo "apt-get source $1 failed" >&2; exit 1; }
  echo "$dir"
}

# cmake_lib NAME PACKAGE [cmake options...]: configure, build and install one library.
cmake_lib() {
  local name=$1 pkg=$2
  shift 2
  [ -f "$cache/stamps/$name" ] && return 0
  local dir
  dir=$(fetch "$pkg")
  echo "web libraries: $name" >&2
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build-$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  touch "$cache/stamps/$name"
}

# pc NAME VERSION LIBS [REQUIRES]: the pkg-config file a static install leaves out.
pc() {
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
Name: $1
Description: $1 (browser build)
Version: $2
Requires: ${4:-}
Libs: -L\${prefix}/lib $3
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL2
PC
}

if [ ! -f "$cache/stamps/zlib" ]; then
  # Debian's tarball lacks a file zlib's CMake build wants; its configure is enough.
  dir=$(fetch zlib)
  echo "web libraries: zlib" >&2
  (cd "$dir" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) \
    >"$cache/build-zlib.log" 2>&1 || { tail -30 "$cache/build-zlib.log" >&2; exit 1; }
  touch "$cache/stamps/zlib"
fi
zlib=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")

if [ ! -f "$cache/stamps/sqlite" ]; then
  # The amalgamation is generated with the host's compiler, then compiled for the web
  # single-threaded (the game has one thread there).
  dir=$(fetch sqlite3)
  echo "web libraries: sqlite" >&2
  mkdir -p "$cache/build/sqlite"
  (cd "$cache/build/sqlite" && "$dir/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") \
    >"$cache/build-sqlite.log" 2>&1 || { tail -30 "$cache/build-sqlite.log" >&2; exit 1; }
  pc sqlite3 3.40.1 -lsqlite3
  touch "$cache/stamps/sqlite"
fi

cmake_lib png libpng1.6 "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF
cmake_lib jpeg libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
cmake_lib freetype freetype "${zlib[@]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON
cmake_lib bullet bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
  -DBUILD_BULLET3=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
cmake_lib pugixml pugixml
cmake_lib fmt fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
cmake_lib spdlog spdlog -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
  -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_NO_THREAD_ID=ON
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_lib sdl2_ttf libsdl2-ttf "${sdl[@]}" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
cmake_lib sdl2_image libsdl2-image "${sdl[@]}" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
cmake_lib sdl2_mixer libsdl2-mixer "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
pc SDL2_ttf 2.20.1 "-lSDL2_ttf -lfreetype -lz" sdl2
pc SDL2_image 2.6.3 -lSDL2_image sdl2
pc SDL2_mixer 2.6.2 -lSDL2_mixer sdl2

# Header-only libraries come from the host's Debian packages (deps/debian-packages.txt).
for h in glm nlohmann CLI tweeny; do
  [ -e "$prefix/include/$h" ] || cp -r "/usr/include/$h" "$prefix/include/"
done
cp -n /usr/include/tweeny*.h "$prefix/include/" 2>/dev/null || true
