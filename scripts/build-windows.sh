#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian, in one command:
#   scripts/build-windows.sh
# makes build-windows/gerippel-VERSION-win64.zip. SDL2 is built for Windows
# from Debian's source package once and kept under build-windows/, as is the
# build machine's own icon tool that draws the .exe's icon.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "needed to build for Windows" $BUILD_PACKAGES $WINDOWS_PACKAGES

out=$PWD/build-windows
mkdir -p "$out"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

# SDL2's source comes from apt's own mirror (scripts/deb-src.sh).
. scripts/deb-src.sh

# SDL2 for Windows, static, into $out/sdl2; kept while its version is the one
# apt offers.
build_sdl2() {
  ensure_deb_src libsdl2
  local version
  version=$(apt-cache showsrc libsdl2 | awk '/^Version:/ { print $2; exit }')
  [ -n "$version" ] || { echo "build-windows: apt knows no source package libsdl2" >&2; exit 1; }
  if [ -f "$out/sdl2/built-from" ] && [ "$(cat "$out/sdl2/built-from")" = "$version" ]; then return 0; fi
  echo "Building SDL2 $version for Windows." >&2
  rm -rf "$out/sdl2-source" "$out/sdl2-build" "$out/sdl2"
  mkdir -p "$out/sdl2-source"
  (cd "$out/sdl2-source" && apt-get source -qq "libsdl2=$version" >/dev/null)
  local tree
  tree=$(find "$out/sdl2-source" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n1)
  cmake -S "$tree" -B "$out/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/sdl2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build "$out/sdl2-build" -j "$jobs" >/dev/null
  cmake --install "$out/sdl2-build" >/dev/null
  cp "$tree/LICENSE.txt" "$out/sdl2/LICENSE.txt"
  echo "$version" >"$out/sdl2/built-from"
  rm -rf "$out/sdl2-build" "$out/sdl2-source"
}

build_sdl2

# The icon tool runs here, at build time: a small native build of it alone,
# with the key table that the tests under wine type from.
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DGERIPPEL_SDL=OFF -DGERIPPEL_TESTS=OFF \
  -DGERIPPEL_BENCH=OFF -DGERIPPEL_HARDENING=OFF >/dev/null
cmake --build "$out/host" -j "$jobs" --target gerippel-icon gerippel_key_table_tsv >/dev/null

# The game, its headless tool and the zip. zlib is Debian's for Windows
# (libz-mingw-w64-dev), linked statically like SDL2.
triple=x86_64-w64-mingw32
cmake -S . -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DSDL2_DIR="$out/sdl2/lib/cmake/SDL2" \
  -DZLIB_LIBRARY="/usr/$triple/lib/libz.a" -DZLIB_INCLUDE_DIR="/usr/$triple/include" \
  -DGERIPPEL_TESTS=OFF -DGERIPPEL_BENCH=OFF -DGERIPPEL_HARDENING=OFF \
  -DGERIPPEL_ICON_TOOL="$out/host/apps/icon/gerippel-icon" \
  -DGERIPPEL_WINDOWS_NOTICES="SDL2=$out/sdl2/LICENSE.txt;zlib=/usr/share/doc/libz-mingw-w64-dev/copyright;mingw-w64 runtime=/usr/share/doc/mingw-w64-x86-64-dev/copyright" \
  >/dev/null
cmake --build "$out/game" -j "$jobs" --target gerippel_windows_zip >/dev/null
cp "$out"/game/gerippel-*-win64.zip "$out/"
ls "$out"/gerippel-*-win64.zip
