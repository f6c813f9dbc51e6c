#!/usr/bin/env bash
# Starts the game from a build tree: a window when a display is present, the headless demo
# otherwise.
set -euo pipefail
build=${1:-build}
game="$build/desktop/zorblet"
if [ ! -x "$game" ]; then
  echo "zorblet: the desktop game is not built yet ($game is missing); nothing to run."
  exit 0
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
exec bash scripts/demo.sh "$build"
