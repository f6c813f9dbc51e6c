#!/usr/bin/env bash
# The headless demo: plays the first levels of World 1 by themselves with their proven input
# schedules, prints a progress bar and the result of each level, and writes a screenshot
# every second of play into <build>/demo/.
set -euo pipefail
build=${1:-build}
demo="$build/demo"
rm -rf "$demo"
mkdir -p "$demo"
echo "zorblet: no display found, so here is the headless demo (screenshots go to $demo/)"
"$build/desktop/zorblet" --headless --autoplay --frames "${DEMO_FRAMES:-3000}" \
  --data-dir "$demo/data" --screenshot "$demo/frame_%d.png"
echo "zorblet: demo done; $(ls "$demo"/frame_*.png | wc -l) screenshots in $demo/"
