#!/usr/bin/env bash
# make test-web: the page tests in headless chromium, then the WebAssembly simulator against
# the native one.   run.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
native="$(cd "$1" && pwd)" web="$(cd "$2" && pwd)"
cd "$here"
if [ ! -d node_modules/puppeteer-core ]; then
  # puppeteer-core drives the installed chromium; it downloads no browser of its own.
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
fi

work=$(mktemp -d /tmp/zorblet-web-test-XXXXXX)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# The desktop game's menu frame at the same size, for the loose comparison.
"$native/desktop/zorblet" --headless --window 1280x720 --frames 60 --data-dir "$work/data" \
  --screenshot "$work/desktop-menu.png" >/dev/null

python3 "$here/../../scripts/web-serve.py" "$web" --port 0 >"$work/server.txt" &
server=$!
for _ in $(seq 50); do grep -q http "$work/server.txt" 2>/dev/null && break; sleep 0.1; done
address=$(grep -o 'http://[^ ]*' "$work/server.txt")

ZORBLET_URL="$address" ZORBLET_SIM="$native/tools/sim/zorblet-sim" \
ZORBLET_SCHEDULES="$native/schedules" ZORBLET_DESKTOP_MENU="$work/desktop-menu.png" \
ZORBLET_SHOTS="$web/screens" node --test --test-concurrency=1 page_test.mjs

bash "$here/sim_compare.sh" "$native/tools/sim/zorblet-sim" "$web/tools/sim/zorblet-sim.js" \
  "$native/schedules"
