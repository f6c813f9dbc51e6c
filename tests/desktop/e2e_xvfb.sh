#!/usr/bin/env bash
# End to end on a virtual display: the real binary in a window (drawn by the renderer the game
# picks there: its own rasteriser where the only OpenGL is a CPU one), driven by xdotool like a
# player, under a window manager (fullscreen is the window manager's to give). Exit 77
# (skipped) when Xvfb, xdotool or openbox is missing.
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/zorblet-e2e-XXXXXX)
shots=${E2E_SHOTS:-$work}
mkdir -p "$shots"
for tool in Xvfb xdotool import convert openbox; do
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

# Xvfb picks a display nobody uses by claiming each in turn, abstract sockets included (a
# look at /tmp misses those: a chroot or a private /tmp shares them with the host), and
# writes the number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdotool -v >/dev/null 2>&1 && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
export SDL_AUDIODRIVER=dummy
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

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

# The window's size in pixels, "WxH".
size() { xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p'; }
# The screen is laid out again at every size: no edge column or row is left black.
edges() {
  local w h
  w=$(identify -format "%w" "$shots/$1.png")
  h=$(identify -format "%h" "$shots/$1.png")
  for crop in "1x$h+$((w - 1))+0" "1x$h+0+0" "${w}x1+0+$((h - 1))" "${w}x1+0+0"; do
    m=$(convert "$shots/$1.png" -crop "$crop" +repage -colorspace gray -format "%[fx:maxima]" info:)
    awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || fail "$1: a black edge ($crop) after the window changed"
  done
}
# Resized while paused, then fullscreen and back (F11 twice).
xdotool windowsize "$window" 1280 720
sleep 1
[ "$(size)" = "1280x720" ] || fail "the window did not take 1280x720 (it is $(size))"
shot resized 0.5
edges resized
key F11 1.5
[ "$(size)" = "1280x900" ] || fail "F11 did not fill the 1280x900 screen (the window is $(size))"
shot fullscreen 0.5
edges fullscreen
key F11 1.5
[ "$(size)" = "1280x720" ] || fail "a second F11 did not bring the 1280x720 window back (it is $(size))"
shot windowed 0.5
edges windowed
# Escape in the pause menu resumes: the menu slides away.
key Escape
shot resumed 1
if [ "$(convert "$shots/windowed.png" "$shots/resumed.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || echo 0)" = "0" ]; then
  fail "Escape did not resume from the pause menu"
fi
kill -TERM "$game_pid"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit when its window closed"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
[ -s "$work/data/UserDefault.xml" ] || fail "no settings file after quitting"
grep -q '"WindowWidth">1280<' "$work/data/UserDefault.xml" &&
  grep -q '"WindowHeight">720<' "$work/data/UserDefault.xml" ||
  fail "the last window size was not kept in the settings: $(grep -i window "$work/data/UserDefault.xml")"
echo "e2e passed: menu, play screen, pause, resize, fullscreen and back, resume and quit with the settings saved"
