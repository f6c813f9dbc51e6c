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
pixel() { convert "$shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
key() { xdotool key --window "$window" "$@"; sleep 0.3; }

# The main menu shows after the loading picture.
shot menu 2
m=$(mean menu)
awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || fail "the menu frame is blank (mean $m)"

# Keyboard only: Play, World 1, Level 1.
key Return
key Return
key Return
shot ready 1
# Tap to start with the mouse, then jump with the keys.
xdotool mousemove --window "$window" 300 400 click 1
sleep 0.5
key Right
shot jump 0.2
# The ground's dirt runs across the play screen below the player: a warm brown, not the sky.
ground=$(pixel jump 512 545)
read -r r g b <<<"$(echo "$ground" | tr -c '0-9.\n' ' ')"
awk -v r="$r" -v b="$b" 'BEGIN { exit !(r > b + 30) }' || fail "no ground colour at (512, 545): $ground"
if [ "$(convert "$shots/menu.png" "$shots/ready.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || echo 0)" = "0" ]; then
  fail "the play screen looks like the menu"
fi

# Pause, then quit. Without a window manager there is no close button to click; SIGTERM
# reaches the game as the same quit event that a close button sends.
key Escape
shot paused 0.3
kill -TERM "$game_pid"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit when its window closed"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
[ -s "$work/data/UserDefault.xml" ] || fail "no settings file after quitting"
echo "e2e passed: menu, play screen, pause and quit with the settings saved"
