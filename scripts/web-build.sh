#!/usr/bin/env bash
# make web: the browser build in WEB (default build-web) from the resources, schedules and
# tools of the native tree NATIVE (default build): the libraries once (web-deps.sh), the
# resources packed (web-pack.sh), then the page and the WebAssembly simulator.
#
#   web-build.sh [NATIVE] [WEB]
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build}"
web="${2:-build-web}"
mkdir -p "$web"
web="$(cd "$web" && pwd)"
jobs="${JOBS:-$(nproc)}"

# shellcheck source=scripts/web-env.sh
source scripts/web-env.sh
prefix=$(bash scripts/web-deps.sh | tail -n1)
bash scripts/web-pack.sh "$native/assets" "$native/schedules" "$web/pack"

# Only the web prefix's libraries: the machine's own would be x86 code.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
unset PKG_CONFIG_PATH
if [ ! -f "$web/build.ninja" ]; then
  emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORBLET_WERROR="${WERROR:-ON}" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DZORBLET_WEB_PACK="$web/pack"
fi
cmake --build "$web" -j "$jobs" --target zorblet-web zorblet-sim
echo "web: $web/zorblet.html ($(du -h "$web/zorblet.wasm" | cut -f1) module, $(du -h "$web/zorblet.data" | cut -f1) resources)"
