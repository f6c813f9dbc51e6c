#!/usr/bin/env bash
# The headless game plays world 1 level 1 by itself and leaves a screenshot of the play screen.
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/zorblet-headless-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$game" --headless --autoplay --world 1 --level 1 --frames 900 --data-dir "$work/data" \
  --screenshot "$work/play.png" >"$work/out.txt" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit $status"; cat "$work/out.txt"; exit 1; }
[ -s "$work/play.png" ] || { echo "FAIL: no screenshot"; exit 1; }
[ "$(head -c 8 "$work/play.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  { echo "FAIL: the screenshot is not a PNG"; exit 1; }
grep -q "world 1 level  1: complete" "$work/out.txt" || { echo "FAIL: level 1 not completed"; cat "$work/out.txt"; exit 1; }
# Output that is not a terminal gets plain lines: no progress bar redrawn with carriage returns.
if grep -q $'\r' "$work/out.txt"; then echo "FAIL: carriage returns in piped output"; cat -A "$work/out.txt"; exit 1; fi
grep -q "stars picked [0-9]*/[0-9]*" "$work/out.txt" || { echo "FAIL: no stars picked"; cat "$work/out.txt"; exit 1; }
[ -s "$work/data/UserDefault.xml" ] || { echo "FAIL: no settings saved"; exit 1; }
echo "headless run passed"
