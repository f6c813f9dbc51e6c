#!/usr/bin/env bash
# Builds the libraries of the web build once, for WebAssembly, from Debian's source packages:
# SDL2, SDL2_image, SDL2_mixer, zlib, libpng, pugixml and Box2D. emscripten's own ports
# would download at build time; these come through apt like every other package.
#
# Everything lives under $ZORBLET_WEB_DEPS (default ~/.cache/zorblet/web-deps): the source
# packages, the build trees, the installed prefix and emscripten's cache. A finished library
# leaves a stamp, so a second run does nothing and needs no network.
#
# Prints the prefix on its last line.
set -euo pipefail

root="${ZORBLET_WEB_DEPS:-$HOME/.cache/zorblet/web-deps}"
src="$root/src"
work="$root/build"
prefix="$root/prefix"
jobs="${JOBS:-$(nproc)}"
mkdir -p "$src" "$work" "$prefix"

# shellcheck source=scripts/web-env.sh
source "$(dirname "$0")/web-env.sh"

fetch() { # Debian source package, the name its tarball unpacks to -> the unpacked folder
  local package="$1" dir
  dir=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "${2}-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source --download-only "$package" >&2)
    local orig
    orig=$(find "$src" -maxdepth 1 -name "${package}_*.orig.tar.*" | head -n1)
    [ -n "$orig" ] || { echo "web-deps: no source tarball of $package was fetched" >&2; exit 1; }
    tar -xf "$orig" -C "$src"
    dir=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "${2}-[0-9]*" | head -n1)
    [ -n "$dir" ] || { echo "web-deps: $orig did not unpack to ${2}-<version>" >&2; exit 1; }
  fi
  echo "$dir"
}

build_cmake() { # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  local stamp="$prefix/.$name.done"
  [ -f "$stamp" ] && return 0
  echo "web-deps: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$work/$name" -j "$jobs" >&2
  cmake --install "$work/$name" >&2
  touch "$stamp"
}

need_source() {
  command -v apt-get >/dev/null && command -v dpkg-source >/dev/null || {
    echo "web-deps: apt-get source needs dpkg-dev (scripts/setup.sh installs it)" >&2
    exit 1
  }
}
need_source

# Debian's zlib tarball leaves out the Windows files its CMakeLists names; its own configure
# script builds the static library.
if [ ! -f "$prefix/.zlib.done" ]; then
  echo "web-deps: building zlib" >&2
  zdir="$(fetch zlib zlib)"
  rm -rf "$work/zlib" && cp -r "$zdir" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j "$jobs" libz.a && emmake make install) >&2
  touch "$prefix/.zlib.done"
fi
build_cmake libpng "$(fetch libpng1.6 libpng)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
build_cmake pugixml "$(fetch pugixml pugixml)" -DPUGIXML_BUILD_TESTS=OFF
build_cmake box2d "$(fetch box2d box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF
build_cmake SDL2 "$(fetch libsdl2 SDL2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_cmake SDL2_image "$(fetch libsdl2-image SDL2_image)" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_cmake SDL2_mixer "$(fetch libsdl2-mixer SDL2_mixer)" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

# Their cmake builds write no pkg-config file for emscripten; the game's build looks them up so.
for lib in SDL2_image SDL2_mixer; do
  pc="$prefix/lib/pkgconfig/$lib.pc"
  [ -f "$pc" ] && continue
  version=$(find "$prefix/lib/cmake/$lib" -name '*ConfigVersion.cmake' -exec sed -n \
    's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' {} \; | head -n1)
  printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
    "Name: $lib" "Description: $lib for WebAssembly" "Version: ${version:-0}" 'Requires: sdl2' \
    "Libs: -L\${libdir} -l$lib" 'Cflags: -I${includedir}/SDL2' >"$pc"
done

echo "$prefix"
