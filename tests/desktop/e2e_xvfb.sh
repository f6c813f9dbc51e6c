#!/usr/bin/env bash
# End to end on a virtual display: the real binary with the GPU backend in a window, driven
# by xdotool like a player. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/zorblet-e2e-XXXXXX)
shots=${E2E_SHOTS:-$work}
mkdir -p "$shots"
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A display number nobody uses.
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool -v >/dev/null 2>&1 && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
export SDL_AUDIODRIVER=dummy

"$game" --window 1024x768 --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Zorblet$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Zorblet appeared"

shot() { sleep "${2:-0.5}"; import -window "$window" "$shots/$1.png"; }
mean() { convert "$shots/$1.png" -colorspace gray -format "%[fx:mean]" info:; }
key() { xdotool key --window "$window" "$1"; sleep "${2:-0.3}"; }

# The main menu shows after the loading picture.
shot menu 2
m=$(mean menu)
awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || fail "the menu frame is blank (mean $m)"

# Keyboard only: Play, World 1, Level 1; each page slides in for up to 0.6 s first.
key Return 1
key Return 1
key Return 1
shot ready 1
# Tap to start with the mouse, the tutorial away with Space, then jump with the keys.
xdotool mousemove --window "$window" 300 400 click 1
sleep 1
key space 1
key Right
shot jump 0.2
# The ground's dirt runs across the play screen below the player (the camera follows the
# jump, so look for it along a column): a warm brown, far from the sky and the grass.
brown=$(convert "$shots/jump.png" -crop 1x340+512+400 +repage txt:- |
  sed -nE 's/.*srgba?\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
  awk '$1 > $3 + 40 && $1 > $2 { n++ } END { print n + 0 }')
[ "$brown" -ge 10 ] || fail "no ground colour below the player ($brown brown pixels)"
# Pause, then quit. Without a window manager there is no close button to click; SIGTERM
# reaches the game as the same quit event that a close button sends.
key Escape
shot paused 1
if [ "$(convert "$shots/jump.png" "$shots/paused.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || echo 0)" = "0" ]; then
  fail "Escape did not open the pause menu"
fi
kill -TERM "$game_pid"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit when its window closed"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
[ -s "$work/data/UserDefault.xml" ] || fail "no settings file after quitting"
echo "e2e passed: menu, play screen, pause and quit with the settings saved"
